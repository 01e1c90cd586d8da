#!/usr/bin/env bash
# Sets the machine up, builds, and starts Pelyx Studio. Extra arguments go to the studio
# (for example: -studioComponent pelyx-button -studioTab code -studioAppearance dark).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
studio="${PELYX_BUILD_DIR:-$root/build}/bin/PelyxStudio"
if [ ! -x "$studio" ]; then
  echo "The studio application is not part of this build yet; the libraries and tests were built." >&2
  exit 0
fi
exec "$studio" "$@"

#!/usr/bin/env bash
# Sets the machine up, builds, and starts Pelyx Studio. Extra arguments go to the studio
# (for example: -studioComponent pelyx-button -studioTab code -studioAppearance dark).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "${PELYX_BUILD_DIR:-$root/build}/bin/PelyxStudio" "$@"

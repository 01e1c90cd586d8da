#!/usr/bin/env bash
# Configures and builds the tree into build/ (or $PELYX_BUILD_DIR).
# PELYX_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer into its own folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sanitize="${PELYX_SANITIZE:-0}"
build="${PELYX_BUILD_DIR:-$root/build}"
if [ "$sanitize" = 1 ] && [ -z "${PELYX_BUILD_DIR:-}" ]; then
  build="$root/build-sanitize"
fi
jobs="${PELYX_JOBS:-$(nproc)}"

generator=()
if command -v ninja >/dev/null 2>&1 && [ ! -f "$build/Makefile" ]; then
  generator=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${generator[@]}" \
  -DCMAKE_BUILD_TYPE="${PELYX_BUILD_TYPE:-Release}" \
  -DPELYX_SANITIZE="$([ "$sanitize" = 1 ] && echo ON || echo OFF)" "$@" >/dev/null
cmake --build "$build" --parallel "$jobs"

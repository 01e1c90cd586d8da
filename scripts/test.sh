#!/usr/bin/env bash
# Sets the machine up, builds, and runs every test headless. Tests never touch the real home:
# configuration, data and runtime folders point into a fresh temporary folder.
# PELYX_SANITIZE=1 runs the tests under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" -DPELYX_TESTS=ON

build="${PELYX_BUILD_DIR:-$root/build}"
if [ "${PELYX_SANITIZE:-0}" = 1 ] && [ -z "${PELYX_BUILD_DIR:-}" ]; then
  build="$root/build-sanitize"
fi

sandbox="$(mktemp -d)"
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/runtime" "$sandbox/config" "$sandbox/data" "$sandbox/cache" "$sandbox/tmp"
chmod 700 "$sandbox/runtime"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$sandbox/runtime"
export XDG_CONFIG_HOME="$sandbox/config"
export XDG_DATA_HOME="$sandbox/data"
export XDG_CACHE_HOME="$sandbox/cache"
export TMPDIR="$sandbox/tmp"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan-suppressions.txt}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

ctest --test-dir "$build" --output-on-failure --parallel "${PELYX_JOBS:-$(nproc)}"

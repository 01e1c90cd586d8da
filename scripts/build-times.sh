#!/usr/bin/env bash
# Prints what the last build of build/ (or $PELYX_BUILD_DIR, or the folder given) cost: the
# compile time summed over its units, the targets that took most of it, and the slowest units.
# Times come from ninja's log: each job's wall time, which is its CPU time when the build ran no
# more jobs than the machine has cores. Units served by the compiler cache cost next to nothing,
# so measure a change with the cache off: CCACHE_DISABLE=1 ./scripts/build.sh.
#   scripts/build-times.sh [build folder] [-n COUNT]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${PELYX_BUILD_DIR:-$root/build}"
count=25
while (($#)); do
  case "$1" in
    -n) count="$2"; shift 2 ;;
    *) build="$1"; shift ;;
  esac
done
log="$build/.ninja_log"
if [ ! -f "$log" ]; then
  echo "No ninja log in $build (build it with ninja first: scripts/build.sh)" >&2
  exit 1
fi

# Ninja appends one line per finished job (start and end in milliseconds since its build began),
# so a job ending before the previous line's marks the start of a later build. The summary reads
# "unit <ms> <output>" and "target <ms> <name>" lines from this pass.
lines="$(awk '
  /^#/ { next }
  {
    if (n > 0 && $2 < last) n = 0
    last = $2
    start[n] = $1; end[n] = $2; output[n] = $4; n++
  }
  END {
    for (i = 0; i < n; i++) {
      ms = end[i] - start[i]
      if (end[i] > wall) wall = end[i]
      if (output[i] !~ /\.(o|gch|pch)$/) { other += ms; continue }
      compile += ms; units++
      target = output[i]
      if (match(target, /CMakeFiles\/[^\/]*\.dir\//)) target = substr(target, RSTART + 11, RLENGTH - 16)
      perTarget[target] += ms
      print "unit", ms, output[i]
    }
    for (t in perTarget) print "target", perTarget[t], t
    print "total", compile, units, other, wall
  }' "$log")"

read -r _ compile units other wall < <(grep '^total ' <<<"$lines")
awk -v compile="$compile" -v units="$units" -v other="$other" -v wall="$wall" 'BEGIN {
  printf "Last build: %d units, %.1f minutes of compiling (%.0f s); linking and copying %.0f s; %.1f minutes from its first job to its last.\n", units, compile / 60000, compile / 1000, other / 1000, wall / 60000 }'
echo
echo "Targets by compile time (seconds, share of the build's):"
grep '^target ' <<<"$lines" | sort -k2,2nr | head -n "$count" \
  | awk -v compile="$compile" '{ printf "%9.1f %6.1f%%  %s\n", $2 / 1000, 100 * $2 / (compile ? compile : 1), $3 }'
echo
echo "Slowest units (seconds):"
grep '^unit ' <<<"$lines" | sort -k2,2nr | head -n "$count" | awk '{ printf "%9.1f  %s\n", $2 / 1000, $3 }'

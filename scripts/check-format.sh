#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the tree differs from what the root .clang-format
# writes (layout and the order of includes), or writes a comment with three slashes: every comment
# of the tree, documentation included, is a `//` comment. `clang-format -i FILE` puts a file in the
# house layout.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
formatter="$(command -v clang-format-14 || command -v clang-format || true)"
if [ -z "$formatter" ]; then
  echo "clang-format is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files -- '*.h' '*.cpp' '*.inc')
else
  mapfile -t sources < <(find . -path ./build -prune -o -path './build-*' -prune -o \
    \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) -print | sed 's|^\./||')
fi

# One formatter process per batch of files; it names each unformatted file in its complaints.
unformatted=$(printf '%s\0' "${sources[@]}" \
  | xargs -0 -n 200 -P "$(nproc)" "$formatter" --dry-run -Werror 2>&1 >/dev/null \
  | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u || true)
if [ -n "$unformatted" ]; then
  echo "These files differ from the house format (run: $formatter -i FILE):"
  echo "$unformatted"
  exit 1
fi
# One comment style: `///` reads as a documentation marker to some tools and not to others, and the
# tree had both for the same kind of comment.
tripled=$(printf '%s\0' "${sources[@]}" | xargs -0 grep -l -E '^[[:space:]]*///' || true)
if [ -n "$tripled" ]; then
  echo "These files write /// comments (the house writes // only):"
  echo "$tripled"
  exit 1
fi
echo "${#sources[@]} files in the house format"

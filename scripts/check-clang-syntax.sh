#!/usr/bin/env bash
# Parses every test unit of a configured build with clang, syntax only, and fails naming the units
# clang refuses. The tests build with g++; the libraries and the fuzz programs also build with
# clang, and this keeps the tests building with it too, at a fraction of a compile's cost:
# - clang parses every header the units include once, into one precompiled header, with the
#   flags of all the test programs together (their folders and definitions; the test data folder
#   each unit names is defined in front of it);
# - units are parsed ten at a time, each inside a namespace of its own (their includes, all in
#   the precompiled header, are not read again there), so what they share is instantiated once.
#   A unit that defines what a header declares (test support) or specialises a template of
#   another namespace is parsed alone, at the top level. Every unit of a batch clang refuses is
#   parsed again on its own, as its program compiles it (its own headers only, no precompiled
#   header), so a refusal is always the unit's own.
#
#   scripts/check-clang-syntax.sh BUILD_FOLDER      (PELYX_JOBS clang processes at a time)
set -euo pipefail
build="$(cd "${1:?usage: $0 BUILD_FOLDER}" && pwd)"
commands="$build/compile_commands.json"
compiler="$(command -v clang++-14 || command -v clang++ || true)"
if [ -z "$compiler" ]; then
  echo "clang++ is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
if [ ! -f "$commands" ]; then
  echo "$commands is missing: configure the build first" >&2
  exit 1
fi
work="$build/clang-syntax"
rm -rf "$work"
mkdir -p "$work"
batchSize=10

# The units of the test programs (a unity build's combined units included) and the union of their
# flags. CMake writes one entry member per line; a command is a shell command line in a JSON string.
declare -A hasFlag=() hasMacro=() dataOf=() headerOf=() copyOf=()
flags=()
units=()
precompiled=()
command=""
while IFS= read -r line; do
  case "$line" in
    *'"command": "'*)
      command="${line#*\"command\": \"}"
      command="${command%\",}"
      command="${command//\\\\/$'\x01'}"
      command="${command//\\\"/\"}"
      command="${command//$'\x01'/\\}"
      ;;
    *'"file": "'*)
      file="${line#*\"file\": \"}"
      file="${file%\"*}"
      case "$file" in */tests/*.cpp | *_tests.dir/Unity/*) ;; *) continue ;; esac
      units+=("$file")
      eval "words=($command)"
      for ((at = 1; at < ${#words[@]}; at++)); do
        flag="${words[at]}"
        case "$flag" in
          -o | -c) ((at += 1)) && continue ;;
          -Winvalid-pch | -Wno-maybe-uninitialized) continue ;;
          -DPELYX_TEST_DATA_DIR=*) dataOf[$file]="${flag#-DPELYX_TEST_DATA_DIR=}" && continue ;;
          -include | -isystem | -iquote | -I | -D) ((at += 1)) && flag+=" ${words[at]}" ;;
        esac
        if [[ "$flag" == "-include "*cmake_pch.hxx ]]; then
          # Copied: clang would take the g++ precompiled header beside it for its own.
          header="${flag#-include }"
          if [ -z "${copyOf[$header]:-}" ]; then
            copyOf[$header]="$work/program-${#copyOf[@]}.h"
            cp "$header" "${copyOf[$header]}"
            precompiled+=("${copyOf[$header]}")
          fi
          headerOf[$file]="${copyOf[$header]}"
          continue
        fi
        # One definition of a macro (the first): the programs' own folders differ, which no
        # header reads.
        if [[ "$flag" == -D* ]]; then
          macro="${flag#-D}" macro="${macro# }" macro="${macro%%=*}"
          [ -n "${hasMacro[$macro]:-}" ] && continue
          hasMacro[$macro]=1
        fi
        [ -n "${hasFlag[$flag]:-}" ] && continue
        hasFlag[$flag]=1
        read -r -a pair <<<"$flag"
        flags+=("${pair[@]}")
      done
      ;;
  esac
done <"$commands"
if ((${#units[@]} == 0)); then
  echo "No test units in $commands"
  exit 0
fi

# The precompiled header: the headers the programs precompile, then every header a unit includes
# that resolves from a folder of the flags or from the unit's own (a unit's own includes are then
# no-ops, even inside its namespace).
folders=()
for flag in "${flags[@]}"; do [[ "$flag" == -I?* ]] && folders+=("${flag#-I}"); done
declare -A seen=()
batches=0 inBatch=$batchSize
{
  for header in "${precompiled[@]}"; do echo "#include \"$header\""; done
  for unit in "${units[@]}"; do
    while IFS= read -r included; do
      case "$included" in
        *.cpp? | *.cxx? | *.cc?) continue ;;
        '<'*) header="$included" ;;
        *)
          name="${included:1:${#included}-2}"
          header=""
          for folder in "$(dirname "$unit")" "${folders[@]}"; do
            if [ -f "$folder/$name" ]; then header="\"$folder/$name\""; break; fi
          done
          [ -n "$header" ] || continue
          ;;
      esac
      [ -n "${seen[$header]:-}" ] && continue
      seen[$header]=1
      echo "#include $header"
    done < <(sed -n 's/^#include *\([<"][^>"]*[>"]\).*/\1/p' "$unit")
    # What must stay at the top level: the definitions of what a header declares (the units of
    # test support, the fuzz harnesses' entry points) and specialisations of other namespaces'
    # templates.
    if [[ "$unit" != *Tests.cpp ]] || grep -q -E '^(template <>|namespace std)' "$unit"; then
      batch="$work/batch-$((++batches)).cpp" inBatch=$batchSize
      : >"$batch"
    elif ((inBatch == batchSize)); then
      batch="$work/batch-$((++batches)).cpp" inBatch=0
    fi
    printf '%s\t%s\t%s\n' "$unit" "${headerOf[$unit]:-}" "${dataOf[$unit]:-}" >>"${batch%.cpp}.units"
    {
      echo "#undef PELYX_TEST_DATA_DIR"
      [ -n "${dataOf[$unit]:-}" ] && echo "#define PELYX_TEST_DATA_DIR ${dataOf[$unit]}"
      if ((inBatch == batchSize)); then
        echo "#include \"$unit\""
      else
        printf 'namespace unit%d {\n#include "%s"\n}\n' "$((inBatch++))" "$unit"
      fi
    } >>"$batch"
  done
} >"$work/tests.h"

# Parses a batch; when clang refuses it, parses each of its units as its program compiles it, and
# fails naming those clang refuses.
printf '%s\n' "$compiler" "${flags[@]}" -fsyntax-only >"$work/compile.args"
cat >"$work/parse.sh" <<'EOF'
mapfile -t compile <"$(dirname "$1")/compile.args"
"${compile[@]}" -include-pch "$(dirname "$1")/tests.pch" "$1" >/dev/null 2>&1 && exit 0
failed=0
while IFS=$'\t' read -r unit header data; do
  own=()
  [ -n "$header" ] && own+=(-include "$header")
  [ -n "$data" ] && own+=("-DPELYX_TEST_DATA_DIR=$data")
  if ! said=$("${compile[@]}" "${own[@]}" "$unit" 2>&1); then
    printf 'clang refuses %s:\n%s\n' "$unit" "$said"
    failed=1
  fi
done <"${1%.cpp}.units"
exit "$failed"
EOF

jobs="${PELYX_JOBS:-$(nproc)}"
if ! "$compiler" "${flags[@]}" -Wno-pragma-system-header-outside-header -fpch-instantiate-templates \
  -x c++-header "$work/tests.h" -o "$work/tests.pch"; then
  echo "The headers of the test units do not compile with $compiler (above)."
  exit 1
fi
if ! printf '%s\0' "$work"/batch-*.cpp | xargs -0 -n 1 -P "$jobs" bash "$work/parse.sh"; then
  echo "Some test units do not compile with $compiler (above)."
  exit 1
fi
echo "${#units[@]} test units parse with $compiler"

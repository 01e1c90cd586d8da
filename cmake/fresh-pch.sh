#!/bin/sh
# Runs a compile, first removing the precompiled header it is about to write. The compiler cache
# would otherwise preprocess the new header against the old one still in place and key the result
# on that one's contents, handing a header built from other sources to a folder whose old header
# happens to match.
out=""
prev=""
for arg in "$@"; do
  [ "$prev" = "-o" ] && out="$arg"
  prev="$arg"
done
case "$out" in
  *.gch | *.pch) rm -f "$out" ;;
esac
exec "$@"

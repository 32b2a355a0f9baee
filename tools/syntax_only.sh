#!/bin/sh
# The compiler launcher of the build's check that each file's own includes suffice (tools/CMakeLists.txt):
# runs the compile command it is given for the syntax only and leaves an empty object where the command
# names one, so that the build tool finds its output and compiles the file again only when it or a
# header it includes changes. A precompiled header is compiled as the command asks.
out=""
previous=""
for argument in "$@"; do
  [ "$previous" = "-o" ] && out=$argument
  previous=$argument
done
case " $* " in
  *" c++-header "*) exec "$@" ;;
esac
"$@" -fsyntax-only && : > "$out"

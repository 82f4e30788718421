#!/usr/bin/env bash
# A real client can link the layer: it needs only what src/host declares and the standard library,
# all that src/host declares is needed, and the includes point one way.
set -u
library=$1
compiler=$2
status=0
complain() {
  [[ -z $2 ]] && return
  printf '%s:\n%s\n' "$1" "$2"
  status=1
}

symbols() { nm --demangle --format=just-symbols "$@" 2>/dev/null | sed 's/@.*//' | sort -u; }
needed=$(comm -23 <(symbols --undefined-only "$library") <(symbols --defined-only "$library"))
called=$(sed -nE 's/^sortie::host::(\w+).*/\1/p' <<<"$needed" | sort -u)
standard=$(for name in libstdc++.so libc.so.6 libm.so.6 libgcc_s.so.1; do
  symbols --dynamic --defined-only "$("$compiler" -print-file-name=$name)"
done | sort -u)
toolchain='^(__asan_|__ubsan_|__sanitizer_|__dso_handle|_GLOBAL_OFFSET_TABLE_|$)'
complain "Needed from neither the host nor the standard library" \
  "$(comm -23 - <(echo "$standard") <<<"$needed" | grep -vE "^sortie::host::|$toolchain")"

declared=$(sed -nE '/^(inline|constexpr|using|enum|template|struct|class|namespace)/d
  s/^[A-Za-z][A-Za-z0-9_:<>, ]* (\w+)\(.*/\1/p' src/host/*.h | sort -u)
complain "Declared in src/host but never called" "$(comm -23 <(echo "$declared") <(echo "$called"))"

includes() { grep -rE "^#include \"($2)" $1; }
complain "The layer includes the headless host" "$(includes src 'headless|tests')"
complain "An include points upward" "$(
  includes src/host '[a-zA-Z]+/' | grep -v '"host/'
  includes 'src/base src/protocol' '[a-zA-Z]+/' | grep -vE '"(host|base|protocol)/'
  includes src/kit '[a-zA-Z]+/' | grep -vE '"(host|base|protocol|kit)/'
)"
for table in $(find src -mindepth 2 -name module.cpp -not -path 'src/base/*'); do
  folder=${table%/*}
  complain "Included from outside $folder" "$(includes src "${folder#src/}/" | grep -v "^$folder/")"
done
exit $status

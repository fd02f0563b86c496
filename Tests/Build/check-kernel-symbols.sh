#!/usr/bin/env bash
# Symbol hygiene of a kernel copy: every strong symbol the archive defines must
# belong to the copy's namespace, so the engine's copy and the private copy
# never share or collide on state when both are linked into one process.
# Usage: check-kernel-symbols.sh <archive or shared library> <namespace>
set -euo pipefail
archive="$1"
ns="$2"

bad=$(nm -C --defined-only --extern-only "$archive" \
  | awk -v ns="$ns::" '
      NF < 3 { next }                       # archive member headers and blanks
      {
        type = $2
        # weak and vague-linkage symbols (template instances shared by both copies) are harmless
        if (type == "W" || type == "V" || type == "w" || type == "v") next
        name = $0
        sub(/^[0-9a-fA-F]+ [A-Za-z] /, "", name)
        sub(/^(typeinfo name for |typeinfo for |vtable for |VTT for |construction vtable for |guard variable for |TLS init function for |TLS wrapper function for |non-virtual thunk to |virtual thunk to |covariant return thunk to )+/, "", name)
        # section bounds the linker defines in a shared library
        if (name == "__bss_start" || name == "_edata" || name == "_end") next
        # markers the address sanitizer adds for its one-definition check
        if (index(name, "__odr_asan") == 1 || index(name, "__asan") == 1) next
        # unique statics of standard-library templates are shared by design
        if (type == "u" && (index(name, "std::") == 1 || index(name, "__gnu_cxx::") == 1)) next
        if (index(name, ns) != 1) print type " " name
      }')

if [ -n "$bad" ]; then
  echo "symbols of $archive outside namespace $ns:"
  echo "$bad"
  exit 1
fi
count=$(nm --defined-only --extern-only "$archive" | awk 'NF>=3' | wc -l)
echo "all strong symbols of $(basename "$archive") are in namespace $ns ($count defined)"

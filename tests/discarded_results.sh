#!/usr/bin/env bash
# Discarding the result of a predicate or a search does not compile under
# -Werror=unused-result: compiles SOURCE with -DDISCARD and expects the
# compiler to refuse every line marked "// discarded", naming its line, and
# nothing else; then compiles it without -DDISCARD and expects no complaint.
# Usage: discarded_results.sh SOURCE COMPILER [OPTION...]
set -uo pipefail
source=$1
shift
name=$(basename "$source")

mapfile -t lines < <(grep -n '// discarded$' "$source" | cut -d: -f1)
((${#lines[@]} > 0)) || { echo "no line of $source is marked discarded"; exit 1; }

said=$("$@" -Werror=unused-result -DDISCARD "$source" 2>&1)
refused=$(grep -E "$name:[0-9]+:[0-9]+: error: ignoring return value of .*nodiscard.*unused-result" <<<"$said" |
  sed -E "s/.*$name:([0-9]+):.*/\1/" | sort -un)
missed=()
for line in "${lines[@]}"; do
  grep -qx "$line" <<<"$refused" || missed+=("$(sed -n "${line}p" "$source" | sed -E 's/^ *//; s/ *\/\/.*//')")
done
if ((${#missed[@]} > 0)); then
  printf 'compiled with its result discarded: %s\n' "${missed[@]}"
  printf 'the compiler said:\n%s\n' "$said"
  exit 1
fi
extra=$(grep -vxF -f <(printf '%s\n' "${lines[@]}") <<<"$refused")
[[ -z $extra ]] || { printf 'refused lines not marked discarded: %s\n' $extra; exit 1; }
echo "${#lines[@]} discarded results refused"

"$@" -Werror=unused-result "$source" || { echo "the same calls with their results used do not compile"; exit 1; }
echo "used, they compile"

#!/usr/bin/env bash
# Runs the command for every row of an output table and compares its exit
# status and the SHA-256 sums of its standard output and standard error with
# the row.  The table holds the bytes the command writes on every platform.
# Usage: output_table.sh TABLE COMMAND [ARGUMENT...], where COMMAND and its
# arguments may be an emulator, its options and then the command.
set -euo pipefail
table=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
while read -r status out_sum err_sum words; do
  [[ -z $status || $status == \#* ]] && continue
  # The arguments are written as shell words, so that blanks and tabs show.
  eval "arguments=($words)"
  actual=0
  "$@" "${arguments[@]}" </dev/null >"$work/out" 2>"$work/err" || actual=$?
  actual_out=$(sha256sum <"$work/out")
  actual_err=$(sha256sum <"$work/err")
  actual_out=${actual_out%% *}
  actual_err=${actual_err%% *}
  if [[ $actual == "$status" && $actual_out == "$out_sum" && $actual_err == "$err_sum" ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'arguments (%s): expected status %s, stdout %s, stderr %s\n' \
      "$words" "$status" "$out_sum" "$err_sum"
    printf '  got status %s, stdout %s, stderr %s\n' "$actual" "$actual_out" "$actual_err"
    printf '  stdout begins %q\n  stderr begins %q\n' \
      "$(head -c 120 "$work/out")" "$(head -c 200 "$work/err")"
  fi
done <"$table"
((passed + failed > 0)) || { echo "output_table: no rows in $table"; exit 1; }
echo "output_table: $passed passed, $failed failed"
((failed == 0))

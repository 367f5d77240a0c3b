#!/usr/bin/env bash
# Compiles one misuse case and passes when the compilation fails with the
# toolkit's message as its first error and with no error but the toolkit's
# own static assertions, so that nothing from inside an operation's body is
# shown.  Usage: first_error.sh MESSAGE COMPILER ARGUMENT...
set -uo pipefail
message=$1
shift
output=$("$@" 2>&1)
status=$?
if ((status == 0)); then
  echo "the misuse compiled"
  exit 1
fi
errors=$(grep -E '(error|Error)[^:]*:' <<<"$output")
first=$(head -n 1 <<<"$errors")
ours='static[_ ]assert(ion)? failed.*Pelvarin: '
if ! grep -qE "$ours" <<<"$first" || ! grep -qF "Pelvarin: $message" <<<"$first"; then
  printf 'the first error is not "Pelvarin: %s":\n%s\n\nwhole output:\n%s\n' "$message" "$first" "$output"
  exit 1
fi
others=$(grep -vE "$ours" <<<"$errors" || true)
if [[ -n $others ]]; then
  printf 'errors besides the toolkit'\''s message:\n%s\n' "$others"
  exit 1
fi
echo "first error: $first"

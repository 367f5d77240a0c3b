#!/usr/bin/env bash
# Passes when the compilation fails and its messages show every TEXT.
# Usage: error_shows.sh TEXT... -- COMPILER ARGUMENT...
set -uo pipefail
texts=()
while [[ $1 != -- ]]; do
  texts+=("$1")
  shift
done
shift
output=$("$@" 2>&1)
if (($? == 0)); then
  echo "it compiled"
  exit 1
fi
for text in "${texts[@]}"; do
  if ! grep -qF -- "$text" <<<"$output"; then
    printf 'the messages do not show %s:\n%s\n' "$text" "$output"
    exit 1
  fi
done
echo "fails to compile, showing: ${texts[*]}"

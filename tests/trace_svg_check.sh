#!/usr/bin/env bash
# Writes search_trace's SVG picture for several cases into a temporary
# directory and parses each with xmllint: well-formed XML with an <svg> root,
# whatever the trace holds (values in the cells or not, check texts with <
# and &, an empty array, a failed check), for the eight searches and for the
# bounds.
# Usage: trace_svg_check.sh XMLLINT COMMAND [ARGUMENT...], where COMMAND and
# its arguments may be an emulator, its options and then search_trace.
set -euo pipefail
xmllint=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
# name | arguments (shell words) | whether a check fails
cases=(
  "small|8 70|no"
  "one_element|1|no"
  "without_values|100|no"
  "large|5000 12|no"
  "repeated_values|--array '1 2 2 2 3' 2|no"
  "empty|--array '' 4|no"
  "unsorted|--array '1 5 3 7' 5|yes"
  "bounds|--bounds 8 70|no"
  "bounds_repeated_values|--bounds --array '1 2 2 2 3' 2|no"
  "bounds_unsorted|--bounds --array '1 5 3 7' 5|yes"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name words fails <<<"$row"
  eval "arguments=($words)"
  picture=$work/$name.svg
  # In a subshell whose standard error is dropped: bash's own "Aborted"
  # for a failed check is not the command's.
  status=$( ("$@" --svg "$picture" "${arguments[@]}" </dev/null >"$work/out" 2>"$work/err" && echo 0 || echo $?) 2>/dev/null)
  problem=
  if [[ $fails == yes ]]; then
    # Stopped by the toolkit (SIGABRT; status 3 on Windows), the picture
    # written first, with the failed check in it.
    ((status != 0 && status != 1 && status != 2)) || problem="status $status, expected a failed check"
    [[ -z $problem ]] && ! grep -q 'sorted(array) fails at a\[1\] &gt; a\[2\]' "$picture" &&
      problem="the picture does not show the failed check"
  else
    ((status == 0)) || problem="status $status: $(head -c 300 "$work/err")"
  fi
  if [[ -z $problem && ! -s $picture ]]; then problem="no picture written"; fi
  if [[ -z $problem ]] && ! "$xmllint" --noout "$picture" 2>"$work/xml"; then
    problem="not well-formed: $(head -c 500 "$work/xml")"
  fi
  if [[ -z $problem ]]; then
    root=$("$xmllint" --xpath 'name(/*)' "$picture")
    [[ $root == svg ]] || problem="the root element is '$root', not svg"
  fi
  if [[ -n $problem ]]; then
    printf 'trace_svg_check: %s (%s): %s\n' "$name" "$words" "$problem"
    failed=$((failed + 1))
  fi
done
echo "trace_svg_check: $((${#cases[@]} - failed)) passed, $failed failed"
((failed == 0))

#!/usr/bin/env bash
# Every test has a label, since CI chooses tests by label: one without would
# run only in the stages that run every test.  Each test that
# tests/CMakeLists.txt labels by name is there once, with its label: a name
# that matches no test (a typing error, a test renamed) would leave the test
# out of the stages that select the label, or in those that leave it out.
# Usage: labels_check.sh CTEST BUILD_DIR [LABEL=TEST...]
set -euo pipefail
ctest=$1
build=$2
shift 2
# CTest names a parameterised test with its parameter after "  # ".
names() { "$ctest" --test-dir "$build" -N "$@" | sed -n 's/^ *Test *#[0-9]*: //p' | sed 's/  # .*//'; }
problems=0
unlabelled=$(names -LE .)
if [[ -n $unlabelled ]]; then
  printf 'labels_check: tests without a label (see the top of tests/CMakeLists.txt):\n%s\n' "$unlabelled"
  problems=$((problems + 1))
fi
all=$(names)
for pair in "$@"; do
  label=${pair%%=*}
  test=${pair#*=}
  count=$(grep -cxF -- "$test" <<<"$all" || true)
  if ((count != 1)); then
    echo "labels_check: $count tests are named $test (labelled $label by name)"
    problems=$((problems + 1))
  elif ! names -L "^$label\$" | grep -qxF -- "$test"; then
    echo "labels_check: $test is not labelled $label"
    problems=$((problems + 1))
  fi
done
((problems == 0)) || exit 1
echo "$(wc -l <<<"$all") tests, each with a label; $# labelled by name, each once and with its label"

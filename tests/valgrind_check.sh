#!/usr/bin/env bash
# Runs search_tester under valgrind's memcheck at a few sizes and fails on any
# memory error or leak of any kind, or on an unexpected exit status.
#
# Usage: valgrind_check.sh VALGRIND SEARCH_TESTER
# Exits 0 when every run is clean, 1 when one is not, 77 when the command is
# built with a sanitizer (valgrind cannot run it).

set -u

if [ "$#" -ne 2 ]; then
  echo "usage: $0 VALGRIND SEARCH_TESTER" >&2
  exit 2
fi
valgrind=$1
command=$2

# A sanitizer's runtime and valgrind both take over the allocator.
if grep -qa -e __asan_init -e __tsan_init -e __msan_init "$command"; then
  echo "SKIP: $command is built with a sanitizer; valgrind cannot run it"
  exit 77
fi

# Distinct from any status the command itself ends with.
error_status=99
passed=0
failed=0

# check EXPECTED_STATUS [ARGUMENT...]
check() {
  local expected=$1
  shift
  local log
  log=$(mktemp)
  "$valgrind" --tool=memcheck --quiet --error-exitcode="$error_status" \
    --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=all \
    --log-file="$log" "$command" "$@" >/dev/null 2>&1
  local status=$?
  local label="search_tester${*:+ $*}"
  if [ "$status" -eq "$expected" ] && [ ! -s "$log" ]; then
    echo "ok: $label (status $status)"
    passed=$((passed + 1))
  else
    echo "FAILED: $label: status $status, expected $expected; valgrind says:"
    sed 's/^/  /' "$log"
    failed=$((failed + 1))
  fi
  rm -f "$log"
}

check 0
check 0 1
check 0 7
check 0 1000
check 0 abc
check 1 2147483648

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

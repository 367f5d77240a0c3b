#!/usr/bin/env bash
# compare_command.sh [BUILD_DIR]
#
# Times `search_tester N > /dev/null` against its two unchecked twins for
# N = 10^6 and 10^7, taking turns over several runs: `users_tester`, the
# program a user would write for the same job without the toolkit, and
# `unchecked_tester`, which shares the command's own allocation, generator
# and report code.  Prints the median time of each, the median of the
# per-run ratios of the command to each twin, and the peak resident memory.
# Builds nothing: BUILD_DIR (default build/dev in the repository) must hold
# the three programs.  Before timing it checks, once per N, that the three
# print the same report byte for byte: only the checks may differ; that
# run also gives each program's peak memory, read by /usr/bin/time.  The
# timed runs start the programs themselves, with no wrapper, and read the
# clock in the shell: a wrapper and a clock program of their own would add
# some milliseconds to every run of both, which moves a ratio towards 1.

set -euo pipefail
# The shell's clock with a decimal point, whatever the locale.
export LC_ALL=C

script_dir=$(cd "$(dirname "$0")" && pwd)
build_dir=${1:-$script_dir/../build/dev}
checked=$build_dir/search_tester
users=$build_dir/bench/users_tester
unchecked=$build_dir/bench/unchecked_tester
time_tool=/usr/bin/time

die() {
  echo "compare_command: $*" >&2
  exit 1
}

[[ -x $checked ]] || die "no $checked: build the project first (e.g. cmake --workflow --preset dev)"
[[ -x $users && -x $unchecked ]] ||
  die "no $users or $unchecked: configure with -DPELVARIN_BUILD_BENCHMARKS=ON and build"
[[ -x $time_tool ]] || die "no $time_tool for the peak memory: install Debian's package 'time'"
[[ -n ${EPOCHREALTIME:-} ]] || die "this shell has no EPOCHREALTIME clock: run it with bash 5 or later"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# run PROGRAM N: one timed run with its output discarded; prints its
# seconds.
run() {
  local program=$1 n=$2 start end status=0
  start=$EPOCHREALTIME
  "$program" "$n" > /dev/null || status=$?
  end=$EPOCHREALTIME
  ((status == 0)) || die "$(basename "$program") $n exited with status $status"
  awk -v start="$start" -v end="$end" 'BEGIN { printf "%.6f\n", end - start }'
}

# peak_kib PROGRAM N OUTPUT: runs PROGRAM N once under $time_tool, its report
# into OUTPUT; prints its peak resident memory in KiB.
peak_kib() {
  local program=$1 n=$2 output=$3 kib
  "$time_tool" -v -o "$work/mem" "$program" "$n" > "$output" ||
    die "$(basename "$program") $n failed"
  kib=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/mem")
  [[ -n $kib ]] || die "no 'Maximum resident set size' in the output of $time_tool -v"
  echo "$kib"
}

# same_report N: checks that the three programs print the same report, and
# keeps their peak memory in $work/kib as "checked users unchecked".
same_report() {
  local n=$1 twin
  local -a kib
  kib[0]=$(peak_kib "$checked" "$n" "$work/checked.out")
  for twin in "$users" "$unchecked"; do
    kib+=("$(peak_kib "$twin" "$n" "$work/twin.out")")
    if ! cmp -s "$work/checked.out" "$work/twin.out"; then
      echo "compare_command: search_tester $n and $(basename "$twin") $n print different reports:" >&2
      cmp "$work/checked.out" "$work/twin.out" >&2 || true
      diff <(tail -n 10 "$work/checked.out") <(tail -n 10 "$work/twin.out") >&2 || true
      exit 1
    fi
  done
  echo "${kib[*]}" > "$work/kib"
  echo "N=$n: identical reports ($(wc -c < "$work/checked.out") bytes)"
}

compare() {
  local n=$1 runs=$2 i
  same_report "$n"  # also warms the page cache for the programs
  : > "$work/runs"
  for ((i = 1; i <= runs; i++)); do
    local a b c
    # Each program goes first in every third run.
    case $((i % 3)) in
      1) a=$(run "$checked" "$n"); b=$(run "$users" "$n"); c=$(run "$unchecked" "$n") ;;
      2) b=$(run "$users" "$n"); c=$(run "$unchecked" "$n"); a=$(run "$checked" "$n") ;;
      0) c=$(run "$unchecked" "$n"); a=$(run "$checked" "$n"); b=$(run "$users" "$n") ;;
    esac
    echo "$a $b $c" >> "$work/runs"
    echo "  run $i: search_tester $a s, users_tester $b s, unchecked_tester $c s"
  done
  local checked_s users_s unchecked_s users_ratio unchecked_ratio checked_kib users_kib unchecked_kib
  checked_s=$(awk '{ print $1 }' "$work/runs" | median)
  users_s=$(awk '{ print $2 }' "$work/runs" | median)
  unchecked_s=$(awk '{ print $3 }' "$work/runs" | median)
  users_ratio=$(awk '{ print $1 / $2 }' "$work/runs" | median)
  unchecked_ratio=$(awk '{ print $1 / $3 }' "$work/runs" | median)
  read -r checked_kib users_kib unchecked_kib < "$work/kib"
  printf 'N=%d (%d runs each)\n' "$n" "$runs"
  printf '  median time      search_tester %.3f s   users_tester %.3f s   unchecked_tester %.3f s\n' \
    "$checked_s" "$users_s" "$unchecked_s"
  printf '  median ratio     to users_tester %.3f   to unchecked_tester %.3f\n' \
    "$users_ratio" "$unchecked_ratio"
  printf '  peak resident    search_tester %d KiB   users_tester %d KiB   unchecked_tester %d KiB\n' \
    "$checked_kib" "$users_kib" "$unchecked_kib"
  eval "ratio_$n=$users_ratio; kib_$n=$checked_kib"
}

echo "search_tester:    $checked"
echo "users_tester:     $users"
echo "unchecked_tester: $unchecked"
compare 1000000 11
compare 10000000 5

reached() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v <= limit ? "reached" : "not reached") }'; }
# shellcheck disable=SC2154  # set by compare through eval
{
  limit=$((8 * 10000000 + 4 * 1024 * 1024))
  echo "aims"
  printf '  time   N=10^6: ratio to users_tester %.3f, aim 0.50 or less: %s\n' "$ratio_1000000" "$(reached "$ratio_1000000" 0.50)"
  printf '  time   N=10^7: ratio to users_tester %.3f, aim 0.90 or less: %s\n' "$ratio_10000000" "$(reached "$ratio_10000000" 0.90)"
  printf '  memory N=10^7: peak %d bytes, aim 8N + 4 MiB = %d bytes or less: %s\n' \
    $((kib_10000000 * 1024)) "$limit" "$(reached $((kib_10000000 * 1024)) "$limit")"
}

#!/usr/bin/env bash
# phases_table.sh [BUILD_DIR] [RUNS]
#
# Times the phases of search_tester N and of its unchecked twin for N = 10^6
# and 10^7 with bench/phases, taking turns over RUNS runs of each (default 5
# at 10^6 and 3 at 10^7), and prints the median of each phase in
# milliseconds, a line per program and size:
#   N program allocate fill first_sort refill second_sort searches report
# (the sorts are gapsort and quicksort, or std::sort twice).  Builds
# nothing: BUILD_DIR (default build/dev in the repository) must hold
# bench/phases.

set -euo pipefail

script_dir=$(cd "$(dirname "$0")" && pwd)
build_dir=${1:-$script_dir/../build/dev}
runs=${2:-}
phases=$build_dir/bench/phases

die() {
  echo "phases_table: $*" >&2
  exit 1
}

[[ -x $phases ]] || die "no $phases: configure with -DPELVARIN_BUILD_BENCHMARKS=ON and build"
[[ -z $runs || $runs =~ ^[1-9][0-9]*$ ]] || die "RUNS must be a positive whole number, not '$runs'"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# one PROGRAM_NAME N [--unchecked]: one run; appends its phases to
# $work/PROGRAM_NAME.N as one line.  The phase lines come in a fixed order,
# each "  name  time ms".
one() {
  local name=$1 n=$2
  shift 2
  "$phases" "$@" "$n" > /dev/null 2> "$work/err" || die "phases $* $n failed: $(head -c 300 "$work/err")"
  awk -v want="allocate|fill|*|refill|*|draw item|*|*|*|*|*|*|*|*|(eight searches)|write report|total" '
    BEGIN { count = split(want, names, "|") }
    NR == 1 { next }
    {
      name = $0; sub(/^ +/, "", name); sub(/ +[0-9.]+ ms$/, "", name)
      k = NR - 1
      if (k > count || (names[k] != "*" && names[k] != name)) {
        printf "phases_table: phase %d is \"%s\", not \"%s\"\n", k, name, names[k] > "/dev/stderr"; exit 1
      }
      time[k] = $(NF - 1)
    }
    END {
      if (NR - 1 != count) { print "phases_table: not every phase was timed" > "/dev/stderr"; exit 1 }
      print time[1], time[2], time[3], time[4], time[5], time[15], time[16]
    }' "$work/err" >> "$work/$name.$n" || exit 1
}

median_row() {
  awk '{ for (c = 1; c <= NF; c++) v[c, NR] = $c; columns = NF }
    END {
      for (c = 1; c <= columns; c++) {
        for (r = 1; r <= NR; r++) s[r] = v[c, r]
        for (i = 2; i <= NR; i++) { x = s[i]; for (j = i - 1; j >= 1 && s[j] > x; j--) s[j + 1] = s[j]; s[j + 1] = x }
        m = NR % 2 ? s[(NR + 1) / 2] : (s[NR / 2] + s[NR / 2 + 1]) / 2
        printf "%s%.1f", (c > 1 ? " " : ""), m
      }
      printf "\n"
    }' "$1"
}

for n in 1000000 10000000; do
  count=${runs:-$((n == 1000000 ? 5 : 3))}
  for ((i = 1; i <= count; i++)); do
    # Each program goes first in every other pair.
    if ((i % 2)); then
      one search_tester "$n"; one unchecked_tester "$n" --unchecked
    else
      one unchecked_tester "$n" --unchecked; one search_tester "$n"
    fi
  done
  for program in search_tester unchecked_tester; do
    echo "$n $program $(median_row "$work/$program.$n")"
  done
done

#!/usr/bin/env bash
# scan_table.sh [BUILD_DIR] [REPETITIONS]
#
# Runs the scan benchmarks of pelvarin_bench REPETITIONS times each (default
# 7), all repetitions in one random order, so that a slow spell of a shared
# machine falls on the toolkit and the walk alike.  Prints the median
# G elements per second of the toolkit and of the walk for every scan and
# size, with their ratio, as the rows of a Markdown table, then each scan's
# ratio at 2^16 elements, marked where it reaches 3x.  Fails when a median
# is missing from the table.  Builds nothing:
# BUILD_DIR (default build/dev in the repository) must hold
# bench/pelvarin_bench.

set -euo pipefail

script_dir=$(cd "$(dirname "$0")" && pwd)
build_dir=${1:-$script_dir/../build/dev}
repetitions=${2:-7}
bench=$build_dir/bench/pelvarin_bench

die() {
  echo "scan_table: $*" >&2
  exit 1
}

[[ -x $bench ]] || die "no $bench: configure with -DPELVARIN_BUILD_BENCHMARKS=ON and build"
[[ $repetitions =~ ^([2-9]|[1-9][0-9]+)$ ]] ||
  die "REPETITIONS must be a whole number of at least 2 (a median needs two runs), not '$repetitions'"

results=$(mktemp)
trap 'rm -f "$results"' EXIT

"$bench" --benchmark_filter='^scan/' --benchmark_repetitions="$repetitions" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.1 --benchmark_format=csv > "$results" 2> /dev/null ||
  die "$bench failed"

# The CSV rows of the medians: "scan/NAME/WHO/SIZE_median",...,items_per_second (7th field),...
awk -F, -v repetitions="$repetitions" '
  $1 ~ /_median"$/ {
    name = $1
    gsub(/"/, "", name)
    sub(/_median$/, "", name)
    split(name, part, "/")
    rate[part[2] "/" part[3] "/" part[4]] = $7 / 1e9
    found = 1
  }
  END {
    if (!found) { print "scan_table: no medians in the benchmark output" > "/dev/stderr"; exit 1 }
    scans = "sorted_between less_before greater_after greaterequal_from"
    n = split(scans, scan, " ")
    split("1024 65536 1048576 8388608", size, " ")
    split("2^10 2^16 2^20 2^23", label, " ")
    printf "Median of %d runs each, toolkit / walk, G elements per second:\n\n", repetitions
    printf "| scan |"; for (s = 1; s <= 4; s++) printf " %s |", label[s]; printf "\n"
    printf "|---|"; for (s = 1; s <= 4; s++) printf "---|"; printf "\n"
    for (i = 1; i <= n; i++) {
      printf "| `%s` |", scan[i]
      for (s = 1; s <= 4; s++) {
        t = rate[scan[i] "/toolkit/" size[s]]; w = rate[scan[i] "/walk/" size[s]]
        if (t == "" || w == "") { printf " missing |"; missing++; continue }
        printf " %.2f / %.2f (%.1fx) |", t, w, t / w
      }
      printf "\n"
    }
    printf "\nAt 2^16, toolkit / walk (the aim is 3x or more):\n"
    for (i = 1; i <= n; i++) {
      t = rate[scan[i] "/toolkit/65536"]; w = rate[scan[i] "/walk/65536"]
      if (t == "" || w == "") { printf "  %-18s missing\n", scan[i]; continue }
      printf "  %-18s %.2fx%s\n", scan[i], t / w, (t >= 3 * w ? " (3x or more)" : "")
    }
    # A table with holes is no table: the benchmark lost a scan or a size.
    if (missing) {
      printf "scan_table: %d of the %d cells have no median\n", missing, 4 * n > "/dev/stderr"
      exit 1
    }
  }' "$results"

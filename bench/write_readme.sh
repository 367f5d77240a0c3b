#!/usr/bin/env bash
# write_readme.sh [BUILD_DIR] [REPETITIONS]
#
# Measures everything bench/README.md reports, in one run, and rewrites the
# part of that file between the lines "<!-- measured: begin -->" and
# "<!-- measured: end -->", and the summary table of the top README.md
# between "<!-- summary: begin -->" and "<!-- summary: end -->"; the prose
# around them stays as it is.  The tables are:
#   - the scans, toolkit against the plain walk (scan_table.sh);
#   - every other benchmark of pelvarin_bench, grouped by the first part of
#     its name, a row per benchmark and a column per size (the last part),
#     the median time of REPETITIONS runs (default 5) in one random order;
#   - the sorts against std::sort for each element type, built with g++
#     and clang++ at -O2 and -O3, the standard spellings of the default
#     order, and the command at -O2 against -O3 (levels.sh);
#   - the command against its unchecked twins (compare_command.sh), and the
#     command's phases beside the twin's (phases_table.sh).
# From the same run it draws, with gnuplot (plot.sh), bench/search_time.svg
# (one search against the array size) and bench/phases.svg (the phases).
# Builds nothing: BUILD_DIR (default build/dev in the repository) must hold
# a Release build with benchmarks.  Takes a few minutes.

set -euo pipefail

script_dir=$(cd "$(dirname "$0")" && pwd)
build_dir=${1:-$script_dir/../build/dev}
repetitions=${2:-5}
bench=$build_dir/bench/pelvarin_bench
readme=$script_dir/README.md
top_readme=$script_dir/../README.md

die() {
  echo "write_readme: $*" >&2
  exit 1
}

[[ -x $bench ]] || die "no $bench: configure with -DPELVARIN_BUILD_BENCHMARKS=ON and build"
command -v gnuplot > /dev/null || die "no gnuplot for the plots: install Debian's package gnuplot-nox"
[[ $repetitions =~ ^([2-9]|[1-9][0-9]+)$ ]] ||
  die "REPETITIONS must be a whole number of at least 2, not '$repetitions'"
# has_markers FILE NAME: FILE has the lines "<!-- NAME: begin -->" and "... end".
has_markers() {
  grep -qxF "<!-- $2: begin -->" "$1" && grep -qxF "<!-- $2: end -->" "$1" ||
    die "$1 has no '<!-- $2: begin -->' ... '<!-- $2: end -->' lines to write between"
}
# replace_between FILE NAME CONTENT_FILE
replace_between() {
  awk -v begin="<!-- $2: begin -->" -v end="<!-- $2: end -->" -v content="$3" '
    $0 == begin { print; while ((getline line < content) > 0) print line; skip = 1; next }
    $0 == end { skip = 0 }
    !skip' "$1" > "$work/replaced"
  cp "$work/replaced" "$1"
}
has_markers "$readme" measured
has_markers "$top_readme" summary

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "write_readme: the scans" >&2
bash "$script_dir/scan_table.sh" "$build_dir" 7 > "$work/scans"

echo "write_readme: the searches, sorts and partitions" >&2
# A group at a time: the CSV output wants the same counters in every row.
"$bench" --benchmark_list_tests > "$work/list"
groups=$(cut -d/ -f1 "$work/list" | awk '$0 != "scan" && !seen[$0]++')
: > "$work/others.csv"
for group in $groups; do
  "$bench" --benchmark_filter="^$group/" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.1 --benchmark_format=csv >> "$work/others.csv" 2> /dev/null ||
    die "$bench failed on the $group benchmarks"
done

echo "write_readme: the sorts by compiler and level" >&2
bash "$script_dir/levels.sh" 7 > "$work/levels"

echo "write_readme: the command" >&2
bash "$script_dir/compare_command.sh" "$build_dir" > "$work/command"

echo "write_readme: the command's phases" >&2
bash "$script_dir/phases_table.sh" "$build_dir" > "$work/phases"

echo "write_readme: the plots" >&2
bash "$script_dir/plot.sh" "$work/others.csv" "$work/phases" "$script_dir"

# Medians as tables, rows and columns in the order the benchmarks are listed:
# "group/row.../size_median",iterations,real_time,cpu_time,unit,...
awk -F, '
  FNR == NR { listed[$0] = FNR; next }
  $1 ~ /_median"$/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    n = split(name, part, "/")
    group = part[1]; size = part[n]; row = part[2]
    for (k = 3; k < n; k++) row = row "/" part[k]
    if (!(group in seen_group)) { seen_group[group] = 1; groups[++group_count] = group }
    if (!((group, row) in seen_row)) { seen_row[group, row] = 1; rows[group, ++row_count[group]] = row }
    if (!((group, size) in seen_size)) { seen_size[group, size] = 1; sizes[group, ++size_count[group]] = size }
    time[group, row, size] = sprintf("%.3g %s", $3, $5)
    if (!((group, row) in order) || listed[name] < order[group, row]) order[group, row] = listed[name]
    if (!((group, size) in size_order) || listed[name] < size_order[group, size])
      size_order[group, size] = listed[name]
  }
  function label(size,   p) {
    if (size !~ /^[0-9]+$/) return size
    for (p = 0; 2 ^ p < size + 0; p++) {}
    return 2 ^ p == size ? "2^" p : size
  }
  END {
    for (g = 1; g <= group_count; g++) {
      group = groups[g]
      # Rows by their first listed benchmark (an insertion sort: a few dozen).
      for (r = 2; r <= row_count[group]; r++) {
        row = rows[group, r]
        for (q = r - 1; q >= 1 && order[group, rows[group, q]] > order[group, row]; q--)
          rows[group, q + 1] = rows[group, q]
        rows[group, q + 1] = row
      }
      for (r = 2; r <= size_count[group]; r++) {
        size = sizes[group, r]
        for (q = r - 1; q >= 1 && size_order[group, sizes[group, q]] > size_order[group, size]; q--)
          sizes[group, q + 1] = sizes[group, q]
        sizes[group, q + 1] = size
      }
      printf "\nMedian time per call, `%s` benchmarks:\n\n| %s |", group, group
      for (s = 1; s <= size_count[group]; s++) printf " %s |", label(sizes[group, s])
      printf "\n|---|"
      for (s = 1; s <= size_count[group]; s++) printf "---|"
      printf "\n"
      for (r = 1; r <= row_count[group]; r++) {
        row = rows[group, r]
        printf "| `%s` |", row
        for (s = 1; s <= size_count[group]; s++) {
          t = time[group, row, sizes[group, s]]
          printf " %s |", t == "" ? "" : t
        }
        printf "\n"
      }
    }
  }' "$work/list" "$work/others.csv" > "$work/others"

{
  compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
  build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
  echo "Measured on $(date -u +%Y-%m-%d): $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)," \
    "$(nproc --all) virtual cores, of which the run had $(nproc); $("$compiler" --version | head -n 1)," \
    "${build_type:-no build type}."
  echo
  echo "Scans over \`std::vector<long>\`, toolkit / element-by-element walk."
  cat "$work/scans"
  cat "$work/others"
  echo
  cat "$work/levels"
  echo
  echo "The command (\`search_tester N > /dev/null\`) against its unchecked twins:"
  echo
  echo '```text'
  cat "$work/command"
  echo '```'
  echo
  echo "The phases of the command and of its twin (\`bench/phases\`, median ms of alternating runs; the"
  echo "twin sorts with \`std::sort\` both times):"
  echo
  echo "| N | program | allocate | fill | first sort | refill | second sort | eight searches | report |"
  echo "|---|---|---|---|---|---|---|---|---|"
  awk '{ printf "| %s | `%s` | %s | %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6, $7, $8, $9 }' "$work/phases"
} > "$work/measured"

# The summary: a few ratios from the same run.
awk -F, '
  $1 ~ /_median"$/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    t[name] = $3; unit[name] = $5
  }
  function ms(name) { return unit[name] == "ms" ? t[name] : unit[name] == "us" ? t[name] / 1000 : t[name] / 1e6 }
  END {
    q = "sort/quicksort/1048576"; g = "sort/gapsort/1048576"; s = "sort/std_sort/1048576"
    if (!(q in t) || !(g in t) || !(s in t)) { print "write_readme: no sort medians" > "/dev/stderr"; exit 1 }
    printf "| `quicksort` / `std::sort`, 2^20 random values from -1000 to 1000 | %.2f (%.1f / %.1f ms) |\n", ms(q) / ms(s), ms(q), ms(s)
    printf "| `gapsort` / `std::sort`, the same | %.2f (%.1f / %.1f ms) |\n", ms(g) / ms(s), ms(g), ms(s)
    low = ""; high = ""
    for (name in t) if (name ~ /^search\/(has|index|min_index)[^\/]*\/65536$/) {
      v = ms(name) * 1000; if (low == "" || v < low) low = v; if (high == "" || v > high) high = v
    }
    printf "| one search at 2^16 elements, toolkit / `std::lower_bound` | %.0f-%.0f µs / %.0f ns |\n", low, high, ms("search/std_lower_bound/65536") * 1e6
  }' "$work/others.csv" > "$work/summary.rows"
ratios=$(awk '/^At 2\^16/ { on = 1; next } on && NF >= 2 { sub(/x.*/, "", $2); print $2 }' "$work/scans" |
  sort -g | awk 'NR == 1 { low = $1 } { high = $1 } END { printf "%.1fx-%.1fx", low, high }')
# command_ratio N FIELD: the ratio to users_tester (FIELD 5) or to
# unchecked_tester (FIELD 8) at N.
command_ratio() { awk -v n="$1" -v field="$2" '$1 == "N=" n { on = 1 } on && /median ratio/ { print $field; exit }' "$work/command"; }
peak=$(awk '$1 == "N=10000000" { on = 1 } on && /peak resident/ { print $4; exit }' "$work/command")
{
  echo "| measure | result |"
  echo "|---|---|"
  echo "| the four scans at 2^16 elements, toolkit / element-by-element walk | $ratios |"
  cat "$work/summary.rows"
  echo "| \`search_tester 1000000\` / the unchecked program a user would write (median of alternating runs) | $(command_ratio 1000000 5) (to \`unchecked_tester\`: $(command_ratio 1000000 8)) |"
  echo "| \`search_tester 10000000\` / the same | $(command_ratio 10000000 5) (to \`unchecked_tester\`: $(command_ratio 10000000 8)) |"
  awk '/^`search_tester 1000000` built by/ { match($0, /: [0-9.]+ /); print "| `search_tester 1000000` built by `g++ -O2` / `-O3` | " substr($0, RSTART + 2, RLENGTH - 3) " |" }' "$work/levels"
  echo "| peak memory of \`search_tester 10000000\` | $peak KiB (the array is 78125 KiB) |"
} > "$work/summary"

replace_between "$readme" measured "$work/measured"
replace_between "$top_readme" summary "$work/summary"
echo "write_readme: wrote $readme, its two plots and the summary in $top_readme" >&2

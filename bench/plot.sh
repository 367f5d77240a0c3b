#!/usr/bin/env bash
# plot.sh SEARCH_CSV PHASES_TABLE OUT_DIR
#
# Draws the two pictures of bench/README.md with gnuplot, as SVG:
#   OUT_DIR/search_time.svg: the time of one search against the array size,
#     log-log, for the toolkit's eight searches, std::lower_bound and
#     std::binary_search, with lines of slope N log N and log N through the
#     smallest size;
#   OUT_DIR/phases.svg: where the time of search_tester N goes, phase by
#     phase, beside its unchecked twin, at 10^6 and 10^7.
# SEARCH_CSV is Google Benchmark's CSV of the search/ benchmarks (medians
# where there are several repetitions); PHASES_TABLE is what phases_table.sh
# prints.

set -euo pipefail

die() {
  echo "plot: $*" >&2
  exit 1
}

(($# == 3)) || die "usage: plot.sh SEARCH_CSV PHASES_TABLE OUT_DIR"
csv=$1
phases=$2
out_dir=$3
command -v gnuplot > /dev/null || die "no gnuplot: install Debian's package gnuplot-nox"
[[ -d $out_dir ]] || die "no directory $out_dir"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The searches: a row per size, a column per search, in microseconds.
# Names: "search/NAME/SIZE" or "search/NAME/SIZE_median".
columns="has_1r has_1i index_in_of_1r index_in_of_1i has_2r has_2i min_index_in_of_2r min_index_in_of_2i std_lower_bound std_binary_search"
awk -F, -v columns="$columns" '
  BEGIN { count = split(columns, column, " ") }
  $1 ~ /^"search\// {
    name = $1; gsub(/"/, "", name)
    aggregate = name ~ /_(mean|median|stddev|cv)$/
    if (aggregate && name !~ /_median$/) next
    sub(/_median$/, "", name)
    split(name, part, "/")
    scale = $5 == "ns" ? 0.001 : $5 == "us" ? 1 : $5 == "ms" ? 1000 : 1e6
    if (aggregate || !((part[2], part[3]) in median)) time[part[2], part[3]] = $3 * scale
    if (aggregate) median[part[2], part[3]] = 1
    sizes[part[3] + 0] = 1
  }
  END {
    n = 0
    for (size in sizes) list[++n] = size + 0
    for (i = 2; i <= n; i++) { x = list[i]; for (j = i - 1; j >= 1 && list[j] > x; j--) list[j + 1] = list[j]; list[j + 1] = x }
    for (i = 1; i <= n; i++) {
      line = list[i]
      for (c = 1; c <= count; c++) {
        if (!((column[c], list[i]) in time)) { printf "plot: no time for search/%s/%d\n", column[c], list[i] > "/dev/stderr"; exit 1 }
        line = line " " time[column[c], list[i]]
      }
      print line
    }
  }' "$csv" > "$work/searches.dat" || exit 1
(($(wc -l < "$work/searches.dat") >= 2)) || die "$csv holds fewer than two sizes of search/ benchmarks"

# The reference lines through the smallest size: the slowest toolkit search
# there for N log N, std::lower_bound for log N.
read -r n_log_n log_n < <(awk 'NR == 1 {
    top = $2; for (c = 3; c <= 9; c++) if ($c > top) top = $c
    l = log($1) / log(2)
    printf "%.6g %.6g\n", top / ($1 * l), $10 / l }' "$work/searches.dat")

gnuplot <<GNUPLOT
set encoding utf8
set terminal svg size 760,470 dynamic enhanced font "sans,12" background "#ffffff"
set output "$out_dir/search_time.svg"
set title "One search: the checked toolkit against the unchecked standard searches"
set logscale x 2
set logscale y 10
set format x "2^{%L}"
set format y "10^{%L}"
set xlabel "elements N"
set ylabel "time of one search (µs)"
set xrange [*:*]
set grid xtics ytics lc rgb "#dddddd"
set key top left box opaque
set offsets graph 0.04, graph 0.04, 0, 0
data = "$work/searches.dat"
plot for [c=2:5] data using 1:c with linespoints lc rgb "#2171b5" pt 7 ps 0.5 title (c == 2 ? "closed-range searches (4)" : ""), \
     for [c=6:9] data using 1:c with linespoints lc rgb "#238b45" pt 9 ps 0.6 title (c == 6 ? "half-open searches (4)" : ""), \
     data using 1:10 with linespoints lc rgb "#d94801" pt 5 ps 0.6 title "std::lower\\\\_bound", \
     data using 1:11 with linespoints lc rgb "#fd8d3c" pt 4 ps 0.6 title "std::binary\\\\_search", \
     $n_log_n * x * log(x) / log(2) with lines dt 2 lw 1.5 lc rgb "#555555" title "∝ N log N", \
     $log_n * log(x) / log(2) with lines dt 3 lw 1.5 lc rgb "#555555" title "∝ log N"
GNUPLOT

# The phases: for each size a file with a row per program.
for n in 1000000 10000000; do
  awk -v n="$n" '$1 == n {
      label = $2 == "search_tester" ? "search\\\\_tester" : "unchecked twin"
      print "\"" label "\"", $3, $4, $5, $6, $7, $8, $9 }' "$phases" > "$work/phases.$n"
  (($(wc -l < "$work/phases.$n") == 2)) || die "$phases has no line for both programs at N=$n"
done

colours="#9ecae1 #6baed6 #e6550d #c6dbef #fd8d3c #31a354 #bdbdbd"
gnuplot <<GNUPLOT
set encoding utf8
set terminal svg size 860,520 dynamic enhanced font "sans,12" background "#ffffff"
set output "$out_dir/phases.svg"
set style data histograms
set style histogram rowstacked
set style fill solid 0.9 border rgb "#ffffff"
set boxwidth 0.6
set ylabel "time (ms)"
set yrange [0:*]
set grid ytics lc rgb "#dddddd"
colour(c) = word("$colours", c)
set multiplot title "Where the time of search_tester N goes, beside its unchecked twin (median of runs)" noenhanced
set xrange [-0.6:1.6]
set tmargin at screen 0.87
set bmargin at screen 0.27
set lmargin at screen 0.09
set rmargin at screen 0.47
# The key under the panels, half under each.
set key vertical noenhanced samplen 2 spacing 1.1
set title "N = 10^6"
set key at screen 0.28, screen 0.02 center bottom
file = "$work/phases.1000000"
plot file using 2:xtic(1) lc rgb colour(1) title "allocate", \\
     file using 3 lc rgb colour(2) title "fill", \\
     file using 4 lc rgb colour(3) title "first sort (gapsort; std::sort)", \\
     file using 5 lc rgb colour(4) title "refill", \\
     file using 6 lc rgb colour(5) notitle, \\
     file using 7 lc rgb colour(6) notitle, \\
     file using 8 lc rgb colour(7) notitle
set lmargin at screen 0.59
set rmargin at screen 0.97
set title "N = 10^7"
set key at screen 0.78, screen 0.02 center bottom
file = "$work/phases.10000000"
plot file using 2:xtic(1) lc rgb colour(1) notitle, \\
     file using 3 lc rgb colour(2) notitle, \\
     file using 4 lc rgb colour(3) notitle, \\
     file using 5 lc rgb colour(4) notitle, \\
     file using 6 lc rgb colour(5) title "second sort (quicksort; std::sort)", \\
     file using 7 lc rgb colour(6) title "the eight searches", \\
     file using 8 lc rgb colour(7) title "write the report"
unset multiplot
GNUPLOT
echo "plot: wrote $out_dir/search_time.svg and $out_dir/phases.svg" >&2

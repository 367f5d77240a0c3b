#!/usr/bin/env bash
# levels.sh [ROUNDS]
#
# The checked sorts against std::sort as users build them: bench/sort_types.cpp
# built by plain calls of g++ and clang++ (or $GXX and $CLANGXX) at -O2 and
# -O3, in C++20 and with no -m flags, each build run once (ROUNDS rounds,
# default 7).  Prints a table of sort / std::sort, a row per sort, compiler
# and level, a column per element type; the standard spellings of the
# default order against the same calls without them, the worst of each
# build; and search_tester built by plain calls of g++ at -O2 and at -O3,
# timed against each other in alternating runs at 10^6.  A Release build's
# CMAKE_CXX_FLAGS=-O2 still compiles -O3 (CMake adds it after), so the levels
# are given here by the compiler calls themselves.  Builds in a temporary
# directory; needs nothing built.

set -euo pipefail
# The shell's clock (EPOCHREALTIME, bash 5) with a decimal point, whatever the locale.
export LC_ALL=C

script_dir=$(cd "$(dirname "$0")" && pwd)
source_dir=$script_dir/..
rounds=${1:-7}
gxx=${GXX:-g++}
clangxx=${CLANGXX:-clang++}

die() {
  echo "levels: $*" >&2
  exit 1
}
[[ -n ${EPOCHREALTIME:-} ]] || die "this shell has no EPOCHREALTIME clock: run it with bash 5 or later"

[[ $rounds =~ ^[1-9][0-9]*$ ]] || die "ROUNDS must be a positive whole number, not '$rounds'"
command -v "$gxx" > /dev/null || die "no $gxx"
command -v "$clangxx" > /dev/null || die "no $clangxx"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

builds=("$gxx -O2" "$gxx -O3" "$clangxx -O2" "$clangxx -O3")
for ((b = 0; b < ${#builds[@]}; b++)); do
  read -r compiler level <<< "${builds[b]}"
  "$compiler" -std=c++20 "$level" -DNDEBUG -I "$source_dir/Include" \
    "$source_dir/bench/sort_types.cpp" -o "$work/sort_types_$b" ||
    die "$compiler $level could not build sort_types.cpp"
done
for ((b = 0; b < ${#builds[@]}; b++)); do
  "$work/sort_types_$b" "$rounds" > "$work/figures_$b" || die "sort_types failed (${builds[b]})"
done

types=(int long float double double_reals)
echo "Sort / \`std::sort\` on 2^20 values from -1000 to 1000 (\"reals\": uniform reals in that range),"
echo "median of $rounds rounds, each sort on the same data one after the other, built with no \`-m\` flags:"
echo
echo "| sort / \`std::sort\` | \`int\` | \`long\` | \`float\` | \`double\` | \`double\`, reals |"
echo "|---|---|---|---|---|---|"
for sort in gapsort quicksort; do
  for ((b = 0; b < ${#builds[@]}; b++)); do
    read -r compiler level <<< "${builds[b]}"
    printf '| `%s`, %s %s |' "$sort" "$(basename "$compiler")" "$level"
    for type in "${types[@]}"; do
      awk -v type="$type" -v sort="$sort" '
        $1 == "sort" && $2 == type { for (i = 3; i < NF; i += 2) if ($i == sort) printf " %.2f |", $(i + 1) }
      ' "$work/figures_$b"
    done
    echo
  done
done

echo
echo "The standard spellings of the default order and projection in C++20, against the same call"
echo "without them (\`std::greater<>\` for the descending ones), on \`std::vector<long>\`; the worst call"
echo "of each build (the aim is 1.10 or less):"
echo
echo "| build | worst ratio | call |"
echo "|---|---|---|"
for ((b = 0; b < ${#builds[@]}; b++)); do
  read -r compiler level <<< "${builds[b]}"
  awk -v build="$(basename "$compiler") $level" '
    $1 == "spelling" { ratio = $NF; call = $2; for (i = 3; i < NF; i++) call = call " " $i
                       if (worst == "" || ratio > worst) { worst = ratio; worst_call = call } }
    END { if (worst == "") exit 1; printf "| %s | %.2f | `%s` |\n", build, worst, worst_call }
  ' "$work/figures_$b" || die "no spellings measured (${builds[b]}: no C++20 ranges?)"
done

# The command at -O2 and -O3, as a plain call of the compiler builds it.
for level in -O2 -O3; do
  "$gxx" -std=c++17 "$level" -DNDEBUG -ffp-contract=off -I "$source_dir/Include" -I "$source_dir/Source" \
    "$source_dir/Source/search_tester.cpp" "$source_dir/Source/tester.cpp" -o "$work/search_tester$level" ||
    die "$gxx $level could not build search_tester"
done
cmp -s <("$work/search_tester-O2" 1000000) <("$work/search_tester-O3" 1000000) ||
  die "search_tester prints different reports at -O2 and -O3"
# The shell's own clock: a clock program started around each run would add
# the same milliseconds to both, which moves their ratio towards 1.
seconds() {
  local start end
  start=$EPOCHREALTIME
  "$@" > /dev/null
  end=$EPOCHREALTIME
  awk -v start="$start" -v end="$end" 'BEGIN { printf "%.6f\n", end - start }'
}
runs=11
: > "$work/pairs"
for ((i = 1; i <= runs; i++)); do
  if ((i % 2)); then
    o2=$(seconds "$work/search_tester-O2" 1000000); o3=$(seconds "$work/search_tester-O3" 1000000)
  else
    o3=$(seconds "$work/search_tester-O3" 1000000); o2=$(seconds "$work/search_tester-O2" 1000000)
  fi
  echo "$o2 $o3" >> "$work/pairs"
done
ratio=$(awk '{ print $1 / $2 }' "$work/pairs" | sort -g |
  awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
echo
printf '`search_tester 1000000` built by `%s -O2` against `-O3`, median of %d alternating pairs: %.3f (the aim\n' \
  "$(basename "$gxx")" "$runs" "$ratio"
echo "is 1.05 or less)."

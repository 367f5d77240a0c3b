# Helpers shared by the CI scripts (sourced, not run).
# shellcheck shell=bash

jobs=$(nproc)

# quietly COMMAND...: runs it with its output kept back, unless it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || { printf '%s\n' "$output"; return 1; }
}

# install_missing [APT-OPTION...] -- PACKAGE...: installs the packages that
# are not installed, as root or through sudo.
install_missing() {
  local options=()
  while [[ $1 != -- ]]; do
    options+=("$1")
    shift
  done
  shift
  local missing=() package
  for package in "$@"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
  done
  if ((${#missing[@]} == 0)); then
    echo "all present: $*"
    return
  fi
  echo "installing: ${missing[*]}"
  local as_root=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null ||
      { echo "CI: missing packages (${missing[*]}), and neither root nor sudo to install them" >&2; exit 1; }
    as_root=(sudo)
  fi
  if [[ -z ${apt_updated:-} ]]; then
    "${as_root[@]}" apt-get update
    apt_updated=1
  fi
  "${as_root[@]}" apt-get install -y "${options[@]}" "${missing[@]}"
}

# as_root COMMAND...: runs it as root, through sudo when not root; fails when
# neither is possible.
as_root() {
  if ((EUID == 0)); then
    "$@"
  else
    sudo "$@"
  fi
}

# build_googletest DIR CMAKE_OPTION...: GoogleTest from Debian's
# /usr/src/googletest, built with the options given (a toolchain, a compiler
# and its library) at -O1 (half the build time of -O3; the tests' speed is
# their own) and installed in DIR/gtest; the project then takes
# -DGTest_DIR=DIR/gtest/lib/cmake/GTest.
build_googletest() {
  local dir=$1
  shift
  quietly cmake -S /usr/src/googletest -B "$dir/googletest" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE=-O1 -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$dir/gtest" "$@"
  quietly cmake --build "$dir/googletest" -j "$jobs"
  quietly cmake --install "$dir/googletest"
}

# count_tests BUILD CTEST_OPTION...: how many tests CTest selects there.
count_tests() {
  local build=$1
  shift
  ctest --test-dir "$build" -N "$@" | sed -n 's/^Total Tests: //p'
}

# start_wine PREFIX: one wine server for all the programs that follow, in a
# prefix of its own, saying nothing of its own on standard error, with the
# temporary directory in PREFIX/tmp; stop_wine ends it.  A server that
# stays, started first: an idle one quits after a few seconds, and a program
# that starts just then fails ("recvmsg: Connection reset by peer").
start_wine() {
  export WINEPREFIX=$1 WINEDEBUG=-all
  # The server keeps its socket in a new folder under TMPDIR and leaves it
  # there: beside the prefix, not in the machine's /tmp.
  export TMPDIR=$1/tmp
  mkdir -p "$WINEPREFIX" "$TMPDIR"
  /usr/lib/wine/wineserver64 --persistent
  wine_started=true
  # A new prefix talks on its first start.  On a loaded machine the first
  # start has failed now and then without a word; a second one has not.
  local try
  for try in 1 2 3; do
    /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1 && return 0
    echo "start_wine: wineboot failed (try $try of 3)" >&2
    sleep 2
  done
  return 1
}
stop_wine() {
  if [[ ${wine_started:-false} == true ]]; then
    /usr/lib/wine/wineserver64 -k || true
    wine_started=false
  fi
}

# run_in_shards BUILD CTEST_OPTION... [-- PREFIX...]: runs the GoogleTest
# tests that `ctest --test-dir BUILD CTEST_OPTION...` selects with each
# program in a process per core side by side (GoogleTest's shards), not in a
# process per test as CTest starts them: under an emulator or a sanitizer
# each start costs a tenth of a second.  Each program runs as CTest would run
# it (through the build's emulator), with PREFIX (an emulator) before it.
# Passes when every test selected passed, or skipped itself, in one of the
# shards; the skipped are listed as GoogleTest lists them.
run_in_shards() {
  local build=$1
  shift
  local selection=() prefix=()
  while (($# > 0)) && [[ $1 != -- ]]; do
    selection+=("$1")
    shift
  done
  if (($# > 0)); then
    shift
    prefix=("$@")
  fi
  local logs
  logs=$(mktemp -d)
  # One line per test: its command up to the program, in words apart by
  # tabs, then its GoogleTest name.
  ctest --test-dir "$build" --show-only=json-v1 "${selection[@]}" | jq -r '
    .tests[] | .name as $name | .command as $command
    | ($command | map(startswith("--gtest_filter=")) | index(true)) as $at
    | if $at == null then error("run_in_shards: \($name) is not a GoogleTest test")
      else ($command[:$at] | join("\t")) + "\t" + ($command[$at] | ltrimstr("--gtest_filter="))
      end' >"$logs/selected" || { rm -rf "$logs"; return 1; }
  [[ -s $logs/selected ]] || { echo "run_in_shards: no tests selected: ${selection[*]}" >&2; rm -rf "$logs"; return 1; }
  local failed=0 program command
  while IFS= read -r program; do
    IFS=$'\t' read -r -a command <<<"$program"
    command=("${prefix[@]}" "${command[@]}")
    local name
    name=$(basename "${command[-1]}")
    awk -F'\t' -v program="$program" '{ name = $NF; sub(/\t[^\t]*$/, "") } $0 == program { print name }' \
      "$logs/selected" | LC_ALL=C sort >"$logs/wanted"
    "${command[@]}" --gtest_list_tests | awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' |
      LC_ALL=C sort >"$logs/listed"
    local wanted listed filter=()
    wanted=$(wc -l <"$logs/wanted")
    listed=$(wc -l <"$logs/listed")
    # The shorter of the two filters: the tests wanted, or those not.
    if ((wanted < listed)); then
      local unwanted
      unwanted=$(LC_ALL=C comm -23 "$logs/listed" "$logs/wanted" | paste -sd: -)
      if ((${#unwanted} < $(paste -sd: "$logs/wanted" | wc -c))); then
        filter=("--gtest_filter=-$unwanted")
      else
        filter=("--gtest_filter=$(paste -sd: "$logs/wanted")")
      fi
    fi
    local shard shards=() count=$((wanted < jobs ? wanted : jobs))
    rm -f "$logs"/shard-*
    for ((shard = 0; shard < count; ++shard)); do
      GTEST_TOTAL_SHARDS=$count GTEST_SHARD_INDEX=$shard "${command[@]}" "${filter[@]}" --gtest_brief=1 \
        >"$logs/shard-$shard" 2>&1 &
      shards+=($!)
    done
    local status=0
    for ((shard = 0; shard < count; ++shard)); do
      wait "${shards[shard]}" || status=1
    done
    cat "$logs"/shard-*
    local passed skipped
    passed=$(($(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\.$/\1/p' "$logs"/shard-* | paste -sd+ -)))
    skipped=$(($(sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\{0,1\}, listed below:$/\1/p' "$logs"/shard-* |
      paste -sd+ -) + 0))
    if ((status != 0)); then
      echo "run_in_shards: tests of $name failed" >&2
      failed=1
    elif ((passed + skipped != wanted)); then
      echo "run_in_shards: $passed of the $wanted tests of $name passed, $skipped skipped" >&2
      failed=1
    else
      local also=
      ((skipped == 0)) || also=" or skipped themselves ($skipped)"
      local plural=s
      ((count > 1)) || plural=
      echo "run_in_shards: all $wanted tests of $name passed$also, in $count shard$plural"
    fi
  done < <(sed 's/\t[^\t]*$//' "$logs/selected" | awk '!seen[$0]++')
  rm -rf "$logs"
  return "$failed"
}

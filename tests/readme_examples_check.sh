#!/usr/bin/env bash
# The README's programs are the files in examples/, and print what the README
# says they print.
#   readme_examples_check.sh same SOURCE_DIR
#     every ```cpp block of README.md whose first line is
#     "// examples/NAME.cpp ..." is that file, and so is the block that shows
#     "$ cat examples/NAME.cpp"; every ```cpp block names a file, and every
#     file is shown.
#   readme_examples_check.sh run SOURCE_DIR NAME [--windows] COMMAND...
#     COMMAND (an emulator and its options may come first) prints what the
#     README says examples/NAME.cpp prints: for a ```cpp block, the text of
#     the "prints `...`" that follows it (none: nothing), with status 0; for
#     the "$ cat" block, the line after the build command, on standard
#     error, as a failed check (SIGABRT; with --windows: CR LF and status 3).
set -euo pipefail
mode=$1
source_dir=$2
shift 2
readme=$source_dir/README.md
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  printf 'readme_examples_check: %s\n' "$*" >&2
  exit 1
}

# The blocks, each into a file named for the example it shows: its source in
# NAME.cpp, what it prints in NAME.prints (for the "$ cat" block, the line
# after the build command in NAME.stderr).
awk -v dir="$work" '
  function finish() { if (out) close(out); out = "" }
  /^ *```cpp$/ { cpp = 1; first = 1; indent = index($0, "`") - 1; next }
  cpp && /^ *```$/ { cpp = 0; finish(); name_after = name; name = ""; next }
  cpp {
    line = substr($0, indent + 1)
    if (first) {
      first = 0
      if (match(line, /^\/\/ examples\/[a-z_0-9]+\.cpp/) == 0) { print "unnamed" > (dir "/unnamed"); name = "" }
      else { name = substr(line, 13, RLENGTH - 16); out = dir "/" name ".cpp"; print name >> (dir "/names") }
    }
    if (out) print line > out
    next
  }
  name_after != "" && /^```/ { name_after = "" }
  name_after != "" && /^#/ { name_after = "" }
  name_after != "" && /^prints `/ {
    text = $0; sub(/^prints `/, "", text); sub(/`.*/, "", text)
    print text > (dir "/" name_after ".prints"); close(dir "/" name_after ".prints"); name_after = ""
  }
  /^\$ cat examples\/[a-z_0-9]+\.cpp$/ {
    shown = substr($0, 16, length($0) - 19); out = dir "/" shown ".cpp"; print shown >> (dir "/names"); next
  }
  shown != "" && /^\$ / { finish(); built = shown; shown = ""; next }
  shown != "" { print > out; next }
  built != "" { print > (dir "/" built ".stderr"); close(dir "/" built ".stderr"); built = "" }
' "$readme"

case $mode in
  same)
    [[ ! -e $work/unnamed ]] ||
      fail "README.md has a C++ block whose first line names no file (// examples/NAME.cpp)"
    [[ -s $work/names ]] || fail "README.md shows no examples"
    problems=0
    while read -r name; do
      if ! diff -u "$source_dir/examples/$name.cpp" "$work/$name.cpp" >"$work/diff"; then
        printf 'readme_examples_check: README.md shows examples/%s.cpp otherwise:\n' "$name"
        cat "$work/diff"
        problems=$((problems + 1))
      fi
    done <"$work/names"
    for file in "$source_dir"/examples/*.cpp; do
      name=$(basename "$file" .cpp)
      grep -qxF "$name" "$work/names" ||
        { echo "readme_examples_check: README.md does not show examples/$name.cpp"; problems=$((problems + 1)); }
    done
    ((problems == 0)) || exit 1
    echo "README.md shows the $(wc -l <"$work/names") programs of examples/ as they are"
    ;;
  run)
    name=$1
    shift
    windows=false
    if [[ $1 == --windows ]]; then
      windows=true
      shift
    fi
    [[ -e $work/$name.cpp ]] || fail "README.md does not show examples/$name.cpp"
    status=0
    # In a subshell whose standard error is dropped: bash's own "Aborted" is
    # not the program's.
    ("$@" </dev/null >"$work/out" 2>"$work/err" || exit $?) 2>/dev/null || status=$?
    # qemu-user adds a line of its own when the program aborts.
    sed -i '/^qemu: uncaught target signal/d' "$work/err"
    if [[ -e $work/$name.stderr ]]; then
      expected_status=134 ending=
      if $windows; then expected_status=3 ending=$'\r'; fi
      printf '%s%s\n' "$(cat "$work/$name.stderr")" "$ending" >"$work/expected"
      if [[ $status -ne $expected_status || -s $work/out ]] || ! cmp -s "$work/expected" "$work/err"; then
        fail "examples/$name.cpp: README.md shows"$'\n'"$(cat "$work/expected")"$'\n'"it printed (status $status)"$'\n'"$(cat "$work/err" "$work/out")"
      fi
      echo "examples/$name.cpp fails its check as README.md shows"
    else
      printed=
      [[ -e $work/$name.prints ]] && printed=$(cat "$work/$name.prints")
      actual=$(tr -d '\r' <"$work/out")
      [[ $status -eq 0 && $actual == "$printed" && ! -s $work/err ]] ||
        fail "examples/$name.cpp: README.md says it prints"$'\n'"$printed"$'\n'"it printed (status $status)"$'\n'"$actual"$'\n'"$(cat "$work/err")"
      echo "examples/$name.cpp prints what README.md says: ${printed:-nothing}"
    fi
    ;;
  *) fail "no mode $mode (same, run)" ;;
esac

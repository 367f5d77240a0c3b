#!/usr/bin/env bash
# The README's trace and picture are the program's: every ```text block of
# README.md that starts with "$ search_trace ..." must be what that command
# prints (standard output, then the toolkit's message; a line "..." stands
# for lines left out), and the picture that the README says
# "This picture is `search_trace --svg FILE ...`" must be FILE byte for byte.
# Usage: trace_readme_check.sh SOURCE_DIR COMMAND [ARGUMENT...], where
# COMMAND and its arguments may be an emulator, its options and then
# search_trace.
set -euo pipefail
source_dir=$1
shift
readme=$source_dir/README.md
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
problems=0
complain() {
  printf 'trace_readme_check: %s\n' "$*"
  problems=$((problems + 1))
}

# The blocks, each into a file of its own: its command line first.
awk -v dir="$work" '
  /^```text$/ { inside = 1; first = 1; next }
  inside && /^```$/ { inside = 0; if (file) close(file); file = ""; next }
  inside && first { first = 0; if ($0 ~ /^\$ search_trace /) file = sprintf("%s/block%d", dir, ++n) }
  inside && file { print > file }' "$readme"
blocks=("$work"/block*)
[[ -e ${blocks[0]} ]] || { echo "trace_readme_check: README.md has no block starting with \$ search_trace"; exit 1; }

for block in "${blocks[@]}"; do
  command=$(head -n 1 "$block")
  eval "arguments=(${command#\$ search_trace })"
  # In a subshell whose standard error is dropped: bash's own "Aborted"
  # for a failed check is not the command's.
  ("$@" "${arguments[@]}" </dev/null >"$work/printed" 2>&1 || true) 2>/dev/null
  # Windows writes the toolkit's message with CR LF; qemu-user adds a line of
  # its own when the program aborts.
  tr -d '\r' <"$work/printed" | sed -e '/^qemu: uncaught target signal/d' >"$work/output"
  tail -n +2 "$block" >"$work/shown"
  # Each part between "..." lines must come in order; the first at the top
  # unless the block opens with "...", the last at the end unless it ends
  # with one.
  if ! awk '
      FNR == NR { out[++lines] = $0; next }
      { shown[++count] = $0 }
      END {
        pos = 1; k = 1
        while (k <= count) {
          if (shown[k] == "...") { free = 1; k++; continue }
          end = k; while (end <= count && shown[end] != "...") end++
          len = end - k; found = 0
          for (start = pos; start + len - 1 <= lines; start++) {
            if (!free && start != pos) break
            same = 1
            for (j = 0; j < len; j++) if (out[start + j] != shown[k + j]) { same = 0; break }
            if (same) { found = 1; break }
          }
          if (!found && !free) {
            for (j = 0; j < len && out[pos + j] == shown[k + j]; j++) {}
            printf "  the block shows:  %s\n  the command prints: %s\n", shown[k + j], out[pos + j]
            exit 1
          }
          if (!found) { printf "  not in the output, in order: %s\n", shown[k]; exit 1 }
          pos = start + len; k = end; free = 0
        }
        if (shown[count] != "..." && pos != lines + 1) {
          printf "  the output goes on after the block: %s\n", out[pos]; exit 1
        }
      }' "$work/output" "$work/shown"; then
    complain "README.md's block for '$command' is not what the command prints:"
    sed 's/^/  | /' "$work/output" | head -n 40
  fi
done

# The picture: "This picture is `search_trace --svg FILE ARGUMENTS`".
picture_command=$(grep -o 'picture is `search_trace --svg [^`]*' "$readme" | head -n 1 || true)
picture_command=${picture_command#picture is \`}
if [[ -z $picture_command ]]; then
  complain "README.md names no picture made by 'search_trace --svg FILE ...'"
else
  eval "words=(${picture_command#search_trace })"
  file=${words[1]}
  [[ -f $source_dir/$file ]] || complain "README.md shows $file, which is not there"
  if "$@" --svg "$work/picture.svg" "${words[@]:2}" </dev/null; then
    cmp -s "$work/picture.svg" "$source_dir/$file" ||
      complain "$file is not what '$picture_command' draws now; run it from the source directory" \
        "(build/dev/search_trace ${words[*]}) and commit the picture"
  else
    complain "'$picture_command' failed"
  fi
fi
((problems == 0)) || exit 1
echo "trace_readme_check: the README's trace blocks and $file are the program's"

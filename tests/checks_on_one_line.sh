#!/usr/bin/env bash
# Every check is written on one line, so that the line a failed check reports
# is the same under every compiler.  Usage: checks_on_one_line.sh FILE...
set -euo pipefail
awk '
  /^[[:space:]]*(#|\/\/)/ { next }
  /PELVARIN_CHECK(_AS|_FOR)?\(/ {
    ++checks
    line = $0
    opened = gsub(/\(/, "(", line)
    closed = gsub(/\)/, ")", line)
    if (opened != closed) { print FILENAME ":" FNR ": check continues on the next line"; ++bad }
  }
  END {
    if (checks == 0) { print "no checks found"; exit 1 }
    if (bad > 0) exit 1
    print checks " checks, each on one line"
  }
' "$@"

#!/usr/bin/env bash
# The version the header states is the one that README.md and CHANGELOG.md
# state: the README's opening, its FetchContent tag and its Debian package's
# file name, and the changelog's latest entry.
# Usage: version_check.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
version=$(sed -n 's/^#define PELVARIN_VERSION_\(MAJOR\|MINOR\|PATCH\) \([0-9]*\)$/\2/p' \
  "$source_dir/Include/PelvarinM" | paste -sd. -)
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "version_check: no version in the header"; exit 1; }
readme=$source_dir/README.md
problems=0
complain() {
  echo "version_check: $*"
  problems=$((problems + 1))
}
grep -qF "This is Pelvarin $version;" "$readme" || complain "README.md does not say \"This is Pelvarin $version;\""
grep -qxF "  GIT_TAG v$version" "$readme" || complain "README.md's FetchContent recipe does not fetch v$version"
debs=$(grep -o 'libpelvarin-dev_[^ ]*_all\.deb' "$readme" | sort -u)
[[ $debs == "libpelvarin-dev_${version}_all.deb" ]] ||
  complain "README.md names the Debian package"$'\n'"$debs"$'\n'"instead of libpelvarin-dev_${version}_all.deb"
latest=$(sed -n 's/^## \([0-9][^ ]*\).*/\1/p' "$source_dir/CHANGELOG.md" | head -n 1)
[[ $latest == "$version" ]] || complain "CHANGELOG.md's latest entry is ${latest:-missing}, not $version"
((problems == 0)) || exit 1
echo "README.md and CHANGELOG.md state version $version, the header's"

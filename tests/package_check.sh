#!/usr/bin/env bash
# Proves the packages: in a copy of the tree, installs the project with the
# README's command (cmake --workflow --preset install, with HOME in a
# temporary directory), checks what was installed, moves the prefix (an
# installed package must not depend on where it was built or installed),
# then builds and runs tests/consumer against it with find_package and with
# pkg-config, once more with the source tree through add_subdirectory, and
# once through the README's FetchContent recipe, from a git repository made
# of the copy.  CTest runs it as package_consumers.  Without pkg-config or
# git the parts that need them are left out, and it ends with status 77
# (skipped), saying which.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/pelvarin-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT
jobs="$(nproc 2>/dev/null || echo 2)"
left_out=()

step() { printf '== %s\n' "$*"; }
fail() {
  printf 'package_check: %s\n' "$*" >&2
  exit 1
}

# What the consumer prints, worked out by hand from its fixed input, then the
# header's version, which must be the one the installed package reports.
expected_output="$(cat "$repo/tests/consumer/prints")
version: "

# run_consumer PROGRAM_OR_BUILD_DIR: runs the consumer and compares its
# output.
run_consumer() {
  local output program=$1
  [[ -d $program ]] && program=$program/consumer
  output="$("$program")" || fail "the consumer $program failed"
  [[ "$output" == "$expected_output$package_version" ]] ||
    fail "the consumer in $1 printed:"$'\n'"$output"
  printf '%s\n' "$output"
}

# no_project_flags BUILD_DIR: the consumer's compile command carries none of
# the project's own warning options.
no_project_flags() {
  local command
  command="$(grep '"command"' "$1/compile_commands.json" | grep 'main\.cpp')" ||
    fail "no compile command for main.cpp in $1"
  if grep -Eq -- '-W(all|extra|pedantic|shadow|conversion|error)|-ffp-contract|-fmacro-prefix-map' <<<"$command"; then
    fail "project flags reached the consumer: $command"
  fi
}

step "copy the tree, and install it with the README's command"
# Everything but the builds, as a fetch of the repository would bring it.
mkdir "$work/origin" "$work/home"
tar -C "$repo" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/origin" -xf -
(cd "$work/origin" && HOME=$work/home cmake --workflow --preset install)
mv "$work/home/.local" "$work/staged"

step "check the installed files"
installed="$(cd "$work/staged" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)"
wanted='bin/search_tester
bin/search_trace
include/PelvarinM
share/cmake/Pelvarin/PelvarinConfig.cmake
share/cmake/Pelvarin/PelvarinConfigVersion.cmake
share/cmake/Pelvarin/PelvarinTargets.cmake
share/doc/Pelvarin/LICENSE
share/pkgconfig/pelvarin.pc'
[[ "$installed" == "$wanted" ]] ||
  fail "installed files differ from the expected list:"$'\n'"$installed"
printf '%s\n' "$installed"
cmp "$repo/Include/PelvarinM" "$work/staged/include/PelvarinM" ||
  fail "the installed header differs from Include/PelvarinM"
"$work/staged/bin/search_tester" 5 >/dev/null ||
  fail "the installed search_tester does not run"
"$work/staged/bin/search_trace" 5 >/dev/null ||
  fail "the installed search_trace does not run"

package="$work/staged/share/cmake/Pelvarin"
grep -q 'add_library(Pelvarin::Pelvarin INTERFACE IMPORTED)' "$package/PelvarinTargets.cmake" ||
  fail "PelvarinTargets.cmake does not define Pelvarin::Pelvarin"
if grep -Eq 'pelvarin_warnings|search_tester_parts|search_trace_parts|-W' "$package/PelvarinTargets.cmake"; then
  fail "PelvarinTargets.cmake exports build-only targets or flags"
fi
if grep -Fq -e "$repo" -e "$work" "$package"/*.cmake "$work/staged/share/pkgconfig/pelvarin.pc"; then
  fail "the package files hold absolute paths of the build"
fi
cmp "$repo/LICENSE" "$work/staged/share/doc/Pelvarin/LICENSE" || fail "the installed LICENSE differs"

# The version file, asked for 1.0 by a build for another pointer size.
cat >"$work/other_architecture.cmake" <<'EOF'
cmake_minimum_required(VERSION 3.25)
set(PACKAGE_FIND_VERSION 1.0)
set(PACKAGE_FIND_VERSION_MAJOR 1)
set(CMAKE_SIZEOF_VOID_P 2)
include("${version_file}")
if(NOT PACKAGE_VERSION_COMPATIBLE OR PACKAGE_VERSION_UNSUITABLE)
  message(FATAL_ERROR "refused: ${PACKAGE_VERSION}")
endif()
EOF
cmake -Dversion_file="$package/PelvarinConfigVersion.cmake" -P "$work/other_architecture.cmake" ||
  fail "the version file ties the package to one architecture"

package_version="$(sed -n 's/^set(PACKAGE_VERSION "\([0-9.]*\)")$/\1/p' "$package/PelvarinConfigVersion.cmake")"
[[ $package_version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] ||
  fail "no version in PelvarinConfigVersion.cmake"
echo "the package reports version $package_version"

step "move the prefix"
mv "$work/staged" "$work/prefix"

step "consumer through find_package"
consumer_args=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
# Only the moved prefix may provide the package, not a registry entry.
find_args=(-DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
cmake -S "$repo/tests/consumer" -B "$work/found" "${consumer_args[@]}" "${find_args[@]}"
grep -qx "Pelvarin_DIR:PATH=$work/prefix/share/cmake/Pelvarin" "$work/found/CMakeCache.txt" ||
  fail "find_package did not take the package from the moved prefix"
cmake --build "$work/found" -j "$jobs"
no_project_flags "$work/found"
run_consumer "$work/found"

step "consumer through pkg-config"
if command -v pkg-config >/dev/null; then
  pc_version="$(PKG_CONFIG_PATH="$work/prefix/share/pkgconfig" pkg-config --modversion pelvarin)"
  [[ $pc_version == "$package_version" ]] || fail "pkg-config reports version $pc_version"
  read -r -a cflags < <(PKG_CONFIG_PATH="$work/prefix/share/pkgconfig" pkg-config --cflags pelvarin)
  echo "pkg-config --cflags pelvarin: ${cflags[*]}"
  "${CXX:-c++}" -std=c++17 "${cflags[@]}" "$repo/tests/consumer/main.cpp" -o "$work/pc-consumer"
  run_consumer "$work/pc-consumer"
else
  left_out+=("the consumer through pkg-config (Debian: apt-get install pkgconf)")
fi

step "find_package refuses another major version, even an older one"
if cmake -S "$repo/tests/consumer" -B "$work/found-0" "${consumer_args[@]}" \
  "${find_args[@]}" -DPELVARIN_WANTED_VERSION=0.9 >"$work/found-0.log" 2>&1; then
  fail "find_package(Pelvarin 0.9) accepted version 1"
fi
grep -q 'Pelvarin/PelvarinConfig.cmake, version: 1\.' "$work/found-0.log" ||
  fail "find_package(Pelvarin 0.9) failed for another reason:"$'\n'"$(cat "$work/found-0.log")"
echo "find_package(Pelvarin 0.9) refused version 1"

step "consumer through add_subdirectory"
cmake -S "$repo/tests/consumer" -B "$work/added" "${consumer_args[@]}" \
  -DPELVARIN_SOURCE_DIR="$repo"
for option in PELVARIN_BUILD_COMMAND PELVARIN_BUILD_TESTS PELVARIN_BUILD_BENCHMARKS PELVARIN_BUILD_FUZZERS PELVARIN_INSTALL; do
  grep -qx "$option:BOOL=OFF" "$work/added/CMakeCache.txt" ||
    fail "$option is not OFF when the project is not the top-level one"
done
cmake --build "$work/added" -j "$jobs"
no_project_flags "$work/added"
[[ ! -e "$work/added/pelvarin/search_tester" ]] ||
  fail "add_subdirectory built the command, which the consumer does not use"
run_consumer "$work/added"

step "consumer through add_subdirectory, with failed checks calling its handler"
cmake -S "$repo/tests/consumer" -B "$work/handled" "${consumer_args[@]}" \
  -DPELVARIN_SOURCE_DIR="$repo" -DPELVARIN_VIOLATION_HANDLER=ON
cmake --build "$work/handled" -j "$jobs"
handled_output="$expected_output$package_version
handled: has_2i: sorted(array)"
expected_output=$handled_output package_version="" run_consumer "$work/handled"

step "pkg-config with failed checks calling the program's handler"
if command -v pkg-config >/dev/null; then
  cmake -S "$repo" -B "$work/handler-build" -DPELVARIN_VIOLATION_HANDLER=ON -DPELVARIN_BUILD_COMMAND=OFF \
    -DPELVARIN_BUILD_TESTS=OFF -DPELVARIN_BUILD_BENCHMARKS=OFF
  cmake --install "$work/handler-build" --prefix "$work/handler-prefix"
  read -r -a cflags < <(PKG_CONFIG_PATH="$work/handler-prefix/share/pkgconfig" pkg-config --cflags pelvarin)
  echo "pkg-config --cflags pelvarin: ${cflags[*]}"
  "${CXX:-c++}" -std=c++17 "${cflags[@]}" "$repo/tests/consumer/main.cpp" -o "$work/pc-handled"
  expected_output=$handled_output package_version="" run_consumer "$work/pc-handled"
else
  left_out+=("the handler through pkg-config")
fi

step "consumer through the README's FetchContent recipe, from a local repository"
if command -v git >/dev/null; then
  # The copy as a repository with the release's tag; the recipe as the README
  # writes it, with this repository's address.
  git_here=(git -C "$work/origin" -c user.name=Pelvarin -c user.email=pelvarin@localhost -c commit.gpgsign=false
    -c core.hooksPath=/dev/null)
  HOME=$work/home GIT_CONFIG_NOSYSTEM=1 "${git_here[@]}" -c init.defaultBranch=main init -q
  HOME=$work/home GIT_CONFIG_NOSYSTEM=1 "${git_here[@]}" add -A
  HOME=$work/home GIT_CONFIG_NOSYSTEM=1 "${git_here[@]}" commit -qm "the tree as it is"
  HOME=$work/home GIT_CONFIG_NOSYSTEM=1 "${git_here[@]}" tag "v$package_version"
  recipe="$(awk '/^```cmake$/ { inside = 1; block = ""; next }
    inside && /^```$/ { inside = 0; if (block ~ /FetchContent_Declare/) { printf "%s", block; exit } next }
    inside { block = block $0 "\n" }' "$repo/README.md")"
  [[ $recipe == *'GIT_REPOSITORY <address of the repository>'* ]] ||
    fail "README.md has no FetchContent recipe with GIT_REPOSITORY <address of the repository>"
  mkdir "$work/fetching"
  cp "$repo/tests/consumer/main.cpp" "$work/fetching/"
  {
    echo 'cmake_minimum_required(VERSION 3.25)'
    echo 'project(FetchingConsumer LANGUAGES CXX)'
    echo 'add_executable(app main.cpp)'
    printf '%s\n' "${recipe//<address of the repository>/file://$work/origin}"
  } >"$work/fetching/CMakeLists.txt"
  HOME=$work/home GIT_CONFIG_NOSYSTEM=1 cmake -S "$work/fetching" -B "$work/fetched" "${consumer_args[@]}"
  cmake --build "$work/fetched" -j "$jobs"
  no_project_flags "$work/fetched"
  run_consumer "$work/fetched/app"
else
  left_out+=("the consumer through FetchContent (Debian: apt-get install git)")
fi

if ((${#left_out[@]} > 0)); then
  printf 'package_check: left out, and so skipped: %s\n' "${left_out[@]}"
  exit 77
fi
step "package check passed"

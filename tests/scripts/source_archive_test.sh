#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The parking-experiment authors
#
# SPDX-License-Identifier: MIT

# The licence check as it runs from a downloaded source archive: no repository, and build
# folders beside the sources. The archive is made as a release would be (git archive), or,
# where the sources are themselves an archive, copied without their build folders.
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree="$scratch/parking-experiment-1.0.0"
mkdir "$tree"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source_dir" archive --format=tar HEAD | tar -xf - -C "$tree"
else
  (cd "$source_dir" && tar --exclude=./build -cf - .) | tar -xf - -C "$tree"
fi
[ ! -e "$tree/.git" ] || { echo "FAIL: the archive holds a repository"; exit 1; }

# What a build leaves: files that state no licence, as CMake and the compiler write them.
mkdir -p "$tree/build/ci/bin" "$tree/build/web" "$tree/.cache/clangd"
echo "CMAKE_BUILD_TYPE:STRING=RelWithDebInfo" >"$tree/build/ci/CMakeCache.txt"
printf '\x7fELF\x02\x01\x01' >"$tree/build/ci/bin/parking-experiment"
echo "<!doctype html><title>x</title>" >"$tree/build/web/parking-experiment.html"
echo "{}" >"$tree/.cache/clangd/index.json"
echo "[]" >"$tree/compile_commands.json"

failures=0
# The fixture is what it claims: reuse alone, with no repository, flags the build's files.
if reuse --root "$tree" lint --quiet >/dev/null 2>&1; then
  echo "FAIL: reuse lint passes on the build folders; the test proves nothing"
  failures=$((failures + 1))
fi
if ! out=$(bash "$tree/scripts/lint_licences.sh" "$tree" 2>&1); then
  echo "FAIL: the licence check fails on a clean source archive:"
  echo "$out"
  failures=$((failures + 1))
fi
# And it still finds a source without a licence.
echo "int main() {}" >"$tree/src/unlicensed.cpp"
if bash "$tree/scripts/lint_licences.sh" "$tree" >/dev/null 2>&1; then
  echo "FAIL: the licence check passes a source file without a licence"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
echo "source archive: the licence check lints the sources only"

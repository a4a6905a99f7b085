#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The parking-experiment authors
#
# SPDX-License-Identifier: MIT

# Checks the .deb as Debian would: no run-time search path (RPATH or RUNPATH) and no .comment
# section in any installed program or library, the Wayland plugin recommended, lintian silent
# at every level including pedantic (its one override being documented in the package), and
# the installed programs answering from where the package puts them.
set -euo pipefail
deb=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/root"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

elves=0
while IFS= read -r -d '' file; do
  head -c 4 "$file" | grep -q $'\x7fELF' || continue
  elves=$((elves + 1))
  name=${file#"$scratch/root"}
  readelf -d "$file" | grep -Eq '\((RPATH|RUNPATH)\)' &&
    fail "$name has a run-time search path: $(readelf -d "$file" | grep -E 'RPATH|RUNPATH')"
  readelf -S -W "$file" | grep -q ' \.comment ' && fail "$name keeps its .comment section"
done < <(find "$scratch/root" -type f -print0)
[ "$elves" -eq 3 ] || fail "expected the two programs and the sound module, found $elves ELF files"

dpkg-deb -f "$deb" Recommends | grep -qw qt6-wayland || fail "qt6-wayland is not recommended"

# Lintian prints one line per tag it finds; the warning about running as root is its own.
tags=$(lintian -EvIL +pedantic "$deb" 2>&1 | grep -E '^[EWIPX]: ' || true)
[ -z "$tags" ] || fail "lintian:
$tags"

for program in parking-experiment parking-theory; do
  "$scratch/root/usr/bin/$program" --help >/dev/null || fail "the installed $program does not start"
done

[ "$failures" -eq 0 ] || exit 1
echo "package: $elves ELF files without search paths or .comment, lintian clean"

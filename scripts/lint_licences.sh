#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The parking-experiment authors
#
# SPDX-License-Identifier: MIT

# Checks that every source file states its copyright and licence (reuse lint). In a clone, git
# says which files are sources. From a downloaded archive there is no repository, and reuse
# would lint the build folders too; there the sources are copied without what .gitignore
# leaves out, and the copy is linted.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

lint() {
  reuse --root "$1" lint --quiet || { reuse --root "$1" lint | sed -n '/^# MISSING/,/^# SUMMARY/p'; exit 1; }
}

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  lint .
  exit 0
fi

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
# The patterns of .gitignore, here as tar's: folders and files anywhere below the top.
tar --exclude=./build --exclude=./.cache --exclude=compile_commands.json --exclude='*.user' \
    --exclude='*.swp' -cf - . | tar -xf - -C "$copy"
lint "$copy"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The parking-experiment authors
#
# SPDX-License-Identifier: MIT

# Runs scripts/setup.sh against stand-ins for dpkg-query and apt-get and checks what each of
# its lists would install: `run` what building and starting the desktop program takes and
# nothing of the tests' hundreds of megabytes, `test` all of it; with everything present, it
# installs nothing.
set -euo pipefail
setup=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir "$scratch/bin"
# dpkg-query says installed exactly for the packages listed in $INSTALLED.
cat >"$scratch/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
package=${!#}
grep -qxF "$package" "$INSTALLED" && echo -n 'install ok installed'
exit 0
STUB
# apt-get and sudo record what they were asked and pass it on.
cat >"$scratch/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "$*" >>"$APT_LOG"
STUB
cat >"$scratch/bin/sudo" <<'STUB'
#!/usr/bin/env bash
exec "$@"
STUB
chmod +x "$scratch/bin/"*
export PATH="$scratch/bin:$PATH" INSTALLED="$scratch/installed" APT_LOG="$scratch/apt.log"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The packages that one call of setup.sh asks apt-get to install, one a line, sorted.
asked_for() {
  : >"$APT_LOG"
  bash "$setup" "$@" >/dev/null
  grep '^install ' "$APT_LOG" | tr ' ' '\n' | grep -v '^-\|^install$' | sort -u || true
}

: >"$INSTALLED"
run=$(asked_for run)
test=$(asked_for test)
default=$(asked_for)

# What building and starting the desktop program cannot do without.
for p in build-essential cmake ninja-build qt6-base-dev qt6-multimedia-dev \
         qt6-qpa-plugins fonts-ipafont-gothic qt6-translations-l10n; do
  grep -qxF "$p" <<<"$run" || fail "setup.sh run does not install $p"
done
# What only the tests, the benchmarks and the browser edition use.
for p in emscripten chromium chromium-driver firefox-esr python3-selenium fonts-noto-cjk \
         xvfb reuse lintian pulseaudio; do
  grep -qxF "$p" <<<"$run" && fail "setup.sh run installs $p, which only the tests need"
  grep -qxF "$p" <<<"$test" || fail "setup.sh test does not install $p"
done
# The tests build and start the program too.
extra=$(comm -23 <(echo "$run") <(echo "$test"))
[ -z "$extra" ] || fail "setup.sh test leaves out what run installs: $extra"
[ "$default" = "$test" ] || fail "setup.sh without an argument is not setup.sh test"

# Everything already there: apt-get is not even asked to update.
echo "$test" >"$INSTALLED"
: >"$APT_LOG"
bash "$setup" test >/dev/null
[ ! -s "$APT_LOG" ] || fail "with every package present setup.sh still ran apt-get: $(cat "$APT_LOG")"

# A word it does not know is refused, not taken for a list.
if bash "$setup" everything >/dev/null 2>&1; then fail "setup.sh everything was accepted"; fi

[ "$failures" -eq 0 ] || exit 1
echo "run: $(echo $run | wc -w) packages, test: $(echo $test | wc -w) packages"

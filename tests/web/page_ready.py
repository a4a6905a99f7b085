# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""When the page's program runs its window: the window in the page as built is marked busy
until then, and the first Activate has written the move counters; the page's faces are in.

The page as built already shows the counters' "0", so a counter read alone does not tell the
program's window from the one in the file: a click before the program runs is only kept for
later, and a script that replaces one of the program's entries is undone when the program
registers its own."""

import time

# A fresh experiment, run by the program.
BUILT = ("const l = document.querySelector('[data-control=Label11]');"
         "return !!l && l.textContent === '0' && !l.closest('[aria-busy]')"
         " && document.fonts.status === 'loaded'")
# After a reload or Back: the program runs its window, whatever the counters read.
RUNNING = ("const l = document.querySelector('[data-control=Label11]');"
           "return !!l && l.textContent !== '' && !l.closest('[aria-busy]')"
           " && document.fonts.status === 'loaded'")


def wait_for(test, probe, what, timeout=10.0, pause=0.05):
    """Asks probe() until it gives a true value, and gives that back; the test fails when it
    has not after `timeout` seconds (it is asked once more at the end)."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            test.fail(f"timed out waiting for {what}")
        time.sleep(pause)

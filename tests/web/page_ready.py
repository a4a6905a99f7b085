# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""When the page's program runs its window: the window in the page as built is marked busy
until then, and the first Activate has written the move counters; the page's faces are in."""

BUILT = ("const l = document.querySelector('[data-control=Label11]');"
         "return !!l && l.textContent === '0' && !l.closest('[aria-busy]')"
         " && document.fonts.status === 'loaded'")

# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""Writes the one-file page: the template with the program's script, the two font subsets,
the font's licence and the shell's own texts put inside it. Nothing in the result refers to
another file.

The page carries its own Content-Security-Policy: every script and style element it holds is
allowed by its hash, computed here once the page is complete, and nothing else may run or be
loaded. Element styles written by the program (each control's place) stay allowed, since the
window goes in as one piece of markup.

usage: assemble_page.py TEMPLATE SCRIPT REGULAR.woff2 BOLD.woff2 LICENCE.txt [SHELL_TEXTS.json] OUTPUT
                        [--markup MARKER=FILE ...]

SHELL_TEXTS.json maps markers of the template to texts the page shows without its program.
--markup puts the markup in FILE in place of MARKER, as it stands (the main window, written
by the program's own window table).
"""

import base64
import hashlib
import html
import json
import os
import re
import sys

CSP_MARKER = "@CONTENT_SECURITY_POLICY@"
CAPTION_MARKER = "@CAPTION_PLACEMENT@"
CAPTION_PLACEMENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "caption_placement.js")

# data: is where the page's own fonts, icon and WebAssembly live (the runtime reads its
# embedded module through fetch); 'wasm-unsafe-eval' compiles that module and nothing else.
# 'self' names the folder a served copy comes from (its manifest, icons and offline worker);
# from file:// it matches nothing.
POLICY = [
    "default-src 'none'",
    "script-src {scripts} 'wasm-unsafe-eval'",
    # Browsers that know neither of the next two fall back to this line.
    "style-src 'unsafe-inline'",
    "style-src-elem {styles}",
    "style-src-attr 'unsafe-inline'",
    "font-src data:",
    "img-src 'self' data:",
    "connect-src data:",
    "manifest-src 'self'",
    # A worker is the folder's offline copy or one a page makes from its own script.
    "worker-src 'self' blob:",
    "base-uri 'none'",
    "form-action 'none'",
]


def element_hashes(page, tag):
    """The CSP source expressions of the inline elements `tag` in the page, in order."""
    hashes = []
    for body in re.findall(rf"<{tag}(?:\s[^>]*)?>(.*?)</{tag}>", page, flags=re.S):
        digest = hashlib.sha256(body.encode("utf-8")).digest()
        hashes.append("'sha256-" + base64.b64encode(digest).decode("ascii") + "'")
    return hashes


def with_policy(page):
    """The page with its policy written into the marker of its head."""
    if page.count(CSP_MARKER) < 1 or page.find(CSP_MARKER) > page.find("<script"):
        sys.exit(f'assemble_page: <meta http-equiv="Content-Security-Policy" content="{CSP_MARKER}">'
                 " must come before the first script")
    # A script from a file would need its address allowed, which the policy does not do.
    if re.search(r"<script\s[^>]*\bsrc\s*=", page):
        sys.exit("assemble_page: every script is to be inside the page")
    policy = "; ".join(POLICY).format(scripts=" ".join(element_hashes(page, "script")),
                                      styles=" ".join(element_hashes(page, "style")))
    return page.replace(CSP_MARKER, policy, 1)


def assemble(template_text, program, regular, bold, licence, shell_texts=None, head="", body="",
             markup=None):
    """The page's text: the template with its markers filled, `head` put at the end of its
    head and `body` at the end of its body."""
    if "</script" in program.lower():
        sys.exit("assemble_page: the script would end its own element")

    def encoded(path):
        with open(path, "rb") as f:
            return base64.b64encode(f.read()).decode("ascii")

    with open(licence, encoding="utf-8") as f:
        licence_text = html.escape(f.read())

    texts = {}
    if shell_texts:
        with open(shell_texts, encoding="utf-8") as f:
            texts = {marker: html.escape(text) for marker, text in json.load(f).items()}

    page = template_text
    markup = dict(markup or {})
    if "@WINDOW@" in page:
        markup.setdefault("@WINDOW@", "")  # the program then builds the window itself
    if CAPTION_MARKER in page:
        # The shell's caption placement, kept in a file of its own so that it can be tested
        # on its own.
        with open(CAPTION_PLACEMENT, encoding="utf-8") as f:
            markup.setdefault(CAPTION_MARKER, f.read())
    for closing, extra in (("</head>", head), ("</body>", body)):
        if page.count(closing) != 1:
            sys.exit(f"assemble_page: {closing} must occur once in the template")
        page = page.replace(closing, extra + closing)
    parts = {
        "@FONT_REGULAR@": encoded(regular),
        "@FONT_BOLD@": encoded(bold),
        "@FONT_LICENCE@": licence_text,
        **texts,
        **markup,
        "@SCRIPT@": program,
    }
    for marker in list(parts) + [CSP_MARKER]:
        if page.count(marker) != 1:
            sys.exit(f"assemble_page: {marker} must occur once in the template")
    # The script goes in last so that nothing inside it is taken for a marker.
    for marker, text in parts.items():
        if marker != "@SCRIPT@":
            page = page.replace(marker, text)
    before, after = page.split("@SCRIPT@")
    return with_policy(before + program + after)


def main(*args):
    args = list(args)
    markup = {}
    while "--markup" in args:
        at = args.index("--markup")
        marker, path = args[at + 1].split("=", 1)
        with open(path, encoding="utf-8") as f:
            markup[marker] = f.read()
        del args[at:at + 2]
    if len(args) not in (6, 7):
        sys.exit(__doc__)
    template, script, regular, bold, licence, *rest = args
    shell_texts, output = rest if len(rest) == 2 else (None, rest[0])
    with open(template, encoding="utf-8") as f:
        template_text = f.read()
    with open(script, encoding="utf-8") as f:
        program = f.read()
    page = assemble(template_text, program, regular, bold, licence, shell_texts, markup=markup)
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main(*sys.argv[1:])

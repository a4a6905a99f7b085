# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""Writes the one-file page: the template with the program's script, the two font subsets,
the font's licence and the shell's own texts put inside it. Nothing in the result refers to
another file.

The page carries its own Content-Security-Policy: every script and style element it holds is
allowed by its hash, computed here once the page is complete, and nothing else may run or be
loaded. Element styles written by the program (each control's place) stay allowed, since the
window goes in as one piece of markup.

usage: assemble_page.py [--companion=COMPANION.html] [--qr-encoder=QRCODE.js]
                        TEMPLATE SCRIPT REGULAR.woff2 BOLD.woff2 LICENCE.txt [SHELL_TEXTS.json] OUTPUT
                        [--markup MARKER=FILE ...]

SHELL_TEXTS.json maps markers of the template to texts the page's shell shows itself (each
marker may occur more than once). --markup puts the markup in FILE in place of MARKER, as it
stands (the main window, written by the program's own window table). COMPANION.html goes in
compressed (gzip, then base64) at the marker @COMPANION_PAGE@, so that the page can open the
companion from itself wherever it is; QRCODE.js, the QR code encoder (without its comment lines
but its opening licence notice), at the marker @QR_ENCODER@ inside a script element, followed
by address_code.js, which draws an address with it.
"""

import gzip

import base64
import hashlib
import html
import json
import os
import re
import sys

from page_in_ascii import page_in_ascii

CSP_MARKER = "@CONTENT_SECURITY_POLICY@"
CAPTION_MARKER = "@CAPTION_PLACEMENT@"
CAPTION_PLACEMENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "caption_placement.js")

# What draws an address as a QR code, after the encoder in the same script.
ADDRESS_CODE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "address_code.js")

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


# A script element of data, read by the page's own scripts and never run, its text the
# marker of a JSON text: quicker for the browser to read than the same text as markup.
DATA_BLOCK = re.compile(r'<script type="application/json" id="[^"]*">(@[A-Z_]+@)</script>')


def data_block_text(marker, text):
    """The JSON `text` as a data block holds it: checked, and with every "<" escaped, which
    alone could end its element or open a comment in it."""
    try:
        json.loads(text)
    except ValueError as error:
        sys.exit(f"assemble_page: {marker} is not JSON: {error}")
    return text.replace("<", "\\u003c")


def element_hashes(page, tag):
    """The CSP source expressions of the inline elements `tag` in the page, in order (data
    blocks, which never run, left out)."""
    hashes = []
    for attributes, body in re.findall(rf"<{tag}(\s[^>]*)?>(.*?)</{tag}>", page, flags=re.S):
        if 'type="application/json"' in attributes:
            continue
        digest = hashlib.sha256(body.encode("utf-8")).digest()
        hashes.append("'sha256-" + base64.b64encode(digest).decode("ascii") + "'")
    return hashes


def with_policy(page, inside=""):
    """The page with its policy written into the marker of its head. A page opened from
    inside it (`inside`, the companion) takes this policy on beside its own, so its scripts and
    styles are allowed here too."""
    if page.count(CSP_MARKER) < 1 or page.find(CSP_MARKER) > page.find("<script"):
        sys.exit(f'assemble_page: <meta http-equiv="Content-Security-Policy" content="{CSP_MARKER}">'
                 " must come before the first script")
    # A script from a file would need its address allowed, which the policy does not do.
    if re.search(r"<script\s[^>]*\bsrc\s*=", page):
        sys.exit("assemble_page: every script is to be inside the page")
    policy = "; ".join(POLICY).format(
        scripts=" ".join(element_hashes(page, "script") + element_hashes(inside, "script")),
        styles=" ".join(element_hashes(page, "style") + element_hashes(inside, "style")))
    return page.replace(CSP_MARKER, policy, 1)


def companion_inside(path):
    """The companion page as the experiment page carries it. Its own fonts stay out: they are
    most of what would not compress, and the copy shows in the Japanese font of the device
    (its font list names them). Its policy is written again for what is left."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r"@font-face\s*\{[^}]*\}\n?", "", text)
    # Nor its QR code encoder: a copy opened from the experiment page has no address to show.
    text = re.sub(r"<script[^>]*>\n(?:(?!</script>).)*?var addressCode = \{.*?</script>\n?", "", text,
                  flags=re.S)
    text, found = re.subn(r'(<meta http-equiv="Content-Security-Policy" content=")[^"]*"',
                          lambda m: m.group(1) + CSP_MARKER + '"', text, count=1)
    if not found:
        sys.exit("assemble_page: the companion page has no policy to write again")
    return with_policy(text)


MODULE = re.compile(r"(data:application/octet-stream;base64,)([A-Za-z0-9+/=]+)")


def without_comment_lines(script):
    """A script as the page carries it: its opening comment (the licence notice) kept whole,
    then without the lines that are only a comment or blank, and without indentation. A line
    of code keeps everything it has, a comment at its end too."""
    lines = script.split("\n")
    head = 0
    while head < len(lines) and lines[head].lstrip().startswith("//"):
        head += 1
    kept, in_comment = lines[:head], False
    for line in lines[head:]:
        text = line.strip()
        if in_comment:
            in_comment = not text.endswith("*/")
        elif text.startswith("/*"):
            in_comment = not text.endswith("*/")
        elif text and not text.startswith("//"):
            kept.append(text)
    return "\n".join(kept) + "\n"


def packed(text):
    """The companion page as the experiment page carries it: three pieces, each a length in ten
    decimal digits and its bytes (the page's text up to its WebAssembly module, the module
    itself, not in base64, which compresses much better, and the rest of the text), the whole
    gzip-compressed and written in base64, the same bytes on every build. The page puts the
    text back together exactly, the module in base64 again."""
    found = MODULE.search(text)
    if not found:
        sys.exit("assemble_page: the companion page holds no WebAssembly module")
    pieces = [text[:found.end(1)].encode("utf-8"), base64.b64decode(found.group(2)),
              text[found.end(2):].encode("utf-8")]
    data = b"".join(b"%010d" % len(piece) + piece for piece in pieces)
    return base64.b64encode(gzip.compress(data, compresslevel=9, mtime=0)).decode("ascii")


def assemble(template_text, program, regular, bold, licence, shell_texts=None, head="", body="",
             markup=None, companion=None, qr_encoder=None):
    """The page's text: the template with its markers filled, `head` put at the end of its
    head and `body` at the end of its body."""
    if "</script" in program.lower():
        sys.exit("assemble_page: the script would end its own element")
    inside = companion_inside(companion) if companion else ""
    encoder = ""
    if qr_encoder:
        with open(qr_encoder, encoding="utf-8") as f:
            encoder = without_comment_lines(f.read())
        with open(ADDRESS_CODE, encoding="utf-8") as f:
            encoder += "\n" + f.read()
        if "</script" in encoder.lower():
            sys.exit("assemble_page: the QR code encoder would end its own element")

    def encoded(path):
        with open(path, "rb") as f:
            return base64.b64encode(f.read()).decode("ascii")

    with open(licence, encoding="utf-8") as f:
        licence_text = html.escape(f.read())

    texts = {}
    if shell_texts:
        with open(shell_texts, encoding="utf-8") as f:
            texts = json.load(f)
    # A text is markup, unless its marker is all a JSON data block holds.
    in_data_blocks = set(DATA_BLOCK.findall(template_text))
    for marker in in_data_blocks:
        if template_text.count(marker) != 1:
            sys.exit(f"assemble_page: {marker} holds a data block and can stand nowhere else")
    texts = {marker: data_block_text(marker, text) if marker in in_data_blocks else html.escape(text)
             for marker, text in texts.items()}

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
    # A page built without them leaves their places empty.
    if not companion:
        page = page.replace("@COMPANION_PAGE@", "")
    if not qr_encoder:
        page = page.replace("@QR_ENCODER@", "")
    for marker in texts:
        if marker not in page:
            sys.exit(f"assemble_page: {marker} is not in the template")
    page = re.sub("|".join(re.escape(m) for m in texts) or "(?!)", lambda m: texts[m.group(0)], page)
    parts = {
        "@FONT_REGULAR@": encoded(regular),
        "@FONT_BOLD@": encoded(bold),
        "@FONT_LICENCE@": licence_text,
        **({"@COMPANION_PAGE@": packed(inside)} if inside else {}),
        **markup,
        "@SCRIPT@": program,
    }
    if qr_encoder:
        parts["@QR_ENCODER@"] = encoder
    for marker in list(parts) + [CSP_MARKER]:
        if page.count(marker) != 1:
            sys.exit(f"assemble_page: {marker} must occur once in the template")
    # The scripts go in last, in one pass, so that nothing inside them is taken for a marker.
    scripts = {m: parts.pop(m) for m in ("@QR_ENCODER@", "@SCRIPT@") if m in parts}
    for marker, text in parts.items():
        page = page.replace(marker, text)
    pieces = re.split("(" + "|".join(re.escape(m) for m in scripts) + ")", page)
    page = "".join(scripts.get(piece, piece) for piece in pieces)
    # In ASCII before the policy's hashes are taken of what the browser will read.
    return with_policy(page_in_ascii(page), inside)


def main(*args, companion=None, qr_encoder=None):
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
    page = assemble(template_text, program, regular, bold, licence, shell_texts, markup=markup,
                    companion=companion, qr_encoder=qr_encoder)
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    options = {}
    arguments = []
    for argument in sys.argv[1:]:
        name, _, value = argument.partition("=")
        if name in ("--companion", "--qr-encoder") and value:
            options[name[2:].replace("-", "_")] = value
        else:
            arguments.append(argument)
    main(*arguments, **options)

// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// Where a label's caption line lies, as the desktop paints it: the baseline the face's ascent
// below the contents' top, moved just enough to keep the caption's ink inside the contents; a
// caption wider than its label shrinks to fit, its line then at the label's top. The ink can
// only be measured by the browser that draws it (its hinting rounds each glyph's box), so the
// page's shell places every caption: the window's as soon as the page's faces are in, before
// the window is first painted, and each one the program sets after that.

// The rule, in plain arithmetic (rows of the label, 0 at its top). The baseline row is the
// first row below the ink that stands on it; ink `above` rows high reaches up to row
// baseline - above, ink `below` rows deep down to row baseline + below - 1.
const captionLine = {
  // The line metrics of the page's embedded face: the desktop Gothic's, 1802 and 401 of 2048
  // units, each rounded to whole pixels as the desktop rounds them.
  ascent: (pixels) => Math.round(pixels * 1802 / 2048),
  descent: (pixels) => Math.round(pixels * 401 / 2048),

  // How far (down positive) the baseline lies from where the ascent alone puts it, in a label
  // `height` rows high with a border of `frame` rows (0 or 1) on each side.
  shift(height, frame, ascent, ink) {
    const top = frame;
    const bottom = height - 1 - frame; // the contents' last row
    const normal = top + ascent;
    // Up until the lowest ink lies on the last row, then down until the highest lies on the
    // first: a caption too tall for both keeps its top.
    let baseline = Math.min(normal, bottom - (ink.below - 1));
    baseline = Math.max(baseline, top + ink.above);
    return baseline - normal;
  },

  // The CSS line height that moves a line of normal height at `pixels` by `shift`: half the
  // leading lies above the line's ascent.
  lineHeight(pixels, shift) {
    return shift === 0 ? "normal" : this.ascent(pixels) + this.descent(pixels) + 2 * shift + "px";
  },

  // The font size at which a caption fits in `room` pixels: its own where it fits, else scaled
  // by the ratio and then down a pixel at a time, as glyph widths do not scale exactly.
  // `widthAt(pixels)` is the caption's width in whole pixels at that size.
  fittingPixels(pixels, room, widthAt) {
    const wanted = widthAt(pixels);
    if (wanted <= room) return pixels;
    let fitting = Math.max(1, Math.floor(pixels * room / wanted));
    while (fitting > 1 && widthAt(fitting) > room) --fitting;
    return fitting;
  },
};

// The measuring, on a canvas, in the faces the window is drawn in.
const captionPlacer = {
  ready: false, // the page's own faces are in: a fallback face's ink says nothing
  context: null,
  font: "",
  families: "",
  glyphs: new Map(), // ink by font and glyph

  measure(font, text) {
    if (!this.context) this.context = document.createElement("canvas").getContext("2d");
    // Setting the font parses it anew, which costs more than the measuring.
    if (font !== this.font) this.context.font = this.font = font;
    return this.context.measureText(text);
  },

  // The union of the caption's glyphs' ink, measured once per glyph and font.
  inkOf(font, caption) {
    const ink = { above: 0, below: 0 };
    for (const glyph of caption) {
      const key = font + "\n" + glyph;
      let box = this.glyphs.get(key);
      if (!box) {
        const metrics = this.measure(font, glyph);
        box = { above: Math.ceil(metrics.actualBoundingBoxAscent),
                below: Math.ceil(metrics.actualBoundingBoxDescent) };
        this.glyphs.set(key, box);
      }
      ink.above = Math.max(ink.above, box.above);
      ink.below = Math.max(ink.below, box.below);
    }
    return ink;
  },

  // The caption's width: its ink counts as well as its advance, as a bold glyph may reach past
  // its advance.
  widthOf(font, caption) {
    const metrics = this.measure(font, caption);
    return Math.ceil(Math.max(metrics.width, metrics.actualBoundingBoxLeft + metrics.actualBoundingBoxRight));
  },

  // A length of the label's style as designed: written as the design's pixels times the
  // shell's factor for the window's lengths (--box) or for a text's (--text), as
  // "calc(12px*var(--text))".
  designed(length) {
    return parseFloat(length.startsWith("calc(") ? length.slice(5) : length);
  },

  // A label as the page holds it: its box, border and font in its own style, its caption the
  // text before the blank caption's unseen name. Worked out as designed, on a canvas, which
  // no minimum font size or text zoom enlarges: the line and the size scale with the factors.
  place(label) {
    if (label.designPixels === undefined) label.designPixels = this.designed(label.style.fontSize);
    const pixels = label.designPixels;
    const first = label.firstChild;
    const caption = first && first.nodeType === Node.TEXT_NODE ? first.data : "";
    let fitting = pixels, shift = 0;
    if (this.ready && caption) {
      const frame = label.classList.contains("border") ? 1 : 0;
      const fontAt = (size) => (label.style.fontWeight === "700" ? "700 " : "") + size + "px " + this.families;
      fitting = captionLine.fittingPixels(pixels, this.designed(label.style.width) - 2 * frame,
                                          (size) => this.widthOf(fontAt(size), caption));
      if (fitting === pixels)
        shift = captionLine.shift(this.designed(label.style.height), frame, captionLine.ascent(pixels),
                                  this.inkOf(fontAt(pixels), caption));
    }
    label.style.fontSize = `calc(${fitting}px*var(--text))`;
    const line = captionLine.lineHeight(pixels, shift);
    label.style.lineHeight = line === "normal" ? line : `calc(${line}*var(--text))`;
  },

  // The page's faces are in (or will not come): every caption of the window is placed, and the
  // captions, kept out of sight until now, are shown in the same task, so that no frame shows
  // one where it does not stay.
  facesIn(form) {
    this.ready = true;
    this.families = getComputedStyle(form).fontFamily;
    this.glyphs.clear();
    this.font = "";
    for (const label of form.querySelectorAll(".label")) this.place(label);
    document.documentElement.classList.remove("placing-captions");
  },

  start(form) {
    const faces = document.fonts
      ? Promise.all([document.fonts.load("16px 'Page Gothic'"), document.fonts.load("700 16px 'Page Gothic'")])
      : Promise.resolve();
    const placed = () => this.facesIn(form);
    return faces.then(placed, placed); // settled once the captions are placed and shown
  },
};

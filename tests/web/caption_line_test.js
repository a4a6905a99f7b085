// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// Where the page puts a label's caption: the desktop's baseline, moved just enough to keep the
// caption's ink inside the label; a caption wider than its label shrinks to fit. Rows count
// from the label's top, 0 first. Run under node with the shell's own file.
//
// usage: node caption_line_test.js CAPTION_PLACEMENT.js

"use strict";
const fs = require("fs");
const vm = require("vm");

const source = fs.readFileSync(process.argv[2], "utf8");
const captionLine = vm.runInNewContext(source + "\n;captionLine", {});

let failures = 0;
function check(name, actual, expected) {
  if (actual !== expected) {
    console.log(`FAIL ${name}: ${actual} instead of ${expected}`);
    ++failures;
  } else {
    console.log(`PASS ${name}`);
  }
}

// [name, height, frame, ascent, above, below, shift, first ink row, last ink row]; the rows
// worked out by hand from the shift.
const baselines = [
  // 17 rows, no border: rows 0 to 16.
  ["ink within the label stays", 17, 0, 13, 11, 3, 0, 2, 15],
  ["ink on the last row at the ascent stays", 17, 0, 13, 11, 4, 0, 2, 16],
  ["ink one row past the last goes up to touch it", 17, 0, 14, 12, 4, -1, 1, 16],
  ["ink two rows past the last goes up two", 17, 0, 12, 9, 7, -2, 1, 16],
  ["ink above the first row goes down to touch it", 17, 0, 10, 12, 3, 2, 0, 14],
  ["ink too tall for the label keeps its top", 17, 0, 14, 15, 5, 1, 0, 19],
  // 33 rows with a border: the contents are rows 1 to 31.
  ["border: ink on the last row inside it stays", 33, 1, 24, 22, 7, 0, 3, 31],
  ["border: ink past it goes up to the row inside the border", 33, 1, 24, 22, 9, -2, 1, 31],
];
for (const [name, height, frame, ascent, above, below, shift, first, last] of baselines) {
  const moved = captionLine.shift(height, frame, ascent, { above, below });
  check(name + ": shift", moved, shift);
  const baseline = frame + ascent + moved;
  check(name + ": first ink row", baseline - above, first);
  check(name + ": last ink row", baseline + below - 1, last);
}

// The face's line metrics at a size: 1802 and 401 of 2048 units, rounded.
// [pixels, ascent, descent]: 16 × 1802 / 2048 = 14.08, 16 × 401 / 2048 = 3.13;
// 12: 10.56 and 2.35; 24: 21.12 and 4.70.
for (const [pixels, ascent, descent] of [[16, 14, 3], [12, 11, 2], [24, 21, 5]]) {
  check(`ascent at ${pixels} px`, captionLine.ascent(pixels), ascent);
  check(`descent at ${pixels} px`, captionLine.descent(pixels), descent);
}

// [pixels, shift, CSS line height]: ascent + descent + twice the shift.
for (const [pixels, shift, height] of [[16, 0, "normal"], [16, -1, "15px"], [16, 1, "19px"], [12, 2, "17px"]])
  check(`line height at ${pixels} px moved ${shift}`, captionLine.lineHeight(pixels, shift), height);

// [name, pixels, room, width at a size, fitting size]
const scaling = (pixels) => Math.ceil(pixels * 6.5); // a caption six and a half ems wide
const withMargin = (pixels) => pixels * 6 + 10; // ten pixels that do not scale
const fittings = [
  ["a caption narrower than its label keeps its size", 16, 120, scaling, 16],
  ["a caption as wide as its label keeps its size", 16, 104, scaling, 16],
  // 104 wanted in 90: 16 × 90 / 104 = 13.8, and 13 × 6.5 = 84.5 → 85 fits
  ["a wider caption is scaled by the ratio", 16, 90, scaling, 13],
  // 106 wanted in 80: 16 × 80 / 106 = 12.1, 12 gives 82, too wide; 11 gives 76
  ["a caption still too wide goes down a pixel", 16, 80, withMargin, 11],
  // 106 wanted in 15: 16 × 15 / 106 = 2.3, 2 gives 22, too wide; 1 gives 16, and no smaller
  ["down a pixel at a time to one at the least", 16, 15, withMargin, 1],
  // 16 × 5 / 106 = 0.75: never below one pixel
  ["no room at all leaves one pixel", 16, 5, withMargin, 1],
];
for (const [name, pixels, room, widthAt, fitting] of fittings)
  check(name, captionLine.fittingPixels(pixels, room, widthAt), fitting);

process.exit(failures ? 1 : 0);

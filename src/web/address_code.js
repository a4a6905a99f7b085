// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
// An address as a QR code on a canvas, with qrcode-generator's encoder just before this in the
// same script: one canvas pixel a module, the four modules of quiet zone around it, for the
// page to enlarge without smoothing. Error correction level M, which a camera reads from across
// a classroom.
var addressCode = {
  draw(canvas, text) {
    const code = qrcode(0, "M");
    code.addData(text, "Byte");
    code.make();
    const quiet = 4, count = code.getModuleCount(), size = count + 2 * quiet;
    canvas.width = size;
    canvas.height = size;
    const context = canvas.getContext("2d");
    context.fillStyle = "#fff";
    context.fillRect(0, 0, size, size);
    context.fillStyle = "#000";
    for (let row = 0; row < count; ++row)
      for (let column = 0; column < count; ++column)
        if (code.isDark(row, column)) context.fillRect(quiet + column, quiet + row, 1, 1);
  },
};

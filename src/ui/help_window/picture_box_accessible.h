// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

// Lets assistive technology read the help text of a PictureBox through the text interface
// (line by line, word by word), not only as its description. Safe to call more than once.
void usePictureBoxTextInterface();

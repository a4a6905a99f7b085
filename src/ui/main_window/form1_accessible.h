// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

// Makes assistive technology read the main window's controls in reading order (the shared
// form1ReadingOrder) rather than in the order they are stacked, which runs backwards through
// the last two bands of the roll record. Safe to call more than once.
void useForm1ReadingOrder();

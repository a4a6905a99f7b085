// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

// Ends the caption of both windows, after an ideographic space.
inline constexpr char attribution[] = "駐車場実験プロジェクト";

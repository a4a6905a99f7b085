// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace theory {

// Text pasted from a Japanese chat or sheet, with the forms an input method types brought to
// their ASCII ones: full-width digits to 0-9, the commas 、 and ， to ',', the colon ： to ':',
// the semicolon ； to ';', and the ideographic and no-break spaces to ' '. Everything else is
// kept as it is, so a message can quote it.
std::string asciiDigitsAndCommas(std::string_view utf8);

} // namespace theory

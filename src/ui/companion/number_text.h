// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// How the companion writes its numbers, the same in every view and either front end.
namespace companion {

std::string fixed2(double x);                      // "15.54"
std::string moves(double x);                       // "15.54 回"
std::string movesRange(double least, double most); // "0.25 ～ 0.50 回", one figure when they agree
std::string percent2(double probability);          // "60.18 %"
// A small chance keeps four decimals; none at all is a plain "0 %".
std::string percent4(double probability);
std::string grouped(std::int64_t n); // "10,000"

} // namespace companion

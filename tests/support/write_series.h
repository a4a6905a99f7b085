// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// Expected lists of property writes, built as a reader of the handler would list them.

// The writes of one loop of like steps, e.g. series("car(%).Visible=0", 1, 12).
inline std::vector<std::string> series(const std::string& pattern, int from, int to) {
    std::vector<std::string> out;
    const auto at = pattern.find('%');
    for (int i = from; i <= to; ++i)
        out.push_back(pattern.substr(0, at) + std::to_string(i) + pattern.substr(at + 1));
    return out;
}

inline std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

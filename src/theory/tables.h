// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/exact.h"
#include "theory/monte_carlo.h"
#include "theory/replay.h"

#include <string>
#include <string_view>
#include <vector>

// The results as tables: for machines (CSV, every number with 17 significant digits so it
// reads back exactly) and for people (Japanese headings, percentages, aligned columns).
namespace theory {

struct Table {
    std::string title; // shown above a readable table only
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

Table distributionsCsv(const ExactResults& results);
Table comparisonsCsv(const ExactResults& results);
Table replayCsv(const std::vector<ReplayRow>& rows);
Table simulationCsv(const SimulationResult& result);

Table distributionsReadable(const ExactResults& results);
Table comparisonsReadable(const ExactResults& results);
Table replayReadable(const std::vector<ReplayRow>& rows);
Table simulationReadable(const SimulationResult& result, std::uint64_t seed);

// Below this many simulated classes the readable table says how far to trust its interval.
inline constexpr std::int64_t fewClasses = 30;
inline constexpr std::string_view fewClassesNote =
    "クラスが 30 より少ないので、95 % 信頼区間はおよその目安です。クラスもサイコロをふる回数も"
    "少ないほど、本当の平均が区間に入る割合は 95 % より低くなります（2 クラスなら、10 回で "
    "69～84 %、40 回で 87～93 % ほど）。";

std::string csvText(const Table& table);
std::string readableText(const Table& table);

// 17 significant digits, the shortest form that always reads back to the same double.
std::string exactNumber(double value);
// Columns a text takes in a terminal: two for East Asian wide characters.
int displayWidth(std::string_view utf8);

} // namespace theory

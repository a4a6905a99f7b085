// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/class_groups.h"
#include "theory/exact.h"
#include "theory/monte_carlo.h"
#include "theory/replay.h"
#include "theory/tables.h"

#include <string>
#include <vector>

// The CSV file a window saves, the same for the desktop and the page:
//
//   rolls,seed             the settings the tables come from; the seed empty when
//   40,1                   nothing was simulated
//
//   policy,moves,probability             then, each after a blank line, the tables exactly
//   …                                    as `parking-theory --csv` prints them: the
//   policy,fixed_more,equal,free_more    distributions, the comparison, the replay (if a
//   …                                    record was given), the simulation (if one ran),
//                                        and the groups of the class (if any were given)
//
//   theory::savedTablesCsv({&exact, &replayRows, &simulated, &pasted.groups});
namespace theory {

struct SavedTables {
    const ExactResults* exact = nullptr;               // required
    const std::vector<ReplayRow>* replay = nullptr;    // nothing or empty: no record
    const SimulationResult* simulation = nullptr;      // nothing or cancelled: not simulated
    const std::vector<GroupResult>* groups = nullptr;  // nothing or empty: no groups
};

Table settingsCsv(int rolls, const SimulationResult* simulation);
std::string savedTablesCsv(const SavedTables& saved);

} // namespace theory

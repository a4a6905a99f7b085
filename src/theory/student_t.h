// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace theory {

// The factor of the 95 % interval of a mean from n experiments: the 97.5 % point of
// Student's t with n - 1 degrees of freedom (12.71 for two experiments, 2.26 for ten, 1.96
// for very many), so that the interval holds for a handful of classes too.
double studentT975(std::int64_t degreesOfFreedom);

} // namespace theory

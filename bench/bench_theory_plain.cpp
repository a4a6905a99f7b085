// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// Compiled with the library's second copy, where its namespace is renamed.
#include "bench_theory_plain.h"

#include "theory/exact.h"

double plainKernelsExactResults(int rolls, int threads) {
    return theory::exactResults(rolls, threads).comparison(theory::LaneRule::Best).fixedMore;
}

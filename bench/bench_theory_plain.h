// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

// All exact results of the second copy of the companion's arithmetic, the one built with
// plain row kernels (no AVX2 clone, no promise that rows never overlap). Returns the chance
// that fixed bays need more than the `best` rule, to check the work was done.
double plainKernelsExactResults(int rolls, int threads);

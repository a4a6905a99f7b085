// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/student_t.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace theory {

namespace {

// P(-t < T < t) for ν degrees of freedom as a function of θ = atan(t / √ν), in the closed
// form that whole ν allow (Abramowitz and Stegun 26.7.3 and 26.7.4).
double centralChance(double theta, std::int64_t nu) {
    const double s = std::sin(theta), c = std::cos(theta);
    if (nu % 2 == 0) {
        double term = 1.0, sum = 1.0; // 1 + 1/2 cos² + (1·3)/(2·4) cos⁴ + …
        for (std::int64_t k = 2; k <= nu - 2; k += 2) {
            term *= static_cast<double>(k - 1) / static_cast<double>(k) * c * c;
            sum += term;
        }
        return s * sum;
    }
    if (nu == 1)
        return 2.0 * theta / std::numbers::pi;
    double term = c, sum = c; // cos + 2/3 cos³ + (2·4)/(3·5) cos⁵ + …
    for (std::int64_t k = 3; k <= nu - 2; k += 2) {
        term *= static_cast<double>(k - 1) / static_cast<double>(k) * c * c;
        sum += term;
    }
    return 2.0 / std::numbers::pi * (theta + s * sum);
}

} // namespace

double studentT975(std::int64_t nu) {
    assert(nu >= 1);
    if (nu > 1000) {
        // Beyond a thousand degrees of freedom the expansion about the normal point (Cornish
        // and Fisher) is exact to far below what an interval shows.
        const double z = 1.959963984540054; // the normal's 97.5 % point
        const double z2 = z * z;
        const double n = static_cast<double>(nu);
        const double g1 = (z2 + 1) * z / 4;
        const double g2 = ((5 * z2 + 16) * z2 + 3) * z / 96;
        const double g3 = (((3 * z2 + 19) * z2 + 17) * z2 - 15) * z / 384;
        const double g4 = ((((79 * z2 + 776) * z2 + 1482) * z2 - 1920) * z2 - 945) * z / 92160;
        return z + g1 / n + g2 / (n * n) + g3 / (n * n * n) + g4 / (n * n * n * n);
    }
    // The chance grows with θ from 0 to 1 over [0, π/2): halve the interval to the last bit.
    double low = 0.0, high = std::numbers::pi / 2;
    for (int i = 0; i < 200 && high - low > 0.0; ++i) {
        const double middle = (low + high) / 2;
        if (middle == low || middle == high)
            break;
        (centralChance(middle, nu) < 0.95 ? low : high) = middle;
    }
    return std::sqrt(static_cast<double>(nu)) * std::tan((low + high) / 2);
}

} // namespace theory

#pragma once

// Small helpers shared by the benchmarks: order statistics and the process's resident memory.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

// The p-th percentile (0 to 100), interpolated linearly between the closest ranks.
inline double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    const double rank = p / 100.0 * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    const double fraction = rank - static_cast<double>(below);
    return values[below] + (values[above] - values[below]) * fraction;
}

inline double median(std::vector<double> values) { return percentile(std::move(values), 50); }

inline double mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values)
        sum += v;
    return values.empty() ? std::nan("") : sum / static_cast<double>(values.size());
}

// Peak and current resident set size of this process, in KiB.
struct Residency {
    long peakKiB = -1; // VmHWM
    long nowKiB = -1;  // VmRSS
    long anonKiB = -1; // RssAnon: the process's own pages
    long fileKiB = -1; // RssFile: mapped files, shared with others
};

inline Residency residency() {
    Residency result;
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:")
            status >> result.peakKiB;
        else if (key == "VmRSS:")
            status >> result.nowKiB;
        else if (key == "RssAnon:")
            status >> result.anonKiB;
        else if (key == "RssFile:")
            status >> result.fileKiB;
        status.ignore(1 << 16, '\n');
    }
    return result;
}

} // namespace bench

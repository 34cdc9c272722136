// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Pairs a benchmark of our path with its plain reference; the shared main prints, after the usual
// table, one line per pair: time per call of each and how many times faster ours is.
namespace BenchRatio {
void pair(const std::string &ours, const std::string &reference);
}

#define DORVEL_BENCH_RATIO(ours, reference)                                                        \
    static const bool ours##_vs_##reference = [] {                                                 \
        BenchRatio::pair(#ours, #reference);                                                       \
        return true;                                                                               \
    }()

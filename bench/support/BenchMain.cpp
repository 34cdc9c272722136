// SPDX-License-Identifier: MIT
#include "BenchRatio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<std::string, std::string>> &pairs()
{
    static std::vector<std::pair<std::string, std::string>> p;
    return p;
}

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_ns[run.benchmark_name()] = run.GetAdjustedRealTime()
                    * (run.time_unit == benchmark::kNanosecond        ? 1.0
                           : run.time_unit == benchmark::kMicrosecond ? 1e3
                           : run.time_unit == benchmark::kMillisecond ? 1e6
                                                                      : 1e9);
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto &[ours, ref] : pairs()) {
            const auto a = m_ns.find(ours);
            const auto b = m_ns.find(ref);
            if (a == m_ns.end() || b == m_ns.end())
                continue;
            std::printf("ratio %-36s %12.1f ns/call   %-28s %12.1f ns/call   %.2fx faster\n",
                        ours.c_str(), a->second, ref.c_str(), b->second, b->second / a->second);
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> m_ns;
};

} // namespace

void BenchRatio::pair(const std::string &ours, const std::string &reference)
{
    pairs().emplace_back(ours, reference);
}

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

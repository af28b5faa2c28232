// A console reporter for benchmarks that time our kernel beside a peer's on the same operands:
// benchmarks named "<operation>/<library>" with the size as their argument, "ours" for ours.
// After the usual output it prints, for each operation and size, the medians of both, the median
// of the per-repetition ratios ours / peer (repetition i of ours against repetition i of the
// peer, which random interleaving runs at nearby times) and the growth exponent of each time
// between one size and the next, log(t2 / t1) / log(n2 / n1): 1 for linear, 2 for quadratic.
// Times are CPU times (a shared machine may take the core away for a while) in the benchmarks'
// unit, which these programs set to microseconds. Run without --benchmark_report_aggregates_only,
// which would keep the repetitions from the reporter: it shows the aggregates alone itself.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench_support {

class PeerRatioReporter : public benchmark::ConsoleReporter {
public:
    // Shows the aggregates alone where there are repetitions (the table below has the rest).
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate)
                shown.push_back(run);
        ConsoleReporter::ReportRuns(shown.empty() ? runs : shown);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string& name = run.run_name.function_name;
            const auto slash = name.find('/');
            if (slash == std::string::npos)
                continue;
            const std::string operation = name.substr(0, slash);
            const std::string library = name.substr(slash + 1);
            const double size = std::stod(run.run_name.args);
            auto& times = times_[operation][size][library];
            const auto index = static_cast<std::size_t>(std::max<int64_t>(run.repetition_index, 0));
            if (times.size() <= index)
                times.resize(index + 1, NAN);
            times[index] = run.GetAdjustedCPUTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [operation, sizes] : times_) {
            std::printf("\n%s: median time (%s), ours / peer (median of the repetitions' ratios), "
                        "growth exponent from the size before\n",
                        operation.c_str(), timeUnit());
            std::printf("%12s %14s %7s", "digits", "ours", "growth");
            std::vector<std::string> peers;
            for (const auto& [size, libraries] : sizes)
                for (const auto& [library, times] : libraries)
                    if (library != "ours" &&
                        std::find(peers.begin(), peers.end(), library) == peers.end())
                        peers.push_back(library);
            for (const std::string& peer : peers)
                std::printf(" %14s %7s %7s", peer.c_str(), "ratio", "growth");
            std::printf("\n");
            const std::map<std::string, std::vector<double>>* previous = nullptr;
            double previousSize = 0;
            for (const auto& [size, libraries] : sizes) {
                std::printf("%12.0f", size);
                const auto ours = libraries.find("ours");
                printTime(libraries, "ours", previous, size, previousSize);
                for (const std::string& peer : peers) {
                    printTime(libraries, peer, previous, size, previousSize, false);
                    const auto it = libraries.find(peer);
                    if (ours != libraries.end() && it != libraries.end())
                        std::printf(" %7.2f", medianRatio(ours->second, it->second));
                    else
                        std::printf(" %7s", "");
                    printGrowth(libraries, peer, previous, size, previousSize);
                }
                std::printf("\n");
                previous = &libraries;
                previousSize = size;
            }
        }
    }

private:
    using Libraries = std::map<std::string, std::vector<double>>;

    static const char* timeUnit() { return "µs"; }

    static double median(std::vector<double> values) {
        values.erase(
            std::remove_if(values.begin(), values.end(), [](double x) { return std::isnan(x); }),
            values.end());
        if (values.empty())
            return NAN;
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }

    static double medianRatio(const std::vector<double>& ours, const std::vector<double>& peer) {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < std::min(ours.size(), peer.size()); ++i)
            if (!std::isnan(ours[i]) && !std::isnan(peer[i]))
                ratios.push_back(ours[i] / peer[i]);
        return median(ratios);
    }

    static double medianOf(const Libraries& libraries, const std::string& library) {
        const auto it = libraries.find(library);
        return it == libraries.end() ? NAN : median(it->second);
    }

    static void printGrowth(const Libraries& libraries, const std::string& library,
                            const Libraries* previous, double size, double previousSize) {
        if (previous == nullptr) {
            std::printf(" %7s", "");
            return;
        }
        const double t = medianOf(libraries, library);
        const double t0 = medianOf(*previous, library);
        if (std::isnan(t) || std::isnan(t0))
            std::printf(" %7s", "");
        else
            std::printf(" %7.2f", std::log(t / t0) / std::log(size / previousSize));
    }

    static void printTime(const Libraries& libraries, const std::string& library,
                          const Libraries* previous, double size, double previousSize,
                          bool growth = true) {
        const double t = medianOf(libraries, library);
        if (std::isnan(t))
            std::printf(" %14s", "-");
        else
            std::printf(" %14.4g", t);
        if (growth)
            printGrowth(libraries, library, previous, size, previousSize);
    }

    // operation -> size -> library -> time of each repetition
    std::map<std::string, std::map<double, Libraries>> times_;
};

// Runs the registered benchmarks with the reporter: the main of such a benchmark program.
inline int runWithPeerRatios(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    PeerRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench_support

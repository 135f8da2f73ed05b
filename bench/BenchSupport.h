#pragma once
// What the benchmarks share: reading a source file, and a console reporter that prints, after the
// usual table, each benchmark's ratio to its baseline ("Open/window" against "Open/bare").
#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace benchsupport {

inline QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
    return QString::fromUtf8(f.readAll());
}

// The ratio by real and by CPU time (a save's real time is mostly the disk's syncs, which vary from
// run to run). With --benchmark_repetitions the median stands for a benchmark, else its one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(const std::string& subject, const std::string& baseline) {
        subject_.append(1, '/').append(subject);
        baseline_.append(1, '/').append(baseline);
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (median || (r.run_type == Run::RT_Iteration && !medians_.count(r.run_name.str())))
                times_[r.run_name.str()] = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime(),
                                            benchmark::GetTimeUnitString(r.time_unit)};
            if (median) medians_.insert(r.run_name.str());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [name, subject] : times_) {
            const auto slash = name.find(subject_);
            if (slash == std::string::npos) continue;
            const auto base = times_.find(name.substr(0, slash) + baseline_);
            if (base != times_.end() && base->second.real > 0 && base->second.cpu > 0)
                std::printf("%-10s %s%s = %.2f real, %.2f cpu; %s %.1f %s real\n",
                            name.substr(0, slash).c_str(), subject_.c_str() + 1, baseline_.c_str(),
                            subject.real / base->second.real, subject.cpu / base->second.cpu,
                            subject_.c_str() + 1, subject.real, subject.unit);
        }
    }

private:
    std::string subject_, baseline_;
    struct Times {
        double real, cpu;
        const char* unit;
    };
    std::map<std::string, Times> times_;
    std::set<std::string> medians_;
};

}  // namespace benchsupport

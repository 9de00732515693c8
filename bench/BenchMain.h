/*
 * Gathers pairs of benchmark names before main starts and compares them once the runs are over.
 * Each FARSHOT_BENCH_RATIO appends to one shared list during static initialisation; the reporter
 * that FARSHOT_BENCH_MAIN hands to the library stores a time per name as results arrive and
 * divides them in Finalize. A ratio over its target is only printed: main still returns 0.
 */
#pragma once
// A main for benchmark programs that also prints, for each registered pair,
// the ratio of the two medians measured in the same run, beside its target.
//
//   FARSHOT_BENCH_RATIO(BM_send, BM_virtual_call, 8.0);
//   FARSHOT_BENCH_MAIN();
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Ratio {
  std::string subject, baseline;
  double target;
};

// A function-local static, built on first use, so registrations from static initialisers find it
// ready whatever their order.
inline std::vector<Ratio>& ratios() {
  static std::vector<Ratio> r;
  return r;
}

inline bool add_ratio(const char* subject, const char* baseline, double target) {
  ratios().push_back({subject, baseline, target});
  return true;
}

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  MedianReporter() : ConsoleReporter(isatty(1) ? OO_Defaults : OO_None) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      std::string name = r.benchmark_name();
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      // Ratios name benchmarks without their arguments ("/iterations:3000").
      std::string base = name.substr(0, std::min(name.find("_median"), name.find('/')));
      // A median replaces what is stored; a plain run only fills an empty slot. Times are in each
      // benchmark's own unit, so both halves of a pair must share one.
      if (r.run_type == Run::RT_Aggregate || !medians_.count(base)) medians_[base] = r.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Ratio& q : ratios()) {
      auto a = medians_.find(q.subject), b = medians_.find(q.baseline);
      // A benchmark filtered out of the run has no entry, so its pair is skipped.
      if (a == medians_.end() || b == medians_.end() || b->second <= 0) continue;
      double ratio = a->second / b->second;
      std::printf("ratio %s / %s: %.2fx (target <= %.1fx) %s\n", q.subject.c_str(), q.baseline.c_str(), ratio, q.target,
                  ratio <= q.target ? "ok" : "OVER");
    }
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace bench

// Two steps, so that __LINE__ expands to its number before ## pastes it.
#define FARSHOT_BENCH_CAT_(a, b) a##b
#define FARSHOT_BENCH_CAT(a, b) FARSHOT_BENCH_CAT_(a, b)
#define FARSHOT_BENCH_RATIO(subject, baseline, target) \
  static const bool FARSHOT_BENCH_CAT(ratio_, __LINE__) = ::bench::add_ratio(#subject, #baseline, target)

#define FARSHOT_BENCH_MAIN()                        \
  int main(int argc, char** argv) {                 \
    ::benchmark::Initialize(&argc, argv);           \
    ::bench::MedianReporter reporter;               \
    ::benchmark::RunSpecifiedBenchmarks(&reporter); \
    ::benchmark::Shutdown();                        \
    return 0;                                       \
  }

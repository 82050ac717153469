#pragma once
// The end of every benchmark program's main, once its application object stands: runs the
// benchmarks the command line selects (Google Benchmark's own options).

#include <benchmark/benchmark.h>

inline int RunBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#pragma once
// How long work takes, for benchmarks that compare a target with a baseline measured beside it.
// On a shared machine the wall clock also counts the time other programs held the cores; the
// processor time of this process (all its threads) counts only what the work itself cost.

#include <chrono>
#include <ctime>

struct Cost {
    double wallSeconds = 0;
    double cpuSeconds = 0;

    Cost& operator+=(const Cost& other)
    {
        wallSeconds += other.wallSeconds;
        cpuSeconds += other.cpuSeconds;
        return *this;
    }
};

inline double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename Work>
Cost Measure(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            ProcessCpuSeconds() - cpuStart};
}

template <typename Work>
double WallSeconds(Work&& work)
{
    return Measure(work).wallSeconds;
}

#include "card/TasksTogether.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A decode holds no more than a few rows beside its picture, so memory does not limit the
// threads; four keep an opening card from starving the rest of the desktop.
constexpr unsigned kMostThreads = 4;
// How often a waiting caller hears how far the tasks are.
constexpr std::chrono::milliseconds kProgressInterval{40};

}  // namespace

void RunTasksTogether(size_t count, const std::function<void(size_t)>& task, const TasksProgress& progress)
{
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::condition_variable finished;
    size_t done = 0;
    const auto runSome = [&] {
        for (size_t i = next++; i < count; i = next++) {
            task(i);
            const std::lock_guard<std::mutex> guard(lock);
            ++done;
            finished.notify_all();
        }
    };
    const size_t threads = std::min<size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
    std::vector<std::jthread> workers;
    for (size_t t = progress ? 0 : 1; t < threads; ++t)
        workers.emplace_back(runSome);
    if (!progress) {
        runSome();
        return;
    }
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        const size_t now = done;
        guard.unlock();
        progress(now, count);
        guard.lock();
        if (now == count)
            break;
        if (done == now)
            finished.wait_for(guard, kProgressInterval);
    }
}

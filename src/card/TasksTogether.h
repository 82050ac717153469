#pragma once
// Work on the pictures of a card shared out on a few threads: an opened card's photos decode and
// take their edits together instead of each waiting for the one before.

#include <cstddef>
#include <functional>

// Told on the calling thread while the tasks run, at least every few tens of milliseconds: how
// many are done so far, and of how many.
using TasksProgress = std::function<void(size_t done, size_t total)>;

// task(0) ... task(count - 1), each once, on up to four threads; returns when all are done. With
// progress the calling thread only waits and tells it, so a window can keep drawing; without, it
// takes tasks too. The tasks must share nothing but what they only read.
void RunTasksTogether(size_t count, const std::function<void(size_t)>& task, const TasksProgress& progress = {});

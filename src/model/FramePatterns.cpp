/*
 * Holds the registered maker in an atomic pointer and passes fill requests on to it.
 */
#include "model/FramePatterns.h"

#include <atomic>

namespace {

std::atomic<FramePatternMaker> g_maker{nullptr};

}  // namespace

void SetFramePatternMaker(FramePatternMaker maker)
{
    g_maker.store(maker);
}

DibBlock FramePatternFill(int pattern, int32_t width, int32_t height, int32_t borderPixels)
{
    // Loaded once, so the pointer tested is the one called.
    const FramePatternMaker maker = g_maker.load();
    if (!maker || pattern == kNoFramePattern)
        return {};
    return maker(pattern, width, height, borderPixels);
}

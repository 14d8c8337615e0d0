#include "engine/scene/frame_timing.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/platform/window.h"

namespace qelt {
namespace {

using Millis = std::chrono::duration<double, std::milli>;

double median(std::vector<double>& values) {
    std::ranges::nth_element(values, values.begin() + std::ptrdiff_t(values.size() / 2));
    return values[values.size() / 2];
}

}  // namespace

std::unique_ptr<FrameTiming> FrameTiming::fromEnvironment(const Window& window) {
    static const bool wanted = std::getenv("QELT_FRAME_STATS") != nullptr;
    if (!wanted || !window.isOpen()) return nullptr;
    return std::make_unique<FrameTiming>(window.renderer());
}

FrameTiming::FrameTiming(const std::string& renderer) : _since(RealTime::now()) {
    fmt::print(stderr, "frames: drawn by {}\n", renderer);
}

void FrameTiming::frameShown(RealTime::time_point start, RealTime::time_point drawn, RealTime::time_point shown) {
    _busy.push_back(Millis(shown - start).count());
    _drawing.push_back(Millis(shown - drawn).count());
    if (shown - _since >= std::chrono::seconds(1)) print(shown);
}

void FrameTiming::print(RealTime::time_point now) {
    const double seconds = std::chrono::duration<double>(now - _since).count();
    const double longest = *std::ranges::max_element(_busy);
    fmt::print(stderr, "frames: {} in {:.3f} s, busy median {:.2f} ms, longest {:.2f} ms; drawing median {:.2f} ms\n",
               _busy.size(), seconds, median(_busy), longest, median(_drawing));
    _busy.clear();
    _drawing.clear();
    _since = now;
}

}  // namespace qelt

#include "engine/scene/frame_timing.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace qelt {
namespace {

using Millis = std::chrono::duration<double, std::milli>;

double percentile(std::vector<double>& values, int percent) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, values.size() * std::size_t(percent) / 100)];
}

}  // namespace

std::unique_ptr<FrameTiming> FrameTiming::fromEnvironment(const std::string& renderer) {
    if (!std::getenv("QELT_FRAME_STATS")) return nullptr;
    return std::make_unique<FrameTiming>(renderer);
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
    fmt::print(
        stderr,
        "frames: {} in {:.3f} s, busy median {:.2f} ms, 99th {:.2f} ms, longest {:.2f} ms; drawing median {:.2f} ms\n",
        _busy.size(), seconds, percentile(_busy, 50), percentile(_busy, 99), longest, percentile(_drawing, 50));
    _busy.clear();
    _drawing.clear();
    _since = now;
}

}  // namespace qelt

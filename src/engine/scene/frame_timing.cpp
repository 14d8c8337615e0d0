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

void FrameTiming::frameShown(const Moments& frame, const UploadTally& uploads) {
    const auto [start, polled, stepped, listed, drawn, shown, own] = frame;
    const double busy = Millis(shown - start).count();
    _busy.push_back(busy);
    _drawing.push_back(Millis(shown - drawn).count());
    _mostUploading = std::max(_mostUploading, uploads.uploadingMillis);
    _atOnce += uploads.atOnce;
    if (busy > kLongFrameMillis) {
        const auto span = [](auto from, auto to) { return Millis(to - from).count(); };
        fmt::print(stderr,
                   "long frame: {:.2f} ms, {:.2f} on its thread: input {:.2f}, update {:.2f}, batching {:.2f}, "
                   "pictures {:.2f}, drawing {:.2f}"
                   " (painting {:.2f}, uploads {:.2f} of {:.1f} MB in {}, {:.1f} MB made{})\n",
                   busy, own, span(start, polled), span(polled, stepped), span(stepped, listed), span(listed, drawn),
                   span(drawn, shown), uploads.paintingMillis, uploads.uploadingMillis,
                   double(uploads.bytes) / (1 << 20), uploads.textures, double(uploads.madeBytes) / (1 << 20),
                   uploads.textures == 0
                       ? ""
                       : fmt::format(", longest {:.2f} ms, {}", uploads.longestMillis, uploads.longest));
    }
    if (shown - _since >= std::chrono::seconds(1)) print(shown);
}

void FrameTiming::print(RealTime::time_point now) {
    const double seconds = std::chrono::duration<double>(now - _since).count();
    const double longest = *std::ranges::max_element(_busy);
    fmt::print(stderr,
               "frames: {} in {:.3f} s, busy median {:.2f} ms, longest {:.2f} ms; drawing median {:.2f} ms; uploads "
               "at most {:.2f} ms in a frame, {} in one piece\n",
               _busy.size(), seconds, median(_busy), longest, median(_drawing), _mostUploading, _atOnce);
    _busy.clear();
    _drawing.clear();
    _mostUploading = 0;
    _atOnce = 0;
    _since = now;
}

}  // namespace qelt

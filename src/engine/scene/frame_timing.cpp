/*
 * Measures how long frames keep the loop busy and prints the results on stderr. A caller marks the
 * moments of a frame in a `Moments` and hands it to `frameShown` with the frame's upload tally.
 * That turns the marks into differences, adds them to the running lists and totals, and reports a
 * long frame at once. After a second or more, `print` writes the summary and empties them for the
 * next period.
 */
#include "engine/scene/frame_timing.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/thread_clock.h"
#include "engine/platform/window.h"

namespace qelt {
namespace {

using Millis = std::chrono::duration<double, std::milli>;

// Needs at least one value, and reorders the caller's list. An even count gives the upper of the
// two middle values: {4, 1, 3, 2} is split at index 2 and gives 3.
double median(std::vector<double>& values) {
    std::ranges::nth_element(values, values.begin() + std::ptrdiff_t(values.size() / 2));
    return values[values.size() / 2];
}

}  // namespace

std::unique_ptr<FrameTiming> FrameTiming::fromEnvironment(const Window& window) {
    // Read once per process, so setting the variable later has no effect. Its presence counts,
    // whatever its value.
    static const bool wanted = std::getenv("QELT_FRAME_STATS") != nullptr;
    if (!wanted || !window.isOpen()) return nullptr;
    return std::make_unique<FrameTiming>(window.renderer());
}

FrameTiming::FrameTiming(const std::string& renderer) : _since(RealTime::now()) {
    fmt::print(stderr, "frames: drawn by {}\n", renderer);
}

void FrameTiming::Moments::mark(Moment moment, RealTime::time_point now) {
    at[moment] = now;
    own[moment] = threadMillis();
    process[moment] = processMillis();
}

void FrameTiming::frameShown(const Moments& frame, const UploadTally& uploads) {
    const auto wall = [&frame](Moment from, Moment to) { return Millis(frame.at[to] - frame.at[from]).count(); };
    const auto own = [&frame](Moment from, Moment to) { return frame.own[to] - frame.own[from]; };
    // Other threads' times add up, so this can exceed the wall time: 30 ms for the process less 8
    // on this thread leaves 22, even in a 16 ms frame.
    const auto others = [&](Moment from, Moment to) { return frame.process[to] - frame.process[from] - own(from, to); };
    const double busy = wall(Start, Shown);
    _busy.push_back(busy);
    _drawing.push_back(wall(Drawn, Shown));
    _mostUploading = std::max(_mostUploading, uploads.uploadingMillis);
    _atOnce += uploads.atOnce;
    _others += others(Start, Shown);
    if (busy > kLongFrameMillis) {
        const auto part = [&](Moment from, Moment to) {
            return fmt::format("{:.2f} ({:.2f})", wall(from, to), own(from, to));
        };
        fmt::print(
            stderr,
            "long frame: {:.2f} ms, {:.2f} on its thread: input {}, update {}, batching {}, pictures {}, "
            "drawing {:.2f} (painting {:.2f}, uploads {:.2f} of {:.1f} MB in {}, {:.1f} MB made{}); handing over "
            "{}, showing {}; {:.2f} on other threads\n",
            busy, own(Start, Shown), part(Start, Polled), part(Polled, Stepped), part(Stepped, Listed),
            part(Listed, Drawn), wall(Drawn, Shown), uploads.paintingMillis, uploads.uploadingMillis,
            double(uploads.bytes) / (1 << 20), uploads.textures, double(uploads.madeBytes) / (1 << 20),
            uploads.textures == 0 ? "" : fmt::format(", longest {:.2f} ms, {}", uploads.longestMillis, uploads.longest),
            part(Drawn, Painted), part(Painted, Shown), others(Start, Shown));
    }
    // Tested only when a frame is shown, so a period can outlast a second. `_busy` then holds at
    // least this frame, which the maximum, the medians and the division in `print` need.
    if (frame.at[Shown] - _since >= std::chrono::seconds(1)) print(frame.at[Shown]);
}

void FrameTiming::print(RealTime::time_point now) {
    const double seconds = std::chrono::duration<double>(now - _since).count();
    const double longest = *std::ranges::max_element(_busy);
    fmt::print(stderr,
               "frames: {} in {:.3f} s, busy median {:.2f} ms, longest {:.2f} ms; drawing median {:.2f} ms; uploads "
               "at most {:.2f} ms in a frame, {} in one piece; other threads {:.2f} ms a frame\n",
               _busy.size(), seconds, median(_busy), longest, median(_drawing), _mostUploading, _atOnce,
               _others / double(_busy.size()));
    _busy.clear();
    _drawing.clear();
    _mostUploading = 0;
    _atOnce = 0;
    _others = 0;
    _since = now;
}

}  // namespace qelt

// A developer's view of the real-time loop: with QELT_FRAME_STATS set, a line a second on stderr of how many frames
// were shown and how long each kept the loop busy. Players never see it.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace qelt {

class Window;

class FrameTiming {
public:
    using RealTime = std::chrono::steady_clock;

    // Null unless the variable is set, and until the window is open, since the first line names what draws in it.
    static std::unique_ptr<FrameTiming> fromEnvironment(const Window& window);

    explicit FrameTiming(const std::string& renderer);
    // `start` is when the frame began to poll, `drawn` when the draw list was ready, `shown` after presenting.
    void frameShown(RealTime::time_point start, RealTime::time_point drawn, RealTime::time_point shown);

private:
    void print(RealTime::time_point now);

    RealTime::time_point _since;
    std::vector<double> _busy;     // poll, step, batching and presenting, in milliseconds
    std::vector<double> _drawing;  // presenting alone
};

}  // namespace qelt

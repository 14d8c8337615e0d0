// A developer's view of the real-time loop: with QELT_FRAME_STATS set, a line a second on stderr of how many frames
// were shown and how long each kept the loop busy, and a line for each long frame of what it spent. Players never see
// it.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace qelt {

class Window;
struct UploadTally;

class FrameTiming {
public:
    using RealTime = std::chrono::steady_clock;

    // Null unless the variable is set, and until the window is open, since the first line names what draws in it.
    static std::unique_ptr<FrameTiming> fromEnvironment(const Window& window);

    // The moments that end each part of a frame, in order.
    enum Moment {
        Start,    // before polling for input
        Polled,   // and the input handled
        Stepped,  // the scene's update
        Listed,   // the draw list built
        Drawn,    // and its pictures decoded
        Painted,  // handed to the renderer
        Shown,    // after presenting, which waits for the renderer to finish
        kMoments
    };
    // Each on the wall clock and on the thread's own, which leaves out its waits for a core and for other threads.
    struct Moments {
        RealTime::time_point at[kMoments]{};
        double own[kMoments]{};      // milliseconds
        double process[kMoments]{};  // of all the process's threads: the driver's too, and the decoders'

        void mark(Moment moment, RealTime::time_point now);
    };

    // Frames that keep the loop busy longer are told of one by one.
    static constexpr double kLongFrameMillis = 20;

    explicit FrameTiming(const std::string& renderer);
    // `uploads` is what the frame uploaded, from its update to its presenting.
    void frameShown(const Moments& frame, const UploadTally& uploads);

private:
    void print(RealTime::time_point now);

    RealTime::time_point _since;
    std::vector<double> _busy;     // poll, step, batching and presenting, in milliseconds
    std::vector<double> _drawing;  // presenting alone
    double _mostUploading = 0;     // of one frame's uploads, painting aside
    double _others = 0;            // milliseconds on the process's other threads, within the frames
    int _atOnce = 0;               // textures that went up in one piece, larger than a part
};

}  // namespace qelt

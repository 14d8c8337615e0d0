// Stopwatches for `./check bench`. They print a figure beside its goal, and never fail on it.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>

#include "engine/base/thread_clock.h"
#include "engine/gfx/draw_list.h"
#include "framework/net_layer.h"
#include "framework/restart.h"
#include "game/world/world_map_layer.h"
#include "game/world/world_ui_layer.h"
#include "native/map/march_layer.h"
#include "protocol/pushes.h"
#include "state/dd.h"
#include "state/split.h"
#include "tools/driver/journey.h"

namespace qelt::drive {
namespace {

double millisOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void report(Step& step, const std::string& figure) {
    const std::string what = step.text();
    fmt::print("{:<44}{:<52}goal: {}\n", what, figure, step.text());
}

// The medians of the frames timed so far, in order.
std::vector<double>& frameMedians() {
    static std::vector<double> medians;
    return medians;
}

// Update and batching, while a finger circles over the map. The stand-in server's work is left out: it would run
// on another machine. Each frame is timed by the wall clock and by the thread's: on a busy machine a frame that waited
// for a core is slow by the first alone, so the second tells the frames that do more work.
void timeFrames(Rig& rig, Step& step) {
    constexpr int kFrames = 1200;
    constexpr float kRadius = 220, kTurnPerFrame = 0.03F;
    const Vec2 middle = director().screenSize().centre();
    std::vector<double> times, owns;
    std::vector<std::pair<double, int>> byFrame;
    std::size_t drawCalls = 0;
    double serverMillis = 0;
    director().handle(input::FingerDown{middle});
    for (int frame = 0; frame < kFrames; ++frame) {
        const float angle = float(frame) * kTurnPerFrame;
        const double serverBefore = rig.serverMillis(), serverOwnBefore = rig.serverThreadMillis();
        const double ownBefore = threadMillis();
        const double whole = millisOf([&] {
            director().handle(input::FingerMove{middle + Vec2{std::cos(angle), std::sin(angle)} * kRadius});
            rig.frame();
            drawCalls = std::max(drawCalls, director().buildDrawList().batches().size());
        });
        const double own = threadMillis() - ownBefore - (rig.serverThreadMillis() - serverOwnBefore);
        const double server = rig.serverMillis() - serverBefore;
        serverMillis += server;
        times.push_back(whole - server);
        owns.push_back(own);
        byFrame.emplace_back(own, frame);
    }
    director().handle(input::FingerUp{middle});
    std::ranges::sort(times);
    std::ranges::sort(owns);
    frameMedians().push_back(times[kFrames / 2]);
    report(step, fmt::format("median {:.2f} ms, 99th {:.2f} ms, {} draw calls", times[kFrames / 2],
                             times[kFrames * 99 / 100], drawCalls));
    fmt::print("{:<44}{:<52}\n", "",
               fmt::format("on the thread's clock: median {:.2f} ms, 99th {:.2f} ms", owns[kFrames / 2],
                           owns[kFrames * 99 / 100]));
    // Where in the second the slowest 1 % fall, by the thread's clock: frames that recur each second share a place.
    constexpr int kPerSecond = 60;
    std::ranges::sort(byFrame, std::greater{});
    std::map<int, int> places;
    for (int i = 0; i < kFrames / 100; ++i) ++places[byFrame[std::size_t(i)].second % kPerSecond];
    std::string where;
    for (const auto& [place, count] : places) where += fmt::format(" {}x{}", place, count);
    fmt::print("{:<44}its slowest 1 % at frames of the second (place x count):{}\n", "", where);
    fmt::print("{:<44}the stand-in server took {:.1f} ms a second besides\n", "", serverMillis * 60 / kFrames);
}

// Pushes of the unread mail counts, all queued before the pump runs.
void timePushes(Rig& rig, Step& step) {
    const auto count = step.number();
    for (Long number = 1; number <= count; ++number)
        rig.inject(Message(kUnreadReportsPush, dd.uid, number, 0, 0, 0).addZeros(5));
    report(step, fmt::format("{:.1f} ms", millisOf([&] { rig.wait(100); })));
}

// Until the world map knows of that many marches: the crowd's come by the server's pushes, as any others do.
void awaitMarches(Rig& rig, Step& step) {
    const auto count = std::size_t(step.number());
    const auto known = [] {
        const WorldUILayer* world = findWorld();
        const MarchLayer* marches = world ? world->map().findChild<MarchLayer>("marches") : nullptr;
        return marches ? marches->size() : 0;
    };
    if (!rig.waitUntil([&] { return known() >= count; })) throw Error("the map knows of {} marches", known());
}

// The last median over the one before.
void compareFrames(Step& step) {
    const std::vector<double>& medians = frameMedians();
    if (medians.size() < 2) throw Error("that needs two runs of time-frames");
    const double last = medians.back(), before = medians[medians.size() - 2];
    report(step, fmt::format("{:.0f} %", 100 * before / last));
}

// The resident set of this process, server and driver included, in MB.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    throw Error("/proc/self/status tells no VmRSS");
}

// What the rig itself takes, with the stand-in server and the config loaded, before a client starts.
double& baseMegabytes() {
    static double megabytes = 0;
    return megabytes;
}

void reportMemory(Step& step) {
    report(step, fmt::format("{:.0f} MB above {:.0f} MB", residentMegabytes() - baseMegabytes(), baseMegabytes()));
}

// City to world and back, as the player goes.
void changeScenes(Journey& journey, Step& step) {
    const auto count = step.number();
    const auto changes = [&](Long pairs) {
        for (Long i = 0; i < pairs; ++i) {
            journey.perform("tap \"World\"");
            journey.perform("await-world");
            journey.perform("tap \"City\"");
            journey.perform("await-city");
        }
    };
    constexpr Long kSettlingPairs = 5;  // before which caches fill
    changes(kSettlingPairs);
    const double before = residentMegabytes();
    changes(count / 2 - kSettlingPairs);
    report(step, fmt::format("{:+.1f} MB from change {} to change {}", residentMegabytes() - before, 2 * kSettlingPairs,
                             count));
}

// The longest frame while the steps after the goal, joined by ";", take the player from one scene to another, and a
// second after.
void timeChange(Journey& journey, Step& step) {
    const std::string what = step.text(), goal = step.text();
    Rig& rig = journey.rig();
    rig.watchFrames();
    for (std::string source : Split(step.rest(), ";")) {
        source.erase(0, source.find_first_not_of(' '));
        journey.perform(source);
    }
    rig.wait(1000);
    const Rig::FrameWatch watched = rig.endWatch();
    fmt::print("{:<44}{:<52}goal: {}\n", what,
               fmt::format("longest {:.1f} ms of {} frames ({:.1f} on its thread)", watched.longest, watched.frames,
                           watched.longestOwn),
               goal);
    fmt::print("{:<44}{}\n", "",
               fmt::format("most asked of the rasteriser in a frame: {:.1f} screens of pixels, {} draw calls",
                           watched.mostFill, watched.mostBatches));
    if (rig.options.uploads) {
        constexpr double kMiB = 1 << 20;
        fmt::print("{:<44}{:<52}goal: under 4 ms\n", "",
                   fmt::format("its uploads {:.1f} ms, {:.1f} on its thread, {:.1f} MB", watched.longestUploads,
                               watched.longestOwnUploads, double(watched.longestMade) / kMiB));
        fmt::print("{:<44}{:<52}goal: under 4 ms\n", "",
                   fmt::format("most in a frame {:.1f}, {:.1f} on its thread, {:.1f} MB", watched.uploads,
                               watched.ownUploads, double(watched.madeBytes) / kMiB));
        fmt::print(
            "{:<44}{}\n", "",
            fmt::format("over 1 MB in one piece: {}, {:.1f} MB; pixels made: {:.1f} ms, most {:.1f}", watched.atOnce,
                        double(watched.atOnceBytes) / kMiB, watched.longestPainting, watched.painting));
        if (!watched.longestTexture.empty()) {
            fmt::print("{:<44}{}\n", "",
                       fmt::format("its costliest texture: {}, {:.1f} ms", watched.longestTexture,
                                   watched.longestTextureMillis));
        }
    }
}

void relaunch(Journey& journey, Step& step) {
    const auto count = step.number();
    constexpr Long kSettling = 2;
    for (Long i = 0; i < kSettling; ++i) journey.perform("relaunch");
    const double before = residentMegabytes();
    for (Long i = kSettling; i < count; ++i) journey.perform("relaunch");
    report(step,
           fmt::format("{:+.1f} MB from restart {} to restart {}", residentMegabytes() - before, kSettling, count));
}

}  // namespace

void addBenchVerbs(Verbs& verbs) {
    verbs["time-frames"] = [](Journey& journey, Step& step) { timeFrames(journey.rig(), step); };
    verbs["await-marches"] = [](Journey& journey, Step& step) { awaitMarches(journey.rig(), step); };
    verbs["compare-frames"] = [](Journey&, Step& step) { compareFrames(step); };
    verbs["memory-base"] = [](Journey&, Step&) { baseMegabytes() = residentMegabytes(); };
    verbs["memory"] = [](Journey&, Step& step) { reportMemory(step); };
    verbs["time-scene-changes"] = changeScenes;
    verbs["time-relaunches"] = relaunch;
    verbs["time-change"] = timeChange;
    verbs["restart-in-game"] = [](Journey&, Step&) { GameReStart(); };
    verbs["time-pushes"] = [](Journey& journey, Step& step) { timePushes(journey.rig(), step); };
}

}  // namespace qelt::drive

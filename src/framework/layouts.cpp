#include "framework/layouts.h"

#include <atomic>
#include <exception>
#include <future>

#include "engine/gfx/pictures.h"
#include "engine/scene/director.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"

namespace qelt {
namespace {

void announceLoaded() {
    director().events().emit("core", "json_async");
}

// The login waits for the server meanwhile, and its polls would otherwise find each frame already taken up with
// parsing. Each load is announced on the main thread, in order, and a failure is reported there, as an inline one would
// be.
Subscription preloadOnThread(std::vector<std::string> layouts) {
    const auto stopped = std::make_shared<std::atomic<bool>>(false);
    Scheduler& mainThread = director().scheduler();
    auto loading = std::async(std::launch::async, [layouts = std::move(layouts), stopped, &mainThread] {
        for (const std::string& layout : layouts) {
            if (*stopped) return;
            std::exception_ptr failure;
            try {
                preloadLayout(layout);
            } catch (...) {
                failure = std::current_exception();
            }
            mainThread.post([stopped, failure] {
                if (*stopped) return;
                if (failure) guarded([&] { std::rethrow_exception(failure); });
                announceLoaded();
            });
        }
    });
    // Released before the director goes, which the thread posts to: the layout being parsed is the last.
    return Subscription([stopped, loading = std::make_shared<std::future<void>>(std::move(loading))] {
        *stopped = true;
        loading->wait();
    });
}

}  // namespace

Ref<Widget> loadUi(std::string_view layout) {
    if (hasLayout(layout)) return loadLayout(layout);
    diagnose("no layout {}", layout);
    return nullptr;
}

std::string sheetPath(std::string_view sheet) {
    return fmt::format("images/ui/{}.plist", sheet);
}

Subscription preloadLayouts(std::vector<std::string> layouts) {
    if (pictures().preparesAhead()) return preloadOnThread(std::move(layouts));
    constexpr std::size_t kPerFrame = 8;
    Scope loads;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        loads.add(director().scheduler().after(float(i / kPerFrame) * kFrameSeconds, [layout = layouts[i]] {
            guarded([&] { preloadLayout(layout); });
            announceLoaded();
        }));
    }
    return Subscription([held = std::make_shared<Scope>(std::move(loads))] { held->clear(); });
}

}  // namespace qelt

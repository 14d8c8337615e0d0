/*
 * Writes log lines to standard output or to a sink that stands in for it; device lines also go to
 * Android's log when there is one.
 */
#include "state/log.h"

#include <cstdio>

#include "engine/base/clock.h"
#include "native/phone.h"
#include "state/qz.h"

namespace qelt {
namespace {

using LogSink = std::function<void(const std::string&)>;

// Weak, because the subscription owns the sink: once that is gone, lines go to standard output
// again.
std::weak_ptr<LogSink> redirection;

void print(const std::string& line) {
    if (const auto sink = redirection.lock()) return (*sink)(line);
    std::puts(line.c_str());
    std::fflush(stdout);
}

}  // namespace

bool isDebugLogOn() {
    return qz.debug;
}

void writeDebugLog(const std::string& text) {
    print(fmt::format("tick:{},{}", gameClock().tick(), text));
}

void writeDeviceLog(const std::string& text) {
    if (qz.phone.android) qz.phone.android->cclog(text);
    print(text);
}

Subscription redirectLog(LogSink sink) {
    const auto held = std::make_shared<LogSink>(std::move(sink));
    return Subscription([held, earlier = std::exchange(redirection, held)] {
        // A subscription that ends after a newer one took over leaves the newer sink in place.
        if (redirection.lock() == held) redirection = earlier;
    });
}

}  // namespace qelt

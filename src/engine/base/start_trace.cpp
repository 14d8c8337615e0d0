/*
 * Prints moments to stderr, either at once or, for those queued by traceStartShown, when
 * traceFrameShown next runs.
 */
#include "engine/base/start_trace.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace qelt {
namespace {

bool tracing() {
    // Looked up once, at the first call; a variable set to nothing counts as set.
    static const bool wanted = std::getenv("QELT_START_TRACE") != nullptr;
    return wanted;
}

// Main thread only.
std::vector<std::string>& awaitingFrame() {
    static std::vector<std::string> moments;
    return moments;
}

}  // namespace

void traceStart(std::string_view moment) {
    if (!tracing()) return;
    const std::chrono::duration<double, std::milli> now = std::chrono::system_clock::now().time_since_epoch();
    fmt::print(stderr, "start: {:.1f} {}\n", now.count(), moment);
}

void traceStartShown(std::string moment) {
    if (tracing()) awaitingFrame().push_back(std::move(moment));
}

void traceFrameShown() {
    if (!tracing() || awaitingFrame().empty()) return;
    // Queued moments print in the order they came, stamped with the time of this call and not of
    // their queueing.
    for (const std::string& moment : awaitingFrame()) traceStart(moment);
    awaitingFrame().clear();
}

}  // namespace qelt

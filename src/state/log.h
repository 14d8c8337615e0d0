// The client's logs. The formats are fmt's.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>

#include "engine/base/subscription.h"

namespace qelt {

bool isDebugLogOn();
void writeDebugLog(const std::string& text);
void writeDeviceLog(const std::string& text);

// Only in test builds; otherwise nothing is even formatted.
template <class... Args>
void cclog(fmt::format_string<Args...> format, Args&&... args) {
    if (isDebugLogOn()) writeDebugLog(fmt::vformat(format, fmt::make_format_args(args...)));
}

// Always, and to the Android log as well.
template <class... Args>
void cclog2(fmt::format_string<Args...> format, Args&&... args) {
    writeDeviceLog(fmt::vformat(format, fmt::make_format_args(args...)));
}

// Takes the printed lines in place of standard output.
Subscription redirectLog(std::function<void(const std::string& line)> sink);

}  // namespace qelt

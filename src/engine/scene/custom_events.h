// Named events with a text, by which the widgets, the native services and the phone reach the game.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace qelt {

class CustomEvents {
public:
    using Listener = std::function<void(const std::string& data)>;

    Subscription listen(std::string_view name, Listener listener);
    // The listeners have run, each under its own guard, when this returns. They may raise events themselves.
    void emit(std::string_view name, const std::string& data = {}) const;

private:
    std::map<std::string, Signal<const std::string&>, std::less<>> _signals;
};

}  // namespace qelt

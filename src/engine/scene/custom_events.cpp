#include "engine/scene/custom_events.h"

#include "engine/base/diagnostics.h"

namespace qelt {

Subscription CustomEvents::listen(std::string_view name, Listener listener) {
    return _signals[std::string(name)].connect(
        [listener = std::move(listener)](const std::string& data) { guarded([&] { listener(data); }); });
}

void CustomEvents::emit(std::string_view name, const std::string& data) const {
    // The text is copied because a listener may change or free the caller's.
    if (const auto found = _signals.find(name); found != _signals.end()) found->second.emit(std::string(data));
}

}  // namespace qelt

#include "engine/base/subscription.h"

namespace qelt {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        _cancel = std::exchange(other._cancel, nullptr);
    }
    return *this;
}

void Subscription::reset() {
    if (auto cancel = std::exchange(_cancel, nullptr)) cancel();
}

Scope& Scope::operator=(Scope&& other) noexcept {
    if (this != &other) {
        clear();
        _held = std::exchange(other._held, {});
    }
    return *this;
}

void Scope::clear() {
    // Taken out first: ending one subscription may add to this scope or clear it again.
    auto held = std::exchange(_held, {});
    while (!held.empty()) held.pop_back();
}

}  // namespace qelt

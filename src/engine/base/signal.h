// A list of listeners that survives any change made to it while it is being called.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/subscription.h"

namespace qelt {

// Listeners run in connecting order. One removed during an emit is not called; one added waits for the next.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(Signal&&) = default;
    Signal& operator=(Signal&&) = default;

    Subscription connect(Listener listener) {
        if (!_slots) _slots = std::make_shared<Slots>();
        auto slot = std::make_shared<Slot>(Slot{std::move(listener)});
        _slots->push_back(slot);
        return Subscription([slots = std::weak_ptr(_slots), weak = std::weak_ptr(slot)] {
            auto mine = weak.lock();
            if (!mine) return;
            mine->connected = false;
            if (auto list = slots.lock()) std::erase(*list, mine);
        });
    }

    void emit(Args... args) const {
        if (!_slots) return;
        for (const auto& slot : Slots(*_slots)) {
            if (slot->connected) slot->listener(args...);
        }
    }

    bool empty() const { return !_slots || _slots->empty(); }

private:
    struct Slot {
        Listener listener;
        bool connected = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<Slots> _slots;
};

}  // namespace qelt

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
        if (!_list) _list = std::make_shared<List>();
        auto slot = std::make_shared<Slot>(Slot{std::move(listener)});
        _list->change([&](Slots& slots) { slots.push_back(slot); });
        return Subscription([list = std::weak_ptr(_list), weak = std::weak_ptr(slot)] {
            auto mine = weak.lock();
            if (!mine) return;
            mine->connected = false;
            if (auto held = list.lock()) held->change([&](Slots& slots) { std::erase(slots, mine); });
        });
    }

    // An emit walks the list as it stood when the emit began: a change makes a new list, so emitting copies nothing.
    void emit(Args... args) const {
        if (!_list) return;
        const std::shared_ptr<const Slots> slots = _list->slots;
        for (const auto& slot : *slots) {
            if (slot->connected) slot->listener(args...);
        }
    }

    bool empty() const { return !_list || _list->slots->empty(); }

private:
    struct Slot {
        Listener listener;
        bool connected = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    struct List {
        std::shared_ptr<const Slots> slots = std::make_shared<const Slots>();

        template <class Edit>
        void change(Edit edit) {
            auto next = std::make_shared<Slots>(*slots);
            edit(*next);
            slots = std::move(next);
        }
    };

    std::shared_ptr<List> _list;
};

}  // namespace qelt

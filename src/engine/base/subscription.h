// Registrations as owning objects: whoever holds one is registered, and dropping it removes only itself.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace qelt {

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    // `cancel` must be safe to call after the thing subscribed to is gone.
    explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { reset(); }

    void reset();
    // Leaves the registration in place for as long as the thing subscribed to lives.
    void release() { _cancel = nullptr; }
    explicit operator bool() const { return bool(_cancel); }

private:
    std::function<void()> _cancel;
};

// Subscriptions that end together, newest first.
class Scope {
public:
    Scope() = default;
    Scope(Scope&&) = default;
    Scope& operator=(Scope&& other) noexcept;
    ~Scope() { clear(); }

    void add(Subscription subscription) { _held.push_back(std::move(subscription)); }
    void clear();
    bool empty() const { return _held.empty(); }

private:
    std::vector<Subscription> _held;
};

}  // namespace qelt

// The two ways to hold an object of the scene: a Ref keeps it alive, a Handle only finds it while it lives.
#pragma once

#include <memory>

#include "engine/base/diagnostics.h"

namespace qelt {

// Held by a node's parent, and by the few keepers of detached nodes (the layout cache, the waiting overlay).
template <class T>
using Ref = std::shared_ptr<T>;

// What everyone else holds, and what a delayed call captures. T may be an incomplete type.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    Handle(const Ref<U>& ref) : _weak(ref) {}
    template <class U>
    Handle(const Handle<U>& other) : _weak(other._weak) {}
    // `object` may be an interface of the node `owner`, or a part of it.
    template <class Owner>
    Handle(Owner& owner, T& object) : _weak(Ref<T>(owner.shared_from_this(), &object)) {}
    template <class U>
    requires requires(U& node) { node.shared_from_this(); }
    Handle(U& node) : Handle(node, node) {}

    // Null once the object is gone. The pointer stays good until the end of the frame.
    T* get() const { return _weak.lock().get(); }
    explicit operator bool() const { return !_weak.expired(); }
    void reset() { _weak.reset(); }

    T& operator*() const {
        if (T* object = get()) return *object;
        throw Error("use of an empty handle");
    }
    T* operator->() const { return &**this; }

private:
    template <class>
    friend class Handle;

    std::weak_ptr<T> _weak;
};

}  // namespace qelt

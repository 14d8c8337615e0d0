// Calls that someone other than their owner keeps: a dialog's answer, a choice made in another screen, a call delayed
// on another node. Such a call outlives the screen that made it, so it is wrapped to go nowhere once that has gone.
#pragma once

#include <utility>

#include "engine/base/handle.h"

namespace qelt {

class Node;
class Screen;

// Whether a kept call may still run: while its owner lives and, when the owner is or lies inside a screen that was
// open as the call was made, while that opening lasts. Closed screens are kept on some platforms and freed on others;
// either way the call does nothing after the close.
class OwnerWatch {
public:
    explicit OwnerWatch(Node& owner);
    bool alive() const;

private:
    Handle<Node> _owner;
    Handle<Screen> _screen;  // the open screen around the owner, if there was one
    unsigned _opening = 0;
    bool _inScreen = false;
};

// `callback`, to be kept by others, doing nothing once `owner` is gone or its screen's opening has ended:
//     dialogs().onShowSure(*this, {.title = title, .onConfirm = [this] { clearRows(); }});  // wraps it itself
//     pop.onShowPopDialog(screen::heroList, {.onChosen = keptBy(*this, [this](Id hero) { choose(hero); })});
template <class Callback>
auto keptBy(Node& owner, Callback callback) {
    return [watch = OwnerWatch(owner), callback = std::move(callback)](auto&&... arguments) mutable {
        if (watch.alive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace qelt

/*
 * Ties what a screen registers to the time it is open. `whileOpen` files each subscription in one
 * of two scopes: what is added while `onStart` runs goes when `onStart` runs again, the rest when
 * the opening ends. Timers, the once-a-second beat and the back key are held this way. `_openings`
 * counts the openings, which tells a late step whether the screen has been opened anew.
 */
#include "framework/screen.h"

#include "framework/back_key.h"
#include "framework/kept_by.h"
#include "framework/popups.h"

namespace qelt {

void Screen::close() {
    if (_key.name.empty()) {
        pop.onCloseEffect(Effect::None, *this);
    } else {
        pop.onClosePopDialog(_key);
    }
}

void Screen::goBack() {
    if (!onReturn()) close();
}

void Screen::whileOpen(Subscription subscription) {
    (_starting ? _started : _opening).add(std::move(subscription));
}

void Screen::every(float seconds, std::function<void()> callback) {
    const ActionId timer = schedule(*this, std::move(callback), seconds);
    whileOpen(Subscription([self = Handle<Node>(*this), timer] {
        if (self) self->stopAction(timer);
    }));
}

void Screen::eachSecond(std::function<void()> callback) {
    if (_secondTimer == ActionId{}) {
        _secondTimer = schedule(
            *this, [this] { _second.emit(); }, 1);
        whileOpen(Subscription([self = Handle<Screen>(*this), timer = _secondTimer] {
            // The beat may have a newer timer by now. If timer 5 was replaced by 6, dropping the
            // subscription of 5 must leave 6 running.
            if (!self || self->_secondTimer != timer) return;
            self->stopAction(timer);
            self->_secondTimer = {};
        }));
    }
    if (callback) whileOpen(onEachSecond(std::move(callback)));
}

void Screen::restartEachSecond() {
    stopEachSecond();
    eachSecond();
}

void Screen::stopEachSecond() {
    if (_secondTimer == ActionId{}) return;
    stopAction(_secondTimer);
    _secondTimer = {};
}

Subscription Screen::onEachSecond(std::function<void()> listener) {
    return _second.connect(std::move(listener));
}

void Screen::catchBackKey() {
    whileOpen(regeditBackEvent([this] { goBack(); }));
}

namespace {

void wireMarkedWaysBack(const Node& node, const std::function<void()>& back) {
    for (const Ref<Node>& child : node.children()) {
        if (auto* widget = dynamic_cast<Widget*>(child.get()); widget && widget->goesBack()) widget->onTap(back);
        wireMarkedWaysBack(*child, back);
    }
}

}  // namespace

void wireWaysBack(Node& root, const std::function<void()>& back) {
    for (const char* name : {"close", "return"}) {
        if (auto* button = root.findChild<Widget>(name)) button->onTap(back);
    }
    wireMarkedWaysBack(root, back);
}

void wireWaysBack(Screen& screen) {
    wireWaysBack(screen, [&screen] { screen.goBack(); });
}

OwnerWatch::OwnerWatch(Node& owner) : _owner(owner) {
    for (Node* node = &owner; node; node = node->parent()) {
        auto* screen = dynamic_cast<Screen*>(node);
        if (!screen || !screen->isOpen()) continue;
        _screen = Handle<Screen>(*screen);
        _opening = screen->_openings;
        _inScreen = true;
        return;
    }
}

bool OwnerWatch::alive() const {
    if (!_owner) return false;
    // An owner outside an open screen is bound to no opening and counts as alive while its node
    // exists.
    if (!_inScreen) return true;
    const Screen* screen = _screen.get();
    // A watch made in opening 3 is dead in opening 4, although the same screen is open again.
    return screen && screen->isOpen() && screen->_openings == _opening;
}

void Screen::beginOpening() {
    ++_openings;
    _open = true;
}

void Screen::endOpening() {
    _open = false;
    _started.clear();
    _opening.clear();
    _second = {};
}

// False when the screen has no `onStart` of its own.
bool Screen::runOnStart() {
    _started.clear();
    const bool wasStarting = std::exchange(_starting, true);
    guarded([this] { onStart(); });
    _starting = wasStarting;
    // It may have closed itself and gone on to register.
    if (!_open) endOpening();
    // Only the base `onStart` clears this flag, so it is true for a screen that overrides the
    // hook.
    return _hasOnStart;
}

void Screen::runOnEnd(bool replaced, bool keepsWidget) {
    if (!_open) return;
    const unsigned opening = _openings;
    _open = false;
    _replaced = replaced;
    guarded([this] { onEnd(); });
    // If `onEnd` reopened the screen, the count has moved on, and the pictures and subscriptions
    // now belong to the new opening.
    if (keepsWidget && _openings == opening) guarded([this] { freePictures(); });
    if (_openings == opening) endOpening();
}

}  // namespace qelt

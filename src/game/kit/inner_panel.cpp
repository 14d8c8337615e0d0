/*
 * Opens and closes a panel within a screen, with its moving box, an optional shade and an optional
 * hold on the back key. `attach` must come first, as it stores the widgets and settings that the
 * rest uses. `show` places the box below and lets it rise, `hide` ends everything at once, and
 * `sink` plays the fall before the panel disappears. The back key is taken on showing and given up
 * at the start of either way of closing.
 */
#include "game/kit/inner_panel.h"

#include <utility>

#include "engine/scene/actions.h"
#include "engine/ui/widget.h"
#include "framework/back_key.h"
#include "framework/popups.h"
#include "framework/screen.h"

namespace qelt {

void InnerPanel::attach(Widget& panel, Options options) {
    _panel = Handle<Widget>(panel);
    _box = Handle<Widget>(options.box ? *options.box : panel);
    _shade = options.shade ? Handle<Widget>(*options.shade) : Handle<Widget>();
    _rise = options.rise;
    _seconds = options.seconds;
    _below = options.below;
    _stopsShort = options.stopsShort;
    _sinks = options.sinks;
    _sinksSteadily = options.sinksSteadily;
    _fadesFrom = options.fadesFrom;
    _sinking = false;
    _effect = options.effect;
    _newbie = options.newbie;
    // Attaching again gives up a key taken for the earlier panel, before its owner is replaced.
    dropBackKey();
    _owner = options.backKey ? Handle<Screen>(*options.backKey) : Handle<Screen>();
    _onBack = std::move(options.onBack);
    // A tap outside hides at once, even for a panel that sinks, while the close button does just
    // what the back key does. Both handlers hold this object, which must outlive the taps.
    if (options.outside) options.outside->onTap([this] { hide(); });
    if (options.close) options.close->onTap([this] { closeAsBack(); });
}

bool InnerPanel::isShown() const {
    const Widget* panel = _panel.get();
    // A sinking panel is still visible but counts as closed, so a second close does nothing.
    return panel && panel->isVisible() && !_sinking;
}

void InnerPanel::show() {
    if (Widget* shade = _shade.get()) shade->setVisible(true);
    _panel->setVisible(true);
    Widget& box = *_box;
    _sinking = false;
    // Touch is given back just when `sink` took it away; a box made untouchable elsewhere stays
    // so.
    if (std::exchange(_untouchable, false)) box.setTouchable(true);
    takeBackKey();
    // The popup manager's effect ends only its own motions, and gives the box its start values itself.
    if (_rise == Rise::Effect) return pop.showPopEffect(_effect, box, {.newbie = _newbie});
    box.stopAllActions();
    if (_rise == Rise::None) return;
    box.setPlacement(box.placement());  // back where the layout puts it, should an earlier rise have been cut short
    const Vec2 place = box.position();
    // Kept for `sink`, which measures its fall from the layout's place, not from where the box is
    // at that moment.
    _place = place;
    // For a place at height 400, a box 300 high, 50 below and a stop 10 short, the box starts at
    // 50 and comes to rest at 390; sinking takes it back to 50.
    box.Node::setPosition(place - Vec2{0, box.size().height + _below});
    const Action move = act::moveTo(_seconds, place - Vec2{0, _stopsShort});
    const Action rise = _rise == Rise::Eased ? act::expoOut(move) : move;
    if (!_fadesFrom) {
        box.run(rise);
        return;
    }
    box.setOpacity(*_fadesFrom);
    box.run(act::parallel(rise, act::fadeIn(_seconds)));
}

void InnerPanel::hide() {
    _sinking = false;
    dropBackKey();
    // An effect's motion goes on unseen, as it would under a hidden widget anywhere, and ends as the effect does.
    if (Widget* box = _box.get(); box && _rise != Rise::Effect) box->stopAllActions();
    if (Widget* panel = _panel.get()) panel->setVisible(false);
    if (Widget* shade = _shade.get()) shade->setVisible(false);
}

void InnerPanel::sink() {
    if (!isShown()) return;
    // These two have no fall to play.
    if (_rise == Rise::None || _rise == Rise::Effect) return hide();
    dropBackKey();
    if (Widget* shade = _shade.get()) shade->setVisible(false);
    Widget& box = *_box;
    box.stopAllActions();
    // The box is still seen while it falls, but must take no more taps.
    box.setTouchable(false);
    _untouchable = true;
    _sinking = true;
    const Action fall = act::moveTo(_seconds, _place - Vec2{0, box.size().height + _below});
    Widget& panel = *_panel;
    const bool eased = _rise == Rise::Eased && !_sinksSteadily;
    // The panel is hidden as the last step of the box's own motion, so that a `show` in mid-fall,
    // which stops the box's actions, also cancels the hiding.
    box.run(act::sequence(eased ? act::expoOut(fall) : fall, act::call([handle = Handle<Widget>(panel)] {
                              if (Widget* shown = handle.get()) shown->setVisible(false);
                          })));
}

bool InnerPanel::closeOnBack() {
    if (!isShown()) return false;
    if (_sinks)
        sink();
    else
        hide();
    return true;
}

void InnerPanel::closeAsBack() {
    // With a handler set, closing is left wholly to it: the panel stays open unless the handler
    // closes it.
    if (_onBack) return _onBack();
    closeOnBack();
}

void InnerPanel::takeBackKey() {
    Screen* owner = _owner.get();
    // A second `show` without a close between them must not take the key twice.
    if (!owner || !owner->isOpen() || holdsBackKey()) return;
    _back = std::make_shared<Subscription>(regeditBackEvent([this] {
        // Hidden without it knowing: the press is for whoever had the key before.
        if (!isShown()) return dropBackKey(), passOnBackKey();
        closeAsBack();
    }));
    // Ties the key to the screen's opening as well. The weak pointer leaves the panel as sole
    // owner, so a key already dropped is not touched again.
    owner->whileOpen(Subscription([held = std::weak_ptr(_back)] {
        if (const auto back = held.lock()) back->reset();
    }));
}

void InnerPanel::dropBackKey() {
    // `_back` is emptied before the reset, so whatever the reset sets off finds the key already
    // given up.
    if (_back) std::exchange(_back, nullptr)->reset();
}

}  // namespace qelt

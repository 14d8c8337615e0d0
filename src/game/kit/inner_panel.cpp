#include "game/kit/inner_panel.h"

#include <utility>

#include "engine/scene/actions.h"
#include "engine/ui/widget.h"

namespace qelt {

void InnerPanel::attach(Widget& panel, Options options) {
    _panel = Handle<Widget>(panel);
    _box = Handle<Widget>(options.box ? *options.box : panel);
    _shade = options.shade ? Handle<Widget>(*options.shade) : Handle<Widget>();
    _rise = options.rise;
    _seconds = options.seconds;
    _below = options.below;
    _sinks = options.sinks;
    _sinking = false;
}

bool InnerPanel::isShown() const {
    const Widget* panel = _panel.get();
    return panel && panel->isVisible() && !_sinking;
}

void InnerPanel::show() {
    if (Widget* shade = _shade.get()) shade->setVisible(true);
    _panel->setVisible(true);
    Widget& box = *_box;
    box.stopAllActions();
    _sinking = false;
    if (std::exchange(_untouchable, false)) box.setTouchable(true);
    if (_rise == Rise::None) return;
    box.setPlacement(box.placement());  // back where the layout puts it, should an earlier rise have been cut short
    const Vec2 place = box.position();
    _place = place;
    box.Node::setPosition(place - Vec2{0, box.size().height + _below});
    const Action rise = act::moveTo(_seconds, place);
    box.run(_rise == Rise::Eased ? act::expoOut(rise) : rise);
}

void InnerPanel::hide() {
    _sinking = false;
    if (Widget* box = _box.get()) box->stopAllActions();
    if (Widget* panel = _panel.get()) panel->setVisible(false);
    if (Widget* shade = _shade.get()) shade->setVisible(false);
}

void InnerPanel::sink() {
    if (!isShown()) return;
    if (_rise == Rise::None) return hide();
    if (Widget* shade = _shade.get()) shade->setVisible(false);
    Widget& box = *_box;
    box.stopAllActions();
    box.setTouchable(false);
    _untouchable = true;
    _sinking = true;
    const Action fall = act::moveTo(_seconds, _place - Vec2{0, box.size().height + _below});
    Widget& panel = *_panel;
    box.run(act::sequence(_rise == Rise::Eased ? act::expoOut(fall) : fall, act::call([handle = Handle<Widget>(panel)] {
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

}  // namespace qelt

#include "game/kit/inner_panel.h"

#include "engine/scene/actions.h"
#include "engine/ui/widget.h"

namespace qelt {

void InnerPanel::attach(Widget& panel, Options options) {
    _panel = Handle<Widget>(panel);
    _box = Handle<Widget>(options.box ? *options.box : panel);
    _shade = options.shade ? Handle<Widget>(*options.shade) : Handle<Widget>();
    _rise = options.rise;
    _seconds = options.seconds;
}

bool InnerPanel::isShown() const {
    const Widget* panel = _panel.get();
    return panel && panel->isVisible();
}

void InnerPanel::show() {
    if (Widget* shade = _shade.get()) shade->setVisible(true);
    _panel->setVisible(true);
    Widget& box = *_box;
    box.stopAllActions();
    if (_rise == Rise::None) return;
    box.setPlacement(box.placement());  // back where the layout puts it, should an earlier rise have been cut short
    const Vec2 place = box.position();
    box.Node::setPosition(place - Vec2{0, box.size().height});
    const Action rise = act::moveTo(_seconds, place);
    box.run(_rise == Rise::Eased ? act::expoOut(rise) : rise);
}

void InnerPanel::hide() {
    if (Widget* box = _box.get()) box->stopAllActions();
    if (Widget* panel = _panel.get()) panel->setVisible(false);
    if (Widget* shade = _shade.get()) shade->setVisible(false);
}

bool InnerPanel::closeOnBack() {
    if (!isShown()) return false;
    hide();
    return true;
}

}  // namespace qelt

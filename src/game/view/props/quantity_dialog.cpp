/*
 * Fills the box from an `Ask`, slides it up and hands the chosen quantity to the caller's
 * callback. The `Ask` is stored before anything else, because the cost label and the buttons read
 * it until the next `open`. Slides share one tag, so that opening, hiding or sliding away first
 * stops the movement under way.
 */
#include "game/view/props/quantity_dialog.h"

#include "engine/scene/actions.h"
#include "game/kit/amount_slider.h"
#include "game/kit/gifts.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/lang.h"
#include "state/player.h"

namespace qelt {
namespace {

constexpr Tag kSlide = 1;

}  // namespace

QuantityDialog::QuantityDialog(Widget& panel) : _panel(panel) {
    auto& amount = view().child<AmountSlider>("amount");
    amount.onChange([this](AmountSlider&, Count) { redraw(); });
    view().onTap("btn_close", [this] {
        if (_ask.closeSlides) return slideAway();
        close();
    });
    view().onTap("sure", [this] { confirm(); });
}

Count QuantityDialog::quantity() const {
    return view().child<AmountSlider>("amount").value();
}

void QuantityDialog::open(Ask ask) {
    _ask = std::move(ask);
    const bool buying = _ask.mode == Mode::Buy;
    const GiftTips tips = getGiftsTips(GiftKind::Item, _ask.item, 1);
    view().setText("title", langString(buying ? "道具购买" : "道具使用"));
    view().setText("name", tips.name);
    view().setText("info", tips.tip);
    view().setText("held", langString("拥有：{0}", getFormatMoney(getToolsCount(_ask.item))));
    showProp(view().child<ItemSlot>("icon"), _ask.item, "");
    view().setText("lab_max", "/" + std::to_string(_ask.ceiling));

    auto& sure = view().child<Widget>("sure");
    sure.setText("label", langString(buying ? "购买" : "使用"));
    sure.setSkin(buying ? "gold" : "green");
    sure.show("icon", buying);
    sure.show("cost", buying);

    auto& amount = view().child<AmountSlider>("amount");
    amount.setSlide(_ask.slide);
    amount.setRange(1, _ask.ceiling);
    amount.setValue(1);
    // The price may be new while the quantity stays at 1, so the cost is redrawn without waiting
    // for the slider to report a change.
    redraw();

    Widget& box = view();
    box.stopActionByTag(kSlide);
    _panel.setVisible(true);
    // Noted once: read again after an interrupted slide, it would take a point on the way for the
    // resting place.
    if (!_rest) _rest = box.position();
    const Vec2 place = *_rest;
    // One box height lower: a box 400 high that rests at y 300 starts at y -100.
    box.setPosition(place - Vec2{0, box.size().height});
    box.run(act::sequence(act::expoOut(act::moveTo(_ask.slideSeconds, place)), act::call([this] {
                              // Runs a copy, so that a callback which opens the box again does not
                              // replace the function being run.
                              if (const auto shown = _ask.onShown) shown();
                          })),
            kSlide);
}

void QuantityDialog::close() {
    view().stopActionByTag(kSlide);
    _panel.setVisible(false);
    // A slide cut short leaves the box partway, so it is put back.
    if (_rest) view().setPosition(*_rest);
}

void QuantityDialog::slideAway() {
    Widget& box = view();
    box.stopActionByTag(kSlide);
    if (!_rest) _rest = box.position();
    const Vec2 place = *_rest;
    // The panel stays visible, and `isOpen` true, until the movement ends.
    box.run(act::sequence(act::backIn(act::moveTo(_ask.slideSeconds, place - Vec2{0, box.size().height})),
                          act::call([this, place] {
                              _panel.setVisible(false);
                              view().setPosition(place);
                          })),
            kSlide);
}

void QuantityDialog::redraw() {
    const Count cost = quantity() * _ask.price;
    auto& label = view().child<Widget>("sure").child<Widget>("cost");
    label.setText(getFormatMoney(cost));
    // 3 at 40 cost 120: marked as short against a budget of 100, but not against 120.
    label.setColor(cost > _ask.budget ? kShortOnGold : Color{});
}

void QuantityDialog::confirm() {
    const Count count = quantity();
    // Closes before the callback, which may then open the box again without having it hidden here.
    if (_ask.closesOnConfirm) close();
    if (const auto confirmed = _ask.onConfirm) confirmed(count);
}

}  // namespace qelt

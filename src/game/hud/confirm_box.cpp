#include "game/hud/confirm_box.h"

#include "framework/popups.h"
#include "state/lang.h"

namespace qelt {

void ConfirmBox::onShowSure(Sure box) {
    constexpr Color kCalmTitle{161, 175, 175};
    constexpr float kAboveCentre = 100;

    auto& warning = child<Widget>("warning");
    showButtons(box);
    warning.setText("title", box.title);
    const bool redTitle = box.look == SureLook::Warning || box.look == SureLook::RedTitle;
    warning.child("title").setColor(redTitle ? palette::kBad : kCalmTitle);
    warning.setText("text", box.text);
    warning.show("icon", box.look == SureLook::Warning || box.look == SureLook::SignOnly);
    _callback = std::move(box.onConfirm);

    setVisible(true);
    warning.setPosition(size().centre() + Vec2{0, kAboveCentre});
    pop.showPopEffect(Effect::Zoom, warning);
}

// The button that confirms is the green one.
void ConfirmBox::showButtons(const Sure& box) {
    const bool offer = box.buttons == SureButtons::Offer;
    auto& second = child<Widget>("warning/cacel");
    second.setVisible(box.buttons != SureButtons::OkOnly);
    second.setText(offer ? box.offerLabel : langString("取消"));

    // In an offer the OK button only closes, so it says so beside the offer's own action.
    auto& ok = child<Widget>("warning/sure");
    ok.setText(langString(offer ? "取消" : "确定"));
    Widget& confirming = offer ? second : ok;
    Widget& cancelling = offer ? ok : second;
    confirming.setSkin("green");
    confirming.onTap([this] { onPopSure(); });
    cancelling.setSkin("blue");
    cancelling.onTap([this] { onPopCancel(); });
}

void ConfirmBox::onPopSure() {
    setVisible(false);
    // Taken out first: it may ask the next question.
    if (const auto callback = std::exchange(_callback, nullptr)) callback();
}

}  // namespace qelt

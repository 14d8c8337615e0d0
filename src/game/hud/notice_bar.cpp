/*
 * Scrolls one notice at a time through the bar and keeps the VIP level current. `_playMsg` is set
 * when a scroll starts and cleared by the last step of its action sequence.
 */
#include "game/hud/notice_bar.h"

#include <string_view>

#include "game/hud/bindings.h"
#include "game/hud/shortcuts.h"
#include "state/dd.h"

namespace qelt {
namespace {

constexpr float kStartX = 520;
constexpr float kTextY = 1;
constexpr float kWaitSeconds = 0.5F;
constexpr float kEntrySeconds = 10;
constexpr float kTitleRestSeconds = 5;
constexpr float kExitSpeed = 50;

std::string onOneLine(std::string_view text) {
    // The break is a slash and an "n", two ordinary characters, not a newline: "a/nb" becomes "a
    // b".
    constexpr std::string_view kBreak = "/n";
    std::string line;
    line.reserve(text.size());
    for (auto at = text.find(kBreak); at != std::string_view::npos; at = text.find(kBreak)) {
        line.append(text.substr(0, at)).push_back(' ');
        text.remove_prefix(at + kBreak.size());
    }
    return line.append(text);
}

Action scrolling(float width, bool title) {
    // The exit time grows with the text. A width of 320 gives 7 seconds, so a plain notice crosses
    // in one move of 17, while a title takes 10 to come in, rests 5 and leaves in 7.
    const float exitSeconds = std::ceil(width / kExitSpeed);
    const Vec2 gone{-width, kTextY};
    if (!title) return act::moveTo(kEntrySeconds + exitSeconds, gone);
    return act::sequence(act::moveTo(kEntrySeconds, {0, kTextY}), act::delay(kTitleRestSeconds),
                         act::moveTo(exitSeconds, gone));
}

}  // namespace

void NoticeBar::onCreate() {
    onTap("vip", showVip);
    onTap("move", showNotice);
}

void NoticeBar::initEvent() {
    keep(bindHudField("vip", [this](const FieldChange&) { setVip(); }));
}

void NoticeBar::onShow(SceneKind scene, bool) {
    setVisible(scene == SceneKind::City || scene == SceneKind::Pve);
}

void NoticeBar::setVip() {
    setText("vip", std::to_string(dd.myinfo["vip"]));
}

void NoticeBar::startNoticeMove(std::string text, bool title) {
    _playMsg = true;
    auto& label = child<Widget>("move/noticeText");
    label.setText(onOneLine(text));
    // This also drops the earlier scroll's `end`, which would otherwise clear the new text and the
    // flag midway.
    label.stopAllActions();
    label.setPosition(kStartX, kTextY);
    const auto end = [this, &label] {
        _playMsg = false;
        label.setText("");
    };
    // The width is read after the new text is set, so the scroll is timed for this notice.
    label.run(act::sequence(act::delay(kWaitSeconds), scrolling(label.size().width, title), act::call(end)));
}

}  // namespace qelt

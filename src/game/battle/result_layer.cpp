/*
 * Fills the result popup of a replay: title, loot, losses, and a bubble that names a tapped
 * resource. The popup can be shown for one fight after another, so showReport first clears what
 * the previous one left and then fills in the new result. The amounts are copied into the popup,
 * because the loot slots are tapped after showReport has returned.
 */
#include "game/battle/result_layer.h"

#include <cmath>

#include "engine/scene/actions.h"
#include "engine/ui/label.h"
#include "framework/popups.h"
#include "framework/screens/social.h"
#include "framework/sounds.h"
#include "game/hud/shortcuts.h"
#include "game/kit/gifts.h"
#include "game/kit/kit.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/replay.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

constexpr float kBelowOrigin = 105;
constexpr Color kGold{255, 222, 0, 255};
constexpr Tag kRingTag = 31;
constexpr float kTitleAbove = 40;
// Applies to each axis by itself.
constexpr float kTapSlack = 10;
constexpr float kBubbleRaise = 67, kBubbleSide = 110, kPointerSide = 90;
// The text is 330 wide, with 10 of the frame on each side.
constexpr float kBubbleWidth = 350, kTextWidth = 330;
// In the order of ReplayBase::res, so one index serves both; the texts are keys for langString.
constexpr std::array<const char*, 5> kResourceNames{"石油", "木材", "钢铁", "粮食", "银币"};

std::string slotName(int slot) {
    return fmt::format("loot/res{}", slot);
}

}  // namespace

bool resultLayer::onShowPvpResult() {
    onInit();
    return true;
}

// The title's own colour has to be read before a victory turns it gold, so that onEndBattle can
// put it back.
void resultLayer::onCreate() {
    _init = false;
    _titleColor = child("box/head/title").color();
}

void resultLayer::onInit() {
    // Position, size and the close button are set once for each created popup, however often it is
    // shown.
    if (_init) return;
    setPosition(0, -kBelowOrigin);
    setSize({720, float(qz.height)});
    child<Widget>("box/btnClose").onTouch(outBattle);
    _init = true;
}

// Undoes what showReport and skipDialog add. A victory puts a new ring on all five slots, so rings
// left in place would pile up from fight to fight.
void resultLayer::onEndBattle() {
    for (int slot = 1; slot <= 5; ++slot) {
        Widget& loot = child<Widget>("box/" + slotName(slot));
        loot.removeChildByTag(kRingTag);
        loot.child<Widget>("icon").setPicture(kNoPicture);
        loot.setText("count", "");
    }
    if (Node* bubble = findChild(kBubbleTag)) bubble->removeFromParent();
    child("tip").setVisible(false);
    Widget& background = child<Widget>("box/head/bg");
    background.setPicture(kNoPicture);
    background.removeAllChildren();
    // A defeat after a victory must not keep its gold title.
    child<Widget>("box/head/title").setColor(_titleColor);
}

void resultLayer::showReport(const ReplayState& state) {
    onEndBattle();
    const ReplayBase& base = state.base;
    _res = base.res;
    // The result uses the side numbers, 1 attacker and 2 defender. A viewer on neither side has
    // index 0 and gets the defeat view.
    const bool won = (base.result == 1 && base.myindex == 1) || (base.result == 2 && base.myindex == 2);
    Widget& title = child<Widget>("box/head/title");
    Widget& subtitle = child<Widget>("box/head/subtitle");
    // Measured from the subtitle and not from the title's present place, so repeated calls do not
    // make it drift.
    title.setPosition(title.position().x, subtitle.position().y + kTitleAbove);
    subtitle.setText("");
    Widget& background = child<Widget>("box/head/bg");
    Widget& loot = child<Widget>("box/loot");
    if (won) {
        playSound(sound::Win);
        background.setPicture("images/battle/result/img03_fight.png");
        title.setColor(kGold);
        title.setText(langString("战斗胜利"));
        const std::vector<int> shown = replay::shownLoot(base.res, dd.myinfo["level"]);
        // All five slots get a ring and are hidden; the loop after this one brings back only those
        // that are filled.
        for (int slot = 1; slot <= 5; ++slot) {
            Widget& one = loot.child<Widget>(fmt::format("res{}", slot));
            Node& ring = addRewardGlow(one);
            ring.setTag(kRingTag);
            ring.setZOrder(0);
            ring.setPosition(loot.child("res1").size().centre());
            one.setVisible(false);
        }
        // Loot is packed from the first slot, so a slot's number says nothing of its resource, and
        // the tag carries both. With resources 1 and 4 shown, the second slot holds resource 4 and
        // gets tag 42; a tap reads 42 / 10 = 4 and 42 % 10 = 2 and takes the amount from place 3.
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const int j = shown[k], slot = int(k + 1);
            Widget& one = loot.child<Widget>(fmt::format("res{}", slot));
            one.setVisible(true);
            one.child<Widget>("icon").setPicture(fmt::format("images/icon/charge/ic0{}_big.png", j));
            one.setText("count", showKM(base.res[std::size_t(j - 1)]));
            one.setTag(j * 10 + slot);
            one.onTouch([this](Widget& sender, TouchPhase phase) {
                const Vec2 travel = sender.touch().travel();
                // A touch that ends counts as a tap, and so does a cancelled one that hardly
                // moved: a travel of (8, -6) still counts, (12, 0) does not.
                const bool tapped =
                    phase == TouchPhase::Ended || (phase == TouchPhase::Cancelled && std::abs(travel.x) <= kTapSlack &&
                                                   std::abs(travel.y) <= kTapSlack);
                if (!tapped) return;
                const int index = int(sender.tag() / 10), number = int(sender.tag() % 10);
                skipDialog(index, number, sender, _res[std::size_t(index - 1)]);
            });
        }
    } else {
        playSound(sound::Lose);
        background.setPicture("images/battle/result/img04_fight.png");
        title.setText(langString("战斗失败"));
        // Nothing was carried off.
        for (int slot = 1; slot <= 5; ++slot) loot.child(fmt::format("res{}", slot)).setVisible(false);
    }
    // Also hidden after a victory that brought nothing to show, so no empty loot box stands there.
    loot.setVisible(won && !replay::shownLoot(base.res, dd.myinfo["level"]).empty());
    child<Widget>("box/kill").setText(getFormatMoney(base.deads[0]));
    child<Widget>("box/destroy").setText(getFormatMoney(base.deads[1]));
    child<Widget>("box/lose").setText(getFormatMoney(base.deads[2]));
    child<Widget>("box/reports").onTouch([this](Widget& sender, TouchPhase phase) { onReports(sender, phase); });
}

// The bubble is a copy of the hidden "tip" node, which stays as the model for the next tap. The
// earlier bubble is removed first, so there is one at a time.
void resultLayer::skipDialog(int resource, int slot, Widget& slotWidget, Count amount) {
    Widget& model = child<Widget>("tip");
    model.setZOrder(101);
    if (Node* earlier = findChild(kBubbleTag)) earlier->removeFromParent();
    const auto bubble = std::static_pointer_cast<Widget>(model.cloneTree());
    addChild(bubble, 101, kBubbleTag);
    if (parent()) setZOrder(100);

    const Vec2 at = toLocal(slotWidget.screenBounds().centre());
    const float slotTop = toLocal({0, slotWidget.screenBounds().top()}).y;
    float shift = 0, pointer = 0;
    // The outer slots push the bubble towards the middle and move the arrow the other way, back
    // towards the slot. With a slot centre at x = 100, the bubble would begin at 100 - 175 = -75;
    // for slot 1 it begins at 35.
    if (slot == 1) {
        shift = kBubbleSide;
        pointer = -kPointerSide;
    } else if (slot == 5) {
        shift = -kBubbleSide;
        pointer = kPointerSide;
    }
    bubble->setAnchor({0, 0});
    bubble->setTouchable(false);
    // The anchor is the corner, so half the width is taken off to centre the bubble on the slot.
    bubble->setPosition(at.x - kBubbleWidth / 2 + shift, slotTop - slotWidget.size().height / 2 + kBubbleRaise);
    bubble->setOpacity(255);
    bubble->stopAllActions();
    bubble->setScale(0.1F);
    bubble->run(act::scaleTo(0.2F, 1));

    auto text = makeNode<RichText>();
    text->setFontSize(24);
    text->setWrap(true);
    text->setWrapWidth(kTextWidth);
    text->setAlign(TextAlign::Centre);
    const Color color = qualityTextColor(1);
    // Keeps the index into the five names valid, whatever number is passed.
    const int index = std::clamp(resource, 1, 5);
    text->setRuns({{langString(kResourceNames[std::size_t(index - 1)]) + "\n", color},
                   {langString("总量+") + showKM(amount), color}});
    Widget& frame = bubble->child<Widget>("frame");
    const float height = text->size().height;
    // The frame follows the wrapped text with 20 to spare above and below: a text 58 high gives a
    // frame of 98, with the text's middle at 49.
    frame.setSize({frame.size().width, height + 40});
    frame.setPosition(frame.position().x, 60);
    text->setPosition(frame.size().width / 2, 20 + height / 2);
    frame.addChild(text);
    Widget& arrow = bubble->child<Widget>("arrow");
    arrow.setPosition(kBubbleWidth / 2 + pointer, arrow.position().y);
    bubble->setVisible(true);

    // The bubble stands for 5 seconds and has faded after 7, while the text is taken out at 6,
    // during the fade. The faded bubble itself stays in the popup until the next tap or the next
    // report removes it.
    bubble->run(act::sequence(act::delay(5), act::fadeOut(2)));
    // The delayed call goes through a handle, since the text may be gone before it runs.
    const Handle<Node> held(*text);
    performWithDelay(
        *bubble,
        [held] {
            if (Node* node = held.get()) node->removeFromParent();
        },
        6);
}

// Leaves the replay just as the close button does, then shows the mail's report tab once the touch
// has ended. After outBattle neither the popup's members nor the sender are used, and it should
// stay so, as leaving may take the popup away.
void resultLayer::onReports(Widget& sender, TouchPhase phase) {
    outBattle(sender, phase);
    if (phase != TouchPhase::Ended) return;
    // An open mail screen is switched to the tab and not opened a second time.
    if (auto* mail = pop.getShowing<MailView>(screen::mail)) {
        mail->selectTab(MailTab::Reports);
    } else {
        pop.onShowPopDialog(screen::mail, MailTab::Reports);
    }
}

}  // namespace qelt

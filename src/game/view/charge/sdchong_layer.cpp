/*
 * Draws the page of one of two top-up events, picked by the type given to onShowsdchong(), from
 * the event's record in dd. That call has to come before onStart(), since the countdown and the
 * list both read _type. showList() empties the scroll view and fills it again with clones of
 * template widgets, so the templates themselves stay untouched. Both event pages put their rewards
 * through fillItems(), and a tap on a reward opens one balloon shared by the whole page.
 */
#include "game/view/charge/sdchong_layer.h"

#include "engine/scene/actions.h"
#include "engine/ui/label.h"
#include "engine/ui/progress.h"
#include "engine/ui/scroll_view.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/rules/purchases.h"

namespace qelt {
namespace {

constexpr float kBoxWidth = 140;
// The balloon's pending hide runs under this tag, so that a new tap can find it and stop it.
constexpr Tag kHideTip = 15;

}  // namespace

void sdchongLayer::onCreate() {
    setPicture("titleBlock/ico", "images/icon/task/gold/1900002.jpg");
}

void sdchongLayer::onShowsdchong(TopUpEvent type) {
    _type = type;
    auto& title = child<Label>("title");
    title.setText(langString(_type == TopUpEvent::Continuous ? "连续充值活动" : "累计充值活动"));
    title.setBold(true);
    show("tips", false);
}

void sdchongLayer::onStart() {
    eachSecond([this] { update(); });
    child<Countdown>("titleBlock/time").countWhileOpen(*this, [this] { return eventEnd(); });
    showList();
}

void sdchongLayer::onEnd() {
    child<ScrollView>("scrollview").innerContainer().removeAllChildren();
}

// None before the event's first word.
std::optional<Seconds> sdchongLayer::eventEnd() const {
    if (_type == TopUpEvent::Continuous) return dd.lianxuChong ? std::optional(dd.lianxuChong->endTime) : std::nullopt;
    return dd.leijiChong ? std::optional(dd.leijiChong->endTime) : std::nullopt;
}

// Runs on each beat as well as from showList(), so the time line appears or goes with the event's
// record while the page is open. The rows are not touched here.
void sdchongLayer::update() {
    show("titleBlock/time", eventEnd().has_value());
}

// The old rows go first, or a second call would double the list. The scroll comes last, when the
// new rows are in.
void sdchongLayer::showList() {
    child<ScrollView>("scrollview").innerContainer().removeAllChildren();
    update();
    child<Countdown>("titleBlock/time").refresh();
    _type == TopUpEvent::Continuous ? showContinuous() : showCumulative();
    child<ScrollView>("scrollview").scrollToTop();
}

// Items past the last slot are not shown; an empty slot holds nothing to tell of.
void sdchongLayer::fillItems(Widget& row, const std::string& gifts, int slots, bool grey) {
    // Slots count from 1 and gifts from 0. With three gifts and four slots, slot 1 takes items[0],
    // slot 3 takes items[2] and slot 4 is hidden; the skip for hidden cells also keeps the index
    // inside the vector.
    const auto items = giftPack(gifts);
    for (int slot = 1; slot <= slots; ++slot) {
        auto& cell = row.child<GiftSlot>(fmt::format("items/item{}", slot));
        cell.setGrey(grey);
        cell.setVisible(std::size_t(slot) <= items.size());
        if (!cell.isVisible()) continue;
        const Gift& gift = items[std::size_t(slot - 1)];
        cell.setGift(gift);
        cell.setText("count", std::to_string(gift.count));
        cell.onTap([this, &cell] { showTip(cell); });
    }
}

void sdchongLayer::showContinuous() {
    // Without a record the list stays empty, as showList() has already cleared it.
    if (!dd.lianxuChong) return;
    const ContinuousTopup& event = *dd.lianxuChong;
    auto& list = child<ScrollView>("scrollview").innerContainer();
    const Ref<Widget> head = child<Widget>("block4").clone();
    head->setText("heroname_0", langString("已经连续充值：{0}天", event.haveday));
    head->setText("heroname", langString("活动期间，连续充值可获得额外奖励，连续天数越多，奖励越丰厚。") + "\n" +
                                  langString("注意：中断充值后奖励将从第一日重新计算"));
    list.addChild(head);
    for (std::size_t i = 0; i < event.reward.size(); ++i) {
        // The place in the reward list is the day: reward[0] belongs to day 1.
        const int day = int(i) + 1;
        const Ref<Widget> row = child<Widget>("block1").clone();
        row->setText("heroname_0", langString("连续充值{0}天", day));
        // The day's last digit picks the picture, so day 7 takes 7.png and day 10 takes 0.png.
        row->setPicture("block5/day1/num", fmt::format("images/city/num/{}.png", day % 10));
        // With haveday at 3, the rows of days 1 to 3 get the collected mark and grey gifts, and
        // day 4 onwards stays plain.
        const bool reached = day <= event.haveday;
        row->show("collected", reached);
        fillItems(*row, event.reward[i], 4, reached);
        list.addChild(row);
    }
}

void sdchongLayer::showCumulative() {
    if (!dd.leijiChong) return;
    const CumulativeTopup& event = *dd.leijiChong;
    auto& list = child<ScrollView>("scrollview").innerContainer();

    std::vector<Count> tiers;
    for (const auto& tier : event.reward) tiers.push_back(tier.money);
    // One figure serves twice, as the bar's percentage and as the point to which the strip is
    // scrolled, so the two stay in step.
    const int progress = tierProgress(event.havemoney, tiers);

    const Ref<Widget> strip = child<Widget>("xiangzi").clone();
    auto& boxes = strip->child<Widget>("strip/forge/boxes");
    for (const auto& tier : event.reward) {
        const Ref<Widget> box = child<Widget>("box").clone();
        box->setText("point", getFormatMoney(tier.money));
        // A sum equal to the tier's already opens its box.
        box->setPicture(
            "box", event.havemoney >= tier.money ? "images/ui/sdchongzhi_open.png" : "images/ui/sdchongzhi_close.png");
        boxes.addChild(box);
    }
    // Each box takes 140, but the strip is never narrower than 640: four tiers need 560 and get
    // 640, five get 700.
    const float width = std::max(kBoxWidth * float(event.reward.size()), 640.0F);
    strip->child<Widget>("strip/forge").setWidth(width);
    strip->child<ProgressBar>("strip/forge/progressbar").setPercent(progress);
    list.addChild(strip);
    strip->child<ScrollView>("strip").scrollToPercent(float(progress), 0.1F);

    const Ref<Widget> head = child<Widget>("block4").clone();
    head->setText("heroname_0", langString("已充值：{0}", getFormatMoney(event.havemoney)));
    head->setText("heroname",
                  langString("活动期间累计充值达到指定金额就可获得额外奖励，奖励通过邮件发放，请注意查收。"));
    list.addChild(head);
    for (std::size_t i = 0; i < event.reward.size(); ++i) {
        const Ref<Widget> row = child<Widget>("block2").clone();
        row->setText("chu_Label_156", langString("累计充值{0}美分", getFormatMoney(event.reward[i].money)));
        fillItems(*row, event.reward[i].reward, 5, false);
        list.addChild(row);
    }
}

void sdchongLayer::showTip(GiftSlot& gift) {
    // A cell without a real gift opens nothing and leaves a balloon that is already up as it is.
    if (int(gift.gift().kind) <= 0) return;
    auto& tips = child<GiftBalloon>("tips");
    // 30 over the reward's middle, the point that the reward is placed by.
    constexpr float kOverReward = 30;
    tips.showAt(gift, gift.toScreen(gift.size().centre()) + Vec2{0, kOverReward}, 300);
    // The earlier hide must be stopped first. Otherwise a tap one second after another would lose
    // its balloon after half a second, when the first tap's 1.5 seconds run out.
    tips.stopActionByTag(kHideTip);
    tips.run(act::sequence(act::delay(1.5F), act::hide()), kHideTip);
}

}  // namespace qelt

/*
 * Runs a prize wheel in two forms; _Active picks the coin, the prize table and the requests. A
 * draw button checks the coins held, sends the draw and shows the blocker. The answer sets _award
 * and starts a per-frame update that walks _currValue round the ring while _targetValue counts the
 * steps down to zero; after a short delay finish opens the award panel and hides the blocker.
 * Apart from the spin, a half-second action on the stars node adds stars and refreshes the
 * countdown and the coin count. onEnd stops the timers and clears what InitData and the spin put
 * on the ring.
 */
#include "game/view/props/lotterypaid_layer.h"

#include "engine/audio/audio.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/sounds.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/toasts.h"
#include "framework/view_helpers.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "game/kit/kit.h"
#include "message/global_message.h"
#include "message/prop_message.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/lottery.h"

namespace qelt {
namespace {

constexpr Id kLuckyCoin = 2041;
constexpr Count kCoinPrice = 150;  // when the item config has no price for the coin
constexpr Long kHolidayDress = 2;
constexpr float kFinishDelay = 0.5F;
// Shared by two timers: the blinking of the resting ring and the halfSecond action that InitData
// starts.
constexpr float kChaseSeconds = 0.5F;
constexpr float kRingSize = 690;  // wide, and high at the least
constexpr float kTallestRing = 900;
// Under the info line, the room that the ring leaves above and below it on a phone 1280 high, which it keeps on a
// taller one while it grows.
constexpr float kInfoHeight = 41, kRingMargin = 222;
// Five slots share a side, so at the least height the gap is (690 - 2 * 72) / 4 = 136.5 both ways.
// The ring's width stays fixed, so across this step holds, while slotPlace works out the step down
// from the height.
constexpr float kSlotStep = 136.5F;  // from one slot's middle to the next
constexpr float kSlotInset = 72;     // from the ring's edge to the corner slots' middles
constexpr Tag kChase = 11, kRays = 12, kSpin = 13, kHalfSecond = 14, kFinish = 15;
constexpr int kMarkers = 4;
// One opacity for each marker, the pointer first and then its tail, fading with the distance
// behind it.
constexpr std::uint8_t kMarkerOpacity[kMarkers] = {204, 153, 102, 51};
constexpr float kTipWidth = 360;  // its foot 50 over the slot's middle
constexpr float kTipRise = 50;

// Slot n's middle in a ring that high, clockwise from the top left corner.
Vec2 slotPlace(int number, float height) {
    // Each corner belongs to the side that reaches it first: slots 1 to 5 run along the top, 6 to
    // 9 down the right, 10 to 13 back along the foot and 14 to 16 up the left. Slot 10, for
    // example, has i = 9, so column 3, row 4.
    const int i = number - 1;
    int column = 0, row = 0;  // from the top left
    if (i < 5) {
        column = i;
    } else if (i < 9) {
        column = 4, row = i - 4;
    } else if (i < 13) {
        column = 12 - i, row = 4;
    } else {
        row = 16 - i;
    }
    // The four steps down fill the height between the insets: 136.5 each in a ring 690 high, 189
    // in one 900 high. The y axis points up, so rows are taken off the top.
    const float down = (height - 2 * kSlotInset) / 4;
    return {kSlotInset + kSlotStep * float(column), height - kSlotInset - down * float(row)};
}

// Light k on the edge of a ring that high, seven to a side, clockwise from the top left corner.
Vec2 lightPlace(int number, float height) {
    // The share runs from 0 to 6/7 and stops short of the corner, which is the first light of the
    // next side. Light 1 stands in the top left corner and light 8 in the top right, so no two
    // lights share a corner.
    const float share = float((number - 1) % 7) / 7;
    const float across = share * (kRingSize - 24), down = share * (height - 24);
    const float left = 12, right = kRingSize - 12, low = 12, high = height - 12;
    switch ((number - 1) / 7) {
        case 0: return {left + across, high};
        case 1: return {right, high - down};
        case 2: return {right - across, low};
        default: return {left, low + down};
    }
}

// The qelt:: is needed: inside this function the plain name finds this two-argument overload and
// hides the one that maps a light to its picture number.
std::string lightPicture(int number, bool lit) {
    return fmt::format("images/ui/light{}_{}.png", qelt::lightPicture(number), lit ? "light" : "dark");
}

}  // namespace

// On a taller phone the ring, and the wheel's area with it, grow taller: the slots down its sides move apart, and the
// middle column stays in its middle.
void lotterypaidLayer::growRing() {
    Widget& ring = child<Widget>("bg/wheel/ring");
    const float room = child<Widget>("bg").size().height - kInfoHeight;
    // With bg 1275 high the ring gets 1275 - 41 - 444 = 790; above 1385 the upper limit of 900
    // holds.
    const float height = std::clamp(room - 2 * kRingMargin, kRingSize, kTallestRing);
    const float more = height - ring.size().height;
    // A ring that already has its height is left alone, so a second call adds nothing to the
    // holder or the wheel area.
    if (more <= 0) return;
    ring.setHeight(height);
    // Holder and wheel area grow by the same amount as the ring, not to the same height, so the
    // margins they have round it are kept.
    Widget& holder = *static_cast<Widget*>(ring.parent());
    holder.setHeight(holder.size().height + more);
    child<Widget>("bg/wheel").setHeight(child<Widget>("bg/wheel").size().height + more);
}

float lotterypaidLayer::ringHeight() const {
    return child<Widget>("bg/wheel/ring").size().height;
}

// Finds the clone by the tag that onCreate gave it. Slots use their own number and lights 100 plus
// theirs, so the two ranges must not meet among the ring's children.
Widget& lotterypaidLayer::slot(int number) const {
    return child<Widget>("bg/wheel/ring").child<Widget>(Tag(number));
}

Widget& lotterypaidLayer::light(int number) const {
    return child<Widget>("bg/wheel/ring").child<Widget>(Tag(100 + number));
}

void lotterypaidLayer::onCreate() {
    Widget& ring = child<Widget>("bg/wheel/ring");
    // Must come before the loops, since slotPlace and lightPlace read the ring's final height.
    growRing();
    for (int number = 1; number <= kWheelSlots; ++number) {
        Widget& made = ring.addClone(child<Widget>("bg/wheel/ring/slot"));
        made.setTag(number);
        // slotPlace gives a middle, while the clone is placed by its lower left corner, hence half
        // its size is taken off.
        made.setPosition(slotPlace(number, ringHeight()) - Vec2{made.size().width, made.size().height} / 2);
        made.onTap([this, number] { onShowTips(number); });
    }
    for (int number = 1; number <= kWheelLights; ++number) {
        Widget& made = ring.addClone(child<Widget>("bg/wheel/ring/light"));
        made.setTag(100 + number);
        made.setPosition(lightPlace(number, ringHeight()));
    }
    onTap("bg/wheel/ring/once", [this] { lotteryOnce(); });
    onTap("bg/wheel/ring/ten", [this] { lotteryTen(); });
    onTap("award", [this] { CloseGet(); });
    onTap("bg", [this] { unShowTips(); });
}

void lotterypaidLayer::onShowLotteryPaid(Wheel type) {
    // Set first, because the coin, the prize table and the end time all depend on it. InitData,
    // further down, counts the coins of _itemId, so that has to be settled before it too.
    _Active = type == Wheel::Holiday;
    _itemId = _Active ? dd.LotteryPaidItem : kLuckyCoin;
    const std::string coin = _Active ? getToolsIcon(_itemId) : "images/ui/ic27.png";
    setPicture("bg/wheel/ring/coinIcon", coin);
    child<Widget>("bg/wheel/ring/once").setPicture("icon", coin);
    child<Widget>("bg/wheel/ring/ten").setPicture("icon", coin);
    // The coins that a spin costs read as every other count does.
    child<Widget>("bg/wheel/ring/once").setText("count", countText(1));
    child<Widget>("bg/wheel/ring/ten").setText("count", countText(10));
    setText("title", langString(_Active ? "万圣节转盘" : "幸运转盘"));
    const bool dressed = dd.HolidayAppearance == kHolidayDress;
    show("bg/bback", dressed);
    show("bg/wheel/hua", dressed);
    if (dressed) {
        setPicture("bg/bback", "images/active/LotteryPaid_bback.png");
        setPicture("bg/wheel/hua", "images/active/LotteryPaid_hua.png");
    }
    InitData();
    pop.closeOtherNow(Level::Top);
}

bool lotterypaidLayer::onBefore() {
    // Both wheels' answers and notices are registered whichever form is open, and they end in the
    // same two handlers. A notice carries no result, so it is passed on as a success and redraws
    // the prizes.
    whileOpen(qz.net->registerEvent(Qmv_lottery_paid, [this](const WheelResult& r) { onGetRetInfo(r); }));
    whileOpen(qz.net->registerEvent(Qmv_LotteryHolidayAction, [this](const WheelResult& r) { onGetRetInfo(r); }));
    whileOpen(qz.net->registerEvent(Qmb_notify_SNLotteryPaid, [this] { onGetInfo(Code::kOk); }));
    whileOpen(qz.net->registerEvent(Qmb_notify_SNLotteryHoliday, [this] { onGetInfo(Code::kOk); }));
    return true;
}

void lotterypaidLayer::onStart() {
    // With no prizes loaded yet the list is requested, and the slots are filled when the notice
    // reaches onGetInfo.
    if (prizes().empty()) {
        getItems();
    } else {
        showAward();
    }
    startCenter();
}

void lotterypaidLayer::onEnd() {
    // The exchange clears the stored sound along with stopping it, so a later close doesn't stop
    // the same one again.
    if (_effect != SoundId::None) audio().stopEffect(std::exchange(_effect, SoundId::None));
    _time = 1;
    if (!isBeingReplaced()) hudBars().unSelectBtns();
    unShowTips();
    endCenter();
    // The screen itself carries the delayed finish, which would otherwise open the award panel
    // after closing; the stars node carries the half-second action.
    for (Node* node :
         {static_cast<Node*>(this), &child("bg/wheel/ring"), child("bg/wheel/ring").parent(), &child("bg/stars")})
        node->stopAllActions();
    child("award/rays").stopAllActions();
    // The spin's update is no action, so stopAllActions doesn't reach it. It has to end before the
    // markers go, because setItemPos indexes _posItem without checking its size.
    child("bg/wheel/ring").unscheduleUpdate();
    _isStarted = false;
    for (int number = 1; number <= kWheelLights; ++number) light(number).setPicture(kNoPicture);
    // _posItem holds plain pointers to children of the ring. The exchange empties it as the
    // markers are removed, so no pointer outlives its widget.
    for (Widget* marker : std::exchange(_posItem, {})) marker->removeFromParent();
    child("bg/stars").removeAllChildren();
    child("bg/wheel/ring/centreImage").removeAllChildren();
    child("bg/wheel/ring/sparks").removeAllChildren();
    show("blocker", false);
}

const NetTable& lotterypaidLayer::prizes() const {
    return _Active ? dd.LotteryPaidActive : dd.LotteryPaid;
}

void lotterypaidLayer::InitData() {
    _award = 0;
    _type = 0;
    show("award", false);
    child("award/rays").stopAllActions();
    _count = 1;
    // Read before the halfSecond call at the end, which compares the held coins with _coin and
    // redraws the text when they differ.
    _coin = getToolsCount(_itemId);
    setPicture("bg/wheel/ring/centreImage", kNoPicture);
    // Cleared first, so that showing the screen again doesn't leave two half-second timers running
    // side by side.
    child("bg/stars").stopAllActions();
    child("bg/stars")
        .run(act::forever(act::sequence(act::delay(kChaseSeconds), act::call([this] { halfSecond(); }))), kHalfSecond);
    for (Widget* marker : std::exchange(_posItem, {})) marker->removeFromParent();
    Widget& ring = child<Widget>("bg/wheel/ring");
    for (int i = 0; i < kMarkers; ++i) {
        Widget& marker = ring.addClone(child<Widget>("bg/wheel/ring/marker"));
        marker.setOpacity(kMarkerOpacity[i]);
        marker.setPosition(slotPlace(1, ringHeight()));
        // At rest just the first marker shows; the tail appears with the first step of a spin.
        marker.setVisible(i == 0);
        _posItem.push_back(&marker);
    }
    for (int number = 1; number <= kWheelLights; ++number) light(number).setPicture(lightPicture(number, false));
    show("blocker", false);
    setText("bg/wheel/ring/coinCount", getFormatMoney(_coin));
    // Called once by hand, as the repeating action waits half a second before its first round.
    halfSecond();
}

void lotterypaidLayer::getItems() {
    qz.net->rpc(_Active ? holidayWheelRequest(WheelAction::List) : wheelRequest(WheelAction::List), Mask::Clear);
}

void lotterypaidLayer::showAward() {
    const NetTable& table = prizes();
    for (int number = 1; number <= kWheelSlots; ++number) {
        // Rows count from 1 like the slots, so row n fills slot n; a table shorter than the wheel
        // leaves the last slots empty.
        const bool filled = number <= table.rowCount();
        // The cast is unchecked: the slot template in the layout has to be an ItemSlot.
        auto& shown = static_cast<ItemSlot&>(slot(number));
        if (filled) {
            showProp(shown, int(table.row(number)["id"]), "");
        } else {
            showEmpty(shown);
        }
    }
    setText("bg/wheel/ring/coinCount", getFormatMoney(_coin));
}

// Draws with a held coin, or else offers gold for one. The two ways of paying are different
// actions here, unlike the ten draws.
void lotterypaidLayer::lotteryOnce() {
    if (getToolsCount(_itemId) >= 1) return sendDraw(WheelAction::DrawWithCoin, 1);
    offerGoldFor(1, WheelAction::DrawWithGold, 1);
}

void lotterypaidLayer::lotteryTen() {
    const Count held = getToolsCount(_itemId);
    if (held >= 10) return sendDraw(WheelAction::TenDraws, 2);
    // Gold is asked for the missing coins alone: with 7 held the offer covers 3. The request is
    // the same TenDraws as with enough coins.
    offerGoldFor(10 - held, WheelAction::TenDraws, 2);
}

// The holiday wheel has no gold price: it offers the store.
void lotterypaidLayer::offerGoldFor(Count coins, WheelAction action, int type) {
    if (_Active) {
        return dialogs().onShowSure(*this, {.title = langString("警告"),
                                            .text = langString("道具不足提示"),
                                            .onConfirm = onPay,
                                            .look = SureLook::Warning,
                                            .buttons = SureButtons::Offer,
                                            .offerLabel = langString("充值")});
    }
    const PropRow* coin = dd.cfgProp.find(kLuckyCoin);
    // The price shown is the shortfall times the price of one coin: 3 missing coins at the
    // fallback price make 450 gold.
    const Count price = coin ? coin->value : kCoinPrice;
    dialogs().onShowSure(*this, {.title = langString("纪念币不足"),
                                 .text = langString("纪念币不足，将使用{0}金币.\n是否继续？", coins * price),
                                 .onConfirm = [this, action, type] { sendDraw(action, type); },
                                 .look = SureLook::Warning});
}

void lotterypaidLayer::sendDraw(WheelAction action, int type) {
    qz.net->rpc(_Active ? holidayWheelRequest(action) : wheelRequest(action), Mask::Clear);
    // Blocks the screen until the draw is over. A refusal or an empty answer hides the blocker at
    // once, a win not until finish.
    show("blocker", true);
    _type = type;
}

void lotterypaidLayer::onGetRetInfo(const WheelResult& result) {
    if (refuse(result.code)) {
        show("blocker", false);
        return;
    }
    // Nothing won, as for the list: the wheel is free again.
    if (result.count == 0) {
        show("blocker", false);
        return;
    }
    // Must be set before startAction, which looks for a slot holding this prize.
    _award = result.item;
    _awardCnt = result.count;
    _time = 1;
    startAction();
    child("bg/wheel/ring").scheduleUpdate([this](float) { update(); });
    // The award panel is filled now while it is still hidden; finish shows it once the pointer has
    // stopped.
    showProp(child<ItemSlot>("award/awardIcon"), _award, "");
    if (_type == 1 || _type == 2) {
        setText("award/awardText", nameCount(getGiftsTips(GiftKind::Item, _award, 1).name, _awardCnt));
        show("award/awardCount", false);
        show("award/awardCaption", false);
    }
}

void lotterypaidLayer::onGetInfo(Code code) {
    if (refuse(code)) return;
    showAward();
}

void lotterypaidLayer::startAction() {
    std::vector<Id> items;
    // Collected in row order, so that a place in this list matches a slot on the ring.
    for (const auto row : prizes()) items.push_back(row["id"]);
    _showIndex = stopSlot(items, _award, gameRandom().between(0, 3));
    // Counted from the slot where the last spin left the pointer, so spins follow on from each
    // other.
    const int total = spinSteps(_showIndex, _currValue);
    _targetValue = total;
    // Keeps the full length while _targetValue counts down; update needs both to work out the
    // pace.
    _temptargetValueCount = total;
    _isStarted = true;
    _getTick = 1;
}

// Once a frame, however long the frame.
void lotterypaidLayer::update() {
    ++_getTick;
    const int frames = framesPerStep(_targetValue, _temptargetValueCount);
    // _getTick restarts at 1 and is raised before the test, so the extra 1 makes up for it. With
    // frames = 3 the divisor is 4 and the ticks run 2, 3, 4: a step on every third frame. A
    // divisor of 1 steps every frame.
    _tagCount = frames <= 1 ? 1 : frames + 1;
    if (_targetValue > 0) showLights(_targetValue);
    if (_targetValue > 0 && _getTick % _tagCount != 0) return;
    _getTick = 1;
    if (_targetValue > 0) {
        --_targetValue;
        _currValue = nextSlot(_currValue);
        setItemPos(_currValue, false);
        // The last step is silent. The tick sounds go round four variants, _time running 1, 2, 3,
        // 4 and back to 1.
        if (_targetValue > 0) {
            _effect = playSound(sound::LotteryTicks + _time);
            _time = _time % 4 + 1;
        }
        return;
    }
    // Reached one frame after the last step, when no steps are left. setItemPos then unschedules
    // this update, so finish is queued once per spin.
    _isStarted = false;
    setItemPos(_currValue, true);
    run(act::sequence(act::delay(kFinishDelay), act::call([this] { finish(); })), kFinish);
}

void lotterypaidLayer::showLights(int left) {
    // The resting blink repaints the same lights every half second and would overwrite the trail.
    endCenter();
    for (int number = 1; number <= kWheelLights; ++number)
        light(number).setPicture(lightPicture(number, isInTrail(number, left)));
}

void lotterypaidLayer::setItemPos(int pos, bool stopped) {
    if (stopped) {
        // The tail is hidden and the pointer alone stays on the winning slot.
        for (int i = 0; i < kMarkers; ++i) _posItem[std::size_t(i)]->setVisible(i == 0);
        _posItem.front()->setPosition(slotPlace(pos, ringHeight()));
        _targetValue = 0;
        child("bg/wheel/ring").unscheduleUpdate();
        startCenter();
        setPicture("bg/wheel/ring/centreImage", getToolsIcon(_award));
        return;
    }
    endCenter();
    for (int i = 0; i < kMarkers; ++i) {
        Widget& marker = *_posItem[std::size_t(i)];
        // Marker i stands i slots behind the pointer. Adding kWheelSlots keeps the remainder from
        // going negative: with the pointer on slot 2 the markers stand on 2, 1, 16 and 15.
        const int on = (pos - i - 1 + kWheelSlots) % kWheelSlots + 1;
        marker.setVisible(true);
        marker.setPosition(slotPlace(on, ringHeight()));
    }
    const NetTable& table = prizes();
    // An empty slot has no row, so the centre keeps the picture of the slot before.
    if (pos <= table.rowCount()) setPicture("bg/wheel/ring/centreImage", getToolsIcon(table.row(pos)["id"]));
    const Vec2 middle = slotPlace(pos, ringHeight());
    constexpr float kSparkSquare = 125;
    sparkle(child("bg/wheel/ring/sparks"),
            {middle.x - kSparkSquare / 2, middle.y - kSparkSquare / 2, kSparkSquare, kSparkSquare}, 10, false);
}

void lotterypaidLayer::finish() {
    Widget& centre = child<Widget>("bg/wheel/ring/centreImage");
    sparkle(centre, {centre.size().width / 2 - 100, centre.size().height / 2 - 100, 200, 200}, 40, true);
    show("blocker", false);
    setPicture("bg/wheel/ring/centreImage", getToolsIcon(_award));
    // Counted again here, so the number is right as the panel opens, without waiting for the next
    // half-second round.
    _coin = getToolsCount(_itemId);
    setText("bg/wheel/ring/coinCount", getFormatMoney(_coin));
    show("award", true);
    _effect = playSound(sound::Award);
    Node& rays = child("award/rays");
    rays.setScale(0.8F);
    // Old turns are stopped first, since a second endless one would add its speed. One degree each
    // sixtieth of a second makes a full turn in six seconds.
    rays.stopAllActions();
    rays.run(act::forever(act::rotateBy(1.0F / 60, 1)), kRays);
}

void lotterypaidLayer::CloseGet() {
    show("award", false);
    child("award/rays").stopAllActions();
}

// The ring blinks in two halves while the pointer rests.
void lotterypaidLayer::startCenter() {
    // Ends a blink that is already running, so that two never repaint the lights in turn.
    endCenter();
    _count = 1;
    child("bg/wheel/ring")
        .run(act::forever(act::sequence(act::delay(kChaseSeconds), act::call([this] {
                                            ++_count;
                                            for (int number = 1; number <= kWheelLights; ++number) {
                                                // A light is lit when its picture number and _count
                                                // are both even or both odd. _count starts at 1 and
                                                // is raised first, so the even pictures light up
                                                // first, then the odd ones, each for half a second.
                                                const bool even = qelt::lightPicture(number) % 2 == 0;
                                                light(number).setPicture(
                                                    lightPicture(number, even == (_count % 2 == 0)));
                                            }
                                        }))),
             kChase);
}

void lotterypaidLayer::endCenter() {
    child("bg/wheel/ring").stopActionByTag(kChase);
}

void lotterypaidLayer::halfSecond() {
    Node& stars = child("bg/stars");
    const Ref<Sprite> made = newSpriteFromUI("images/ui/lightEffectex.png");
    stars.addChild(made);
    Sprite& star = *made;
    // Over the wheel, counted from the wheel area's lower left corner.
    const Rect area = child("bg/wheel").screenBounds();
    star.setPosition(stars.toLocal(
        {area.x + float(gameRandom().between(100, 599)), area.y + float(gameRandom().between(710, 859))}));
    star.setScale(0.1F);
    const float turn = gameRandom().between(0, 1) == 0 ? 900 : -900;
    // The star lives 1 + 0.5 + 1 = 2.5 seconds, as long as its turn, and then removes itself. With
    // a new one every half second, about five are on show.
    star.run(act::sequence(act::scaleTo(1, 1.6F), act::delay(0.5F), act::scaleTo(1, 0.2F), act::removeSelf()));
    star.run(act::rotateTo(2.5F, turn));

    const Seconds now = getServerTime();
    const Seconds until = _Active ? dd.LotteryPaidTimeEndActive : dd.LotteryPaidTime;
    // Once the end time has passed the countdown is no longer restarted.
    if (until > now) {
        auto& info = child<Countdown>("bg/info/infoText");
        info.setLead(langString(_Active ? "关闭时间:" : "刷新时间:"));
        info.showUntil(until);
    }
    // Picks up coins gained or spent elsewhere while the screen is open, and redraws the text just
    // when the number changes.
    if (const Count held = getToolsCount(_itemId); held != _coin) {
        _coin = held;
        setText("bg/wheel/ring/coinCount", getFormatMoney(_coin));
    }
}

void lotterypaidLayer::onShowTips(int number) {
    const NetTable& table = prizes();
    // An empty slot has no prize to describe, and its row must not be read.
    if (number > table.rowCount()) return;
    const GiftTips tips = getGiftsTips(GiftKind::Item, int(table.row(number)["id"]), 1);
    setText("tips/tipTitle", tips.name);
    setText("tips/tipText", tips.tip);
    Widget& bubble = child<Widget>("tips");
    bubble.setVisible(true);
    const Rect box = slot(number).screenBounds();
    const float x = box.centre().x;
    // Near a side the bubble is shifted inward: for a slot at x = 100 it starts at 100 - 0.2 * 360
    // = 28, for one at 600 at 312, and in the middle it is centred on the slot.
    const float share = x < 250 ? 0.2F : x > 550 ? 0.8F : 0.5F;
    const Vec2 local = bubble.parent()->toLocal({x - share * kTipWidth, box.centre().y + kTipRise});
    bubble.setPosition(local);
}

void lotterypaidLayer::unShowTips() {
    show("tips", false);
}

// Sparkles that start on the sides of a box: shrinking and drifting off, or bursting outward.
void lotterypaidLayer::sparkle(Node& layer, Rect box, int count, bool burst) {
    for (int i = 0; i < count; ++i) {
        // A burst deals its sparks evenly, so 40 give ten a side. Otherwise they go in threes to
        // the top, foot and right, and the rest to the left: of 10 sparks, 3, 3, 3 and 1.
        const int side = burst ? i % 4 : (i < 3 ? 0 : i < 6 ? 1 : i < 9 ? 2 : 3);
        const float along = float(gameRandom().between(0, 100)) / 100;
        Vec2 at;
        Vec2 away;
        switch (side) {
            case 0: at = {box.x + along * box.width, box.top()}, away = {0, 1}; break;
            case 1: at = {box.x + along * box.width, box.y}, away = {0, -1}; break;
            case 2: at = {box.right(), box.y + along * box.height}, away = {1, 0}; break;
            default: at = {box.x, box.y + along * box.height}, away = {-1, 0}; break;
        }
        const Ref<Sprite> made = newSpriteFromUI("images/ui/fruit_light.png");
        layer.addChild(made);
        Sprite& spark = *made;
        spark.setPosition(at);
        spark.setScale(0.8F);
        const float turn = gameRandom().between(0, 1) == 0 ? 100 : -100;
        const float wait = gameRandom().between(0, 1) == 0 ? 0.1F : 0;
        if (burst) {
            const float reach = float(gameRandom().between(50, 99));
            // The spark is gone 0.6 or 0.7 seconds after it starts, before its one-second move
            // ends, so it doesn't cover the whole reach.
            spark.run(
                act::sequence(act::delay(wait), act::scaleTo(0.4F, 1.2F), act::scaleTo(0.2F, 0), act::removeSelf()));
            spark.run(act::rotateBy(0.3F, turn));
            spark.run(act::moveBy(1, away * reach));
        } else {
            spark.run(
                act::sequence(act::delay(wait), act::scaleTo(0.3F, 0.5F), act::scaleTo(0.5F, 0), act::removeSelf()));
            spark.run(act::rotateBy(0.5F, turn));
            // Here the direction in away is not used: these sparks all drift down and to the left,
            // whichever side they start on.
            spark.run(act::moveBy(1, {-30, -30}));
        }
    }
}

}  // namespace qelt

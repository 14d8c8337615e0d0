/*
 * Keeps a set of named child nodes in step with the tables in `dd`. At each refresh the functions
 * above the class methods turn the tables into a text or nothing, and showBubble() makes, rewrites
 * or removes the bubble to match. While `_homes` has entries, a per-frame update places the
 * bubbles again: first each is brought into the open part of the map, then those that had to leave
 * home are shifted off the others.
 */
#include "game/city/map_notices.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/ui/layout.h"
#include "framework/popups.h"
#include "framework/screens/store.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/tutorial.h"
#include "game/kit/keep_in_view.h"
#include "state/config/city_rows.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/split.h"

namespace qelt {
namespace {

using Text = std::optional<std::string>;

constexpr Long kChristmas = 2;
constexpr Long kHalloween = 5;
constexpr Long kThanksgivingActivity = 3;
// Counted in refreshes: a blinking bubble shows in phases 0 to 3 and is hidden in 4 to 12.
constexpr int kBlinkCycle = 13;
constexpr int kBlinkShown = 4;

// Bubbles this far apart on the map read as two.
constexpr float kApart = 8;
// From the top down: a bubble moved into view gives way to those before it and to the offers' areas.
constexpr std::string_view kBubbleOrder[]{"specialTask", "lottery",     "crossServer", "bank",
                                          "ResCharge",   "BonusCharge", "activity"};
constexpr std::string_view kOfferAreas[]{"ResChargeArea", "BonusChargeArea"};

struct Taken {
    Rect place;                // in the map, with room to spare around it
    std::optional<Vec2> home;  // a bubble's, which others at the same home may share (two offers run at one spot)
};

Rect grown(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

Rect movedBy(const Rect& r, Vec2 by) {
    return {r.x + by.x, r.y + by.y, r.width, r.height};
}

bool within(const Rect& inner, const Rect& outer) {
    // Allows for rounding, so that a bubble flush with the edge still counts as whole.
    constexpr float kSlack = 0.5F;
    return inner.x >= outer.x - kSlack && inner.right() <= outer.right() + kSlack && inner.y >= outer.y - kSlack &&
           inner.top() <= outer.top() + kSlack;
}

// The sum of the steps across and up, not the straight line: from {0, 0} to {3, 4} it is 7.
float distance(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// The nearest place to its own from which `bubble` stands clear of everything taken and whole in `open`, reached in
// at most two moves off what it stands on; none when every such place is taken or out of view.
std::optional<Vec2> clearPlace(Node& bubble, Vec2 home, const std::vector<Taken>& taken, const Rect& open) {
    const Vec2 from = bubble.position();
    const Rect body = bubble.bounds();
    const auto clashes = [&](Vec2 at, const Taken& other) {
        // Bubbles with the same home never clash, so two offers at one spot do not push each other
        // away.
        return !(other.home && *other.home == home) && other.place.intersects(movedBy(body, at - from));
    };
    const auto clear = [&](Vec2 at) {
        return std::none_of(taken.begin(), taken.end(), [&](const Taken& other) { return clashes(at, other); });
    };
    const auto inView = [&](Vec2 at) {
        // The screen bounds depend on where the node stands in the moved and scaled map, so the
        // bubble is put there to be measured. It must go back to `from`, on which the later tests
        // rely.
        bubble.setPosition(at);
        const bool whole = within(bubble.screenBounds(), open);
        bubble.setPosition(from);
        return whole;
    };
    std::vector<Vec2> tried{from};
    std::optional<Vec2> best;
    // The second round starts from every place the first one reached, even those out of view or
    // taken, and runs only if the first found nothing. If the bubble clashes with nothing where it
    // stands, there are no candidates and the result is empty; placeBubbles() then leaves it where
    // it is.
    for (int move = 0; move < 2 && !best; ++move) {
        std::vector<Vec2> next;
        for (const Vec2 at : tried) {
            const Rect here = movedBy(body, at - from);
            for (const Taken& other : taken) {
                if (!clashes(at, other)) continue;
                const Rect& o = other.place;
                // Four ways off the obstacle, each just far enough to touch its edge: left, right,
                // down and up. A bubble spanning x 0 to 40 against one spanning 30 to 80 moves by
                // 30 - 40 = -10 or by 80 - 0 = 80.
                next.push_back({at.x + o.x - here.right(), at.y});
                next.push_back({at.x + o.right() - here.x, at.y});
                next.push_back({at.x, at.y + o.y - here.top()});
                next.push_back({at.x, at.y + o.top() - here.y});
            }
        }
        for (const Vec2 at : next) {
            // Of two places equally far the earlier one stays. The view test comes last, as it has
            // to move the node.
            if ((!best || distance(at, from) < distance(*best, from)) && clear(at) && inView(at)) best = at;
        }
        tried = std::move(next);
    }
    return best;
}

// Its spaces do not break, so a narrow bubble wraps before the countdown and not inside it.
std::string timeLeftTo(Seconds end) {
    std::string left = getLeftTime(end - getServerTime());
    // The replacement contains no plain space, so searching on from the same index finds the next
    // one and the loop ends.
    for (std::size_t at = left.find(' '); at != std::string::npos; at = left.find(' ', at))
        left.replace(at, 1, "\u00a0");
    return left;
}

std::string countdownTo(Seconds end) {
    return langString("({0})", timeLeftTo(end));
}

// A bubble's words and the countdown in brackets after them: with a blank between in every language, or, as the
// feast's and the cross-server sign-up's Chinese have it, with none, where English still takes one.
std::string titledCountdown(std::string_view title, Seconds end) {
    return langString("{0} ({1})", langString(title), timeLeftTo(end));
}

std::string markedCountdown(std::string_view title, Seconds end) {
    return langString("{0}({1})", langString(title), timeLeftTo(end));
}

// Both ends are excluded: at the very second of the start or the end it is not running.
bool isRunning(Seconds start, Seconds end) {
    return start < getServerTime() && getServerTime() < end;
}

Text specialTask() {
    if (dd.myinfo["TaskNewbieId"] == 0) return std::nullopt;
    const Seconds end = dd.myinfo["TaskNewbieTime"];
    // Once the time is up the bubble asks the player to fetch the reward, and stays until
    // TaskNewbieId is 0.
    if (end <= getServerTime()) return langString("任务已完成，请领取你的奖励！");
    return titledCountdown("Commander,Here is a Special Task for you", end);
}

Text bankRewards() {
    const Long reached = dd.mybuilds.findRow("bid", building::Bank)["level"];
    // Level 1 is not looked at, and maxlevel keeps the look-up within the configured levels. One
    // unclaimed level that has rewards is enough for the notice.
    for (int level = 2; level <= std::min<Long>(reached, dd.cfgBuilding[building::Bank].maxlevel); ++level) {
        const bool claimed = to2str(dd.mygifts["bankGetLevel"], level);
        if (!claimed && !dd.cfgBuildingUp[building::Bank][level].rews.empty())
            return langString("你有可以领取的银行升级奖励");
    }
    return std::nullopt;
}

// The first from `dd.ShowActive` on, round the table, which then points at it.
ConstTableRow runningActivity() {
    const int count = dd.ActiveInfo.rowCount();
    // The index can lie past the end, either because checkCityEffects() has stepped it on from the
    // last row or because the table has shrunk.
    if (dd.ShowActive > count) dd.ShowActive = 1;
    for (int i = 0; i < count; ++i) {
        // Rows count from 1, hence the shift down and up again: with 4 rows and ShowActive at 3
        // the order is 3, 4, 1, 2.
        const auto activity = dd.ActiveInfo.row((dd.ShowActive - 1 + i) % count + 1);
        if (!isRunning(activity["startTime"], activity["endTime"])) continue;
        dd.ShowActive = activity.number();
        return activity;
    }
    return {};
}

Text activityNotice(ConstTableRow activity) {
    const auto underWay = [](const std::string& name) { return langString("{0}正在进行中", name) + "\n"; };
    if (const auto* kind = activity ? dd.Cfg_Activity_type.find(activity["id"]) : nullptr) {
        const std::string name =
            activity["type"] == kThanksgivingActivity ? langString("感恩狂欢") : langString(kind->name);
        return underWay(name) + countdownTo(activity["endTime"]);
    }
    const Long own = dd.myinfo["ActiveID"];
    // With no activity running, the player's own one counts only if its id is positive, its end
    // lies ahead and the player is above level 1.
    if (!activity && (own <= 0 || dd.myinfo["ActiveEnd"] <= getServerTime() || dd.myinfo["level"] <= 1))
        return std::nullopt;
    const bool named = dd.myinfo["ActiveType"] == 1 && (own == 1 || own == 2);
    return (named ? underWay(langString(own == 1 ? "文明复兴" : "强国安邦")) : "") +
           countdownTo(dd.myinfo["ActiveEnd"]);
}

Text holidayLottery() {
    if (dd.LotteryPaidTimeActive == 0 || !isRunning(dd.LotteryPaidTimeActive, dd.LotteryPaidTimeEndActive))
        return std::nullopt;
    return markedCountdown("感恩狂欢已开启！", dd.LotteryPaidTimeEndActive);
}

Text crossServerEvent() {
    if (dd.KFRoomInfo.empty()) return std::nullopt;
    // Only the last row counts. Up to its start the bubble counts down to it, from then to the end
    // it says that the event has begun, and afterwards there is none.
    const auto room = dd.KFRoomInfo.row(dd.KFRoomInfo.rowCount());
    if (room["startime"] >= getServerTime()) return markedCountdown("跨服战场活动正在报名中", room["startime"]);
    return room["endtime"] >= getServerTime() ? Text(langString("跨服战场活动已经开始")) : std::nullopt;
}

}  // namespace

void MapNotices::checkCityEffects() {
    if (dd.HolidayAppearance == kHalloween) decorate("images/active/nangua", "Halloween_play", {65, 20});
    // While a tutorial step is showing, the bubbles and offers stay as the last refresh left them.
    if (!tutorial().isOver() && tutorial().isStepShowing()) return;
    // Forgets the last refresh's area; the first bubble to be shown measures it anew and the rest
    // of this refresh shares it.
    _openArea.reset();

    showBubble({"specialTask", {2277, 1337}, 3}, specialTask());
    showOffer({"ResCharge", "ResChargeTime", "ResChargeArea"}, "城市发展特惠", OfferKind::Merchant,
              "images/city/ResShow", "Resources_play");
    showBubble({"bank", {797, 1769}, 2, true}, bankRewards());
    const auto activity = runningActivity();
    // Steps on to the next activity just as the bubble goes dark, so its words change while it is
    // hidden. showBubble() stands first because it has to run even when there is no activity.
    if (showBubble({"activity", {1877, 1167}, 1, true}, activityNotice(activity)) && activity) ++dd.ShowActive;
    if (dd.HolidayAppearance == kChristmas) decorate("images/active/Christmas", "Shengdanqifen_play", {460, 280});
    showOffer({"BonusCharge", "BonusChargeTime", "BonusChargeArea"}, "万圣节惊喜充值", OfferKind::Bonus,
              "images/active/nanguaex", "Halloween activities_play");
    showBubble({"lottery", {631, 1560}, 3, true}, holidayLottery());
    showBubble({"crossServer", {3500, 1560}, 3}, crossServerEvent());
}

bool MapNotices::showBubble(const Bubble& bubble, const Text& text) {
    auto* shown = findChild<Widget>(bubble.name);
    if (!text) {
        if (shown) shown->removeFromParent();
        // Dropping the count makes a bubble that comes back start its cycle visible, at phase 0.
        _blinks.erase(bubble.name);
        _homes.erase(bubble.name);
        return false;
    }
    if (!shown) {
        const Ref<Widget> made = loadLayout("cityBubble");
        made->setName(bubble.name);
        made->setPosition(bubble.at);
        addChild(made, bubble.z);
        shown = made.get();
        // Tested before the home is added, so the update is scheduled for the first bubble only;
        // keepBubblesInView() ends it when the last has gone.
        if (_homes.empty()) scheduleUpdate([this](float) { keepBubblesInView(); });
        // Both maps hold views of the name, not copies, so the name must outlive them, as a string
        // literal does.
        _homes[bubble.name] = bubble.at;
    }
    shown->setText(*text);
    bool darkened = false;
    if (bubble.blinks) {
        const int phase = _blinks[bubble.name]++ % kBlinkCycle;
        shown->setVisible(phase < kBlinkShown);
        darkened = phase == kBlinkShown;
    }
    if (!_openArea) _openArea = hudBars().openMapArea();
    // Follows setVisible(), because hidden bubbles are passed over when places are given out.
    placeBubbles(*_openArea);
    return darkened;
}

void MapNotices::keepBubblesInView() {
    if (_homes.empty()) return unscheduleUpdate();
    placeBubbles(hudBars().openMapArea());
}

void MapNotices::placeBubbles(const Rect& open) {
    // This pass has to finish first: the next one tells from a bubble's position whether it was
    // moved off its home.
    for (const auto& [name, home] : _homes) {
        if (auto* bubble = findChild<Widget>(name)) keepInView(*bubble, home, open);
    }
    std::vector<Taken> taken;
    for (const std::string_view name : kOfferAreas) {
        if (const Node* area = findChild(name)) taken.push_back({area->bounds(), std::nullopt});
    }
    for (const std::string_view name : kBubbleOrder) {
        auto* bubble = findChild<Widget>(name);
        const auto home = _homes.find(name);
        if (!bubble || home == _homes.end() || !bubble->isVisible() || bubble->opacity() == 0) continue;
        // At home it stands where it belongs; a bubble moved into view must not land on another.
        if (bubble->position() != home->second) {
            if (const auto clear = clearPlace(*bubble, home->second, taken, open)) bubble->setPosition(*clear);
        }
        // Entered even when it stands at home or found no clear place, so the bubbles after it in
        // the order keep away from it.
        taken.push_back({grown(bubble->bounds(), kApart), home->second});
    }
}

void MapNotices::showOffer(const Offer& offer, std::string_view title, OfferKind kind, std::string_view skeleton,
                           std::string_view animation) {
    const Seconds end = dd.mygifts[offer.timeColumn];
    const bool runs = dd.mygifts[offer.idColumn] != 0 && end > getServerTime();
    showBubble({offer.idColumn, {2077, 1287}, 1}, runs ? Text(titledCountdown(title, end)) : std::nullopt);

    Node* shown = findChild(offer.area);
    if (shown && !runs) shown->removeFromParent();
    // The area and its figure are built once and left alone while the offer runs; only the
    // bubble's text is renewed at each refresh.
    if (shown || !runs) return;
    auto& area = add<Widget>();
    area.setName(offer.area);
    area.setSize({110, 110});
    area.setPosition(1970, 1106);
    area.onTap([kind] { pop.onShowPopDialog(screen::SurpriseRecharge, {.kind = kind}); });
    auto& figure = area.add<Skeleton>(skeleton);
    figure.setPosition(45, 50);
    figure.loop(animation);
}

void MapNotices::decorate(std::string_view skeleton, std::string_view animation, Vec2 corner) {
    // All decorations share one name, so the first to be put up stays and later calls do nothing.
    if (findChild("decoration")) return;
    auto& decoration = add<Skeleton>(skeleton);
    decoration.setName("decoration");
    // The node is positioned by its centre, so half its size is added: a 200 by 100 figure with
    // its corner at {65, 20} goes to {165, 70}.
    decoration.setPosition(corner + decoration.size().centre());
    decoration.loop(animation);
}

}  // namespace qelt

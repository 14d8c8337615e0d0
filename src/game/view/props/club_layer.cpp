/*
 * Lays out the club's entries in a scrolling list, opens the screens behind them and keeps their
 * stars and pearls moving. Each showing adds or drops the holiday wheel by server time, places the
 * entries, scrolls up and starts the decorations; closing stops these and removes the holiday
 * entry. That entry is a clone of the wheel under a name of its own, so the path to the wheel
 * keeps leading to the original.
 */
#include "game/view/props/club_layer.h"

#include <array>

#include "engine/scene/actions.h"
#include "engine/ui/scroll_view.h"
#include "framework/popups.h"
#include "framework/screens/items.h"
#include "framework/screens/profile.h"
#include "framework/upward/toasts.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/rules/lottery.h"

namespace qelt {
namespace {

constexpr int kWheelLevel = 7;
constexpr float kPlace = 390;       // from one entry to the next
constexpr float kFirstPlace = 400;  // the first entry's foot, below the list's top
constexpr float kEntryLeft = 10;
constexpr int kPearls = 11;
constexpr std::array<int, kPearls> kPearlPictures{4, 5, 6, 7, 8, 9, 11, 11, 13, 13, 9};
constexpr float kBlinkSeconds = 0.5F;
constexpr Tag kDecoration = 3;

std::string pearlPicture(int pearl, bool lit) {
    return fmt::format("images/ui/{}_{}.png", lit ? "clight" : "cdark", kPearlPictures[std::size_t(pearl - 1)]);
}

}  // namespace

void clubLayer::onCreate() {
    onTap("list/wheel/play", [this] { onWheel(false); });
    onTap("list/slots/play", [] { pop.onShowPopDialog(screen::lottery); });
    onTap("list/invite/play", [] { pop.onShowPopDialog(screen::Invitation); });
}

void clubLayer::onShowClubLayer() {
    auto& list = child<ScrollView>("list");
    if (isHolidayWindowOpen(dd.LotteryPaidTimeActive, dd.LotteryPaidTimeEndActive, getServerTime())) {
        // A copy from an earlier showing is reused, so that a second call adds no second one.
        if (!_holiday) {
            Widget& made = list.innerContainer().addClone(child<Widget>("list/wheel"));
            made.setName("holiday");
            made.onTap("play", [this] { onWheel(true); });
            _holiday = made;
        }
        _holiday->setText("nameArea/name", langString("万圣节转盘"));
        _holiday->setText("nameArea/desc", "");
        _holiday->setPicture("icon", "images/active/active_ico.png");
    } else if (_holiday) {
        _holiday->removeFromParent();
        _holiday.reset();
    }
    placeEntries();
    list.scrollToTop();
    startMyAct();
}

void clubLayer::onEnd() {
    stopMyAction();
    if (_holiday) _holiday->removeFromParent();
    _holiday.reset();
}

// The wheels and the invitations stand from the top of the list, the slot machine at its foot. Where the list is
// too short for them all, its content grows to hold them, so that none is cut or covered.
void clubLayer::placeEntries() {
    auto& list = child<ScrollView>("list");
    std::vector<Widget*> placed;
    if (Widget* holiday = _holiday.get()) placed.push_back(holiday);
    placed.push_back(&child<Widget>("list/wheel"));
    placed.push_back(&child<Widget>("list/invite"));
    // The extra place is the slot machine's. With two entries this gives 390 * 3 + 10 = 1180, so
    // in a shorter list the second one's foot lies at 390, which leaves one place free below it.
    const float places = kPlace * float(placed.size() + 1) + kFirstPlace - kPlace;
    const float height = std::max(list.size().height, places);
    list.setInnerSize({list.size().width, height});
    for (std::size_t place = 0; place < placed.size(); ++place) {
        placed[place]->setPosition({kEntryLeft, height - kFirstPlace - kPlace * float(place)});
        placed[place]->setVisible(true);
    }
}

void clubLayer::onWheel(bool holiday) {
    if (dd.myinfo["level"] < kWheelLevel) {
        return tip("司令部等级达{0}级开放", {kWheelLevel});
    }
    pop.onShowPopDialog(screen::lotterypaid, holiday ? Wheel::Holiday : Wheel::Normal);
}

void clubLayer::startMyAct() {
    // Without this a second showing would run two blinks on each entry at once.
    stopMyAction();
    for (Widget* entry : {&child<Widget>("list/wheel"), &child<Widget>("list/slots"), &child<Widget>("list/invite")}) {
        starFlash(*entry);
        pearlsFlash(*entry, entry->name() != "wheel");
    }
    if (Widget* holiday = _holiday.get()) {
        starFlash(*holiday);
        pearlsFlash(*holiday, true);
    }
}

void clubLayer::stopMyAction() {
    // Walks the container's children rather than fixed names, so the holiday copy is covered too.
    // Each child is taken for an entry with star1 to star4, which anything added to the list must
    // therefore have.
    for (const auto& node : child<ScrollView>("list").innerContainer().children()) {
        auto& entry = static_cast<Widget&>(*node);
        entry.stopActionByTag(kDecoration);
        for (int star = 1; star <= 4; ++star) entry.child(fmt::format("star{}", star)).stopAllActions();
    }
}

// Each star pulses and turns at a pace of its own.
void clubLayer::starFlash(Widget& entry) {
    for (int star = 1; star <= 4; ++star) {
        Node& shape = entry.child(fmt::format("star{}", star));
        const int n = gameRandom().between(1, 10);
        const float turn = gameRandom().between(0, 1) == 0 ? 900 : -900;
        shape.stopAllActions();
        shape.setScale(0);
        shape.setRotation(0);
        // Both loops last equally long: for n = 5 the delay of 1.1, growth 1, pause 0.5 and
        // shrinking 1 make 3.6 seconds, as does the turn, 2.6 + 1. The snap back to angle 0 thus
        // falls where the star has shrunk to nothing.
        shape.run(act::forever(act::sequence(act::delay(0.1F + 0.2F * float(n)), act::scaleTo(1, 1.6F),
                                             act::delay(0.5F), act::scaleTo(1, 0))));
        shape.run(act::forever(act::sequence(act::rotateTo(2.6F + 0.2F * float(n), turn), act::rotateTo(0, 0))));
    }
}

// Odd and even pearls take turns, every half second.
void clubLayer::pearlsFlash(Widget& entry, bool startLit) {
    const auto light = [&entry](bool oddLit) {
        // A pearl lights when its parity matches: with oddLit false, pearl 2 gives false == false
        // and lights, while pearl 1 goes dark.
        for (int pearl = 1; pearl <= kPearls; ++pearl)
            entry.setPicture(fmt::format("pearls/pearl{}", pearl), pearlPicture(pearl, (pearl % 2 == 1) == oddLit));
    };
    light(startLit);
    // The phase has to outlive this method, since the repeating action flips it; shared ownership
    // keeps it as long as the action holds it.
    auto phase = std::make_shared<bool>(startLit);
    entry.run(act::forever(act::sequence(act::delay(kBlinkSeconds), act::call([light, phase] {
                                             *phase = !*phase;
                                             light(*phase);
                                         }))),
              kDecoration);
}

}  // namespace qelt

/*
 * Shows a calendar of thirty sign-in days with their gifts and lets the player sign for today. The
 * cells are built once in onCreate, onShowAttendance loads the gifts into _Cfg_day, and onBefore
 * draws the days and starts the timers. Which day it is and which days are signed is read from
 * dd.mygifts at each drawing, not kept here. A tap on the button only sends a request; the
 * server's reply in haveAttendance opens the reward popup and redraws.
 */
#include "game/view/reward/attendance_layer.h"

#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/hud.h"
#include "framework/upward/toasts.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "message/city/affairs.h"
#include "state/config/event_queries.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/split.h"
#include "state/time_units.h"

namespace qelt {
namespace {

constexpr int kDays = 30;
constexpr int kLastDayInView = 9;
constexpr std::size_t kGiftsPerRow = 4;
constexpr float kBalloonLeftEdge = 300;
constexpr float kBalloonSeconds = 1.5F;

// With these the days fill their rows exactly.
std::size_t giftCellsOf(int day) {
    // Days must add up to exactly kGiftsPerRow before the next row starts: 1, 2 and 3 take 1 + 1 +
    // 2, 7 and 8 take 2 + 2, and 9 fills a row alone. A changed width has to be balanced within
    // the same row, or addDayCells breaks rows at the wrong days.
    switch (day) {
        case 3:
        case 5:
        case 7:
        case 8:
        case 14:
        case 15: return 2;
        case 9:
        case 20:
        case 25:
        case 30: return 4;
        default: return 1;
    }
}

// A single cell keeps the last gift, a wider one the first ones: of three gifts, day 1 shows the
// third and day 3 the first two. An empty list returns at the first test, so back() always has a
// gift to give.
std::vector<Gift> giftsThatFit(std::vector<Gift> gifts, std::size_t cells) {
    if (gifts.size() <= cells) return gifts;
    if (cells == 1) return {gifts.back()};
    gifts.resize(cells);
    return gifts;
}

int today() {
    return dd.mygifts.as<int>("checkDay");
}

// checkDayInfo holds the days together, and to2str picks out the one asked for.
bool isSigned(int day) {
    return to2str(dd.mygifts["checkDayInfo"], day) == 1;
}

std::string cellName(int day) {
    return fmt::format("day{}", day);
}

}  // namespace

void AttendanceLayer::onCreate() {
    _help.attach(child<Widget>("helpPanel"),
                 {.rise = InnerPanel::Rise::None, .close = &child<Widget>("helpPanel/close")});
    onTap("sign", [this] { sign(); });
    onTap("help", [this] { _help.show(); });
    // The handler goes on the "day" model before addDayCells clones it; none is set on the cells
    // one by one.
    child<GiftRow>("day/gifts").onGiftTap([this](GiftSlot& slot) {
        auto& balloon = child<GiftBalloon>("tips");
        balloon.showOver(slot, kBalloonLeftEdge);
        // Drops the hide still pending from an earlier tap, which would otherwise cut the new
        // balloon short.
        balloon.stopAllActions();
        balloon.run(act::sequence(act::delay(kBalloonSeconds), act::hide()));
    });
    addDayCells();
}

void AttendanceLayer::addDayCells() {
    auto& list = child<Widget>("days");
    const auto& model = child<Widget>("day");
    Widget* row = nullptr;
    std::size_t placed = 0;
    for (int day = 1; day <= kDays; ++day) {
        if (placed % kGiftsPerRow == 0) {
            row = &list.addClone(child<Widget>("week"));
            row->setGrouping(true);
        }
        const auto cells = float(giftCellsOf(day));
        Widget& cell = row->addClone(model);
        // showDay finds the cell again by this name.
        cell.setName(cellName(day));
        // Adds the gaps a wide cell covers, so it lines up with single ones: at a width of 100 and
        // a gap of 10, two cells make 210 and four make 430.
        cell.setWidth(cells * model.size().width + (cells - 1) * row->flow().gap);
        placed += giftCellsOf(day);
    }
}

void AttendanceLayer::onShowAttendance() {
    _Cfg_day.clear();
    for (const NumberedGiftRow& row : signInDays(qz.dbmanager)) _Cfg_day[row.number] = giftPack(row.gifts);
    _help.hide();
    show("tips", false);
}

bool AttendanceLayer::onBefore() {
    whileOpen(qz.net->registerEvent(Qmb_Attendance, [this](Code code) { haveAttendance(code); }));
    eachSecond([this] { update(); });
    child<Countdown>("next/time")
        .countWhileOpen(
            *this, [] { return dd.serverTime.zero + kDay; }, true);
    update();
    showList();
    // Up to day 9 the list stays at its top; day 15 scrolls to 50 percent.
    if (today() > kLastDayInView) child<ScrollView>("days").scrollToPercent(float(today()) * 100 / kDays, 0.1F);
    return true;
}

bool AttendanceLayer::onReturn() {
    return _help.closeOnBack();
}

void AttendanceLayer::showList() {
    for (int day = 1; day <= kDays; ++day) showDay(day);
    const bool done = isSigned(today());
    auto& button = child<Widget>("sign");
    button.setText(langString(done ? "完成签到" : "签到"));
    button.setActive(!done);
}

void AttendanceLayer::showDay(int day) {
    auto& cell = child("days").child<Widget>(cellName(day));
    // Due means today and not yet signed. With today at 5 and unsigned, day 5 is highlighted, days
    // 1 to 4 get the "have" mark whether signed or not, and later days get neither. "gou" follows
    // the signed state alone.
    const bool isDue = day == today() && !isSigned(day);
    cell.setText("name", langString("第{0}天", day));
    cell.child("name").setColor(isDue ? palette::kGold : palette::kMuted);
    cell.setSkin(isDue ? "dialog" : "card");
    cell.show("have", day <= today() && !isDue);

    auto& gifts = cell.child<GiftRow>("gifts");
    gifts.setGifts(giftsThatFit(_Cfg_day[day], giftCellsOf(day)));
    for (GiftSlot* slot : gifts.slots()) {
        slot->setText("count", countText(slot->gift().count));
        slot->show("gou", isSigned(day));
        slot->show("guang", isDue);
    }
}

// Runs every second and after a sign-in, so the countdown to the next day appears only while today
// is signed.
void AttendanceLayer::update() {
    show("next", isSigned(today()));
}

void AttendanceLayer::sign() {
    // Once today is signed, a tap that still gets here closes the screen and sends nothing.
    if (isSigned(today())) return close();
    qz.net->rpc(attendanceRequest(), Mask::Clear);
}

void AttendanceLayer::haveAttendance(Code code) {
    if (!code.ok()) return tipCode(code);
    // The popup lists the whole pack of the day, while the calendar cell may show only the part
    // that fits. A failed code returns above and leaves the calendar and button as they were.
    pop.onShowPopDialog(screen::reward, {.gifts = _Cfg_day[today()], .title = langTitle("签到"), .share = true});
    update();
    child<Countdown>("next/time").refresh();
    showList();
}

}  // namespace qelt

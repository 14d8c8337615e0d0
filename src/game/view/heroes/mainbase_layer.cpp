/*
 * Shows the headquarters' figures and its two office cards, and opens the dialogs behind them.
 * `onShowBase` has to store the plot before `onInit` looks the building up by it. Everything on
 * the page is drawn by `updates`, straight from the `dd` tables, once at the start and again after
 * a successful rename or change of office. The rename dialog lies over a mask of this screen, so
 * whatever closes the dialog must also take the mask away.
 */
#include "game/view/heroes/mainbase_layer.h"

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/city.h"
#include "framework/screens/profile.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "message/city/affairs.h"
#include "state/config/city_queries.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {
// This and the next are ids looked for in `dd.myeffect` by `lastEffect`.
constexpr Id kTroopsPerMarch = 1;
constexpr Id kMarchQueues = 2;

// Ties a card to its office. `type` is matched against the "type" column of `dd.heros`, and goes
// to the hero dialog as the office to fill.
struct Office {
    const char* widget;
    int type;
    int opensAt;  // headquarters level
};
// `openOffice` reads these by position and takes the second entry's level for any type but the
// first's, and `updates` picks the title by type 4. A third office needs changes in both places.
constexpr Office kOffices[]{{"interior", 4, 10}, {"defence", 2, 11}};

// Goes through the whole table without stopping, so the last matching row wins: params 500 and
// then 800 under one id give 800. Without a match the result is 0.
Long lastEffect(Id id) {
    Long param = 0;
    for (const auto row : dd.myeffect) {
        if (row["id"] == id) param = row["param"];
    }
    return param;
}

std::string fact(const char* name, Long value) {
    return labelValue(langString(name), getFormatMoney(value), Colon::Narrow);
}

}  // namespace

void mainbaseLayer::onCreate() {
    setText("hint", langString("点击查看建筑效果"));
    onTap("cityName", [this] { openRename(true); });
    onTap("cityName/rename", [this] { openRename(false); });
    onTap("powerPanel", [this] { openProfile(true); });
    onTap("powerPanel/detail", [this] { openProfile(false); });
    for (const Office& office : kOffices) {
        auto& card = child<Widget>(office.widget);
        // Copied out so that the taps hold the number itself and not the loop's variable.
        const int type = office.type;
        card.onTap("title", [this, type] { openOffice(type, false); });
        card.onTap("empty", [this, type] { openOffice(type, true); });
        card.onTap("picture", [this, type] { openOffice(type, true); });
    }
    onTap("help", [] { pop.onShowPopDialog(screen::mainBaseHelp); });
}

void mainbaseLayer::onShowBase(const PlotArgs& plot) {
    _pos = plot.pos;
    onInit();
}

void mainbaseLayer::onInit() {
    const auto built = dd.mybuilds.findRow("pos", _pos);
    _bid = built.as<int>("bid");
    _lv = built.as<int>("level");
}

// The menu shows the screen itself, without asking again.
bool mainbaseLayer::onBefore() {
    // A refused answer is passed over in silence here; the page changes only on success.
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_City_ChangeName, [this](const CityNameResult& r) {
        if (r.code.ok()) updates();
    }));
    whileOpen(net.registerEvent(Qmb_hero_office, [this](const HeroOfficeResult& r) {
        if (r.code.ok()) updates();
    }));
    return false;
}

void mainbaseLayer::onStart() {
    updates();
}

// Takes the back action only while the rename dialog is open, and closes dialog and mask together;
// otherwise it returns false and leaves the action to the caller.
bool mainbaseLayer::onReturn() {
    if (!pop.isShowing(screen::changeName)) return false;
    pop.onClosePopDialog(screen::changeName);
    closeMasking();
    return true;
}

void mainbaseLayer::onEnd() {
    stopAllActions();
    closeMasking();
    pop.onClosePopDialog(screen::mainBaseHelp);
}

// The pictures are set again by `updates`, which a screen shown again must run before its cards
// have a face.
void mainbaseLayer::freePictures() {
    for (const Office& office : kOffices) child<Widget>(office.widget).setPicture("picture", kNoPicture);
}

void mainbaseLayer::closeMasking() {
    show("masking", false);
}

void mainbaseLayer::updates() {
    setText("cityName/name", dd.mycity.text("name"));
    setText("powerPanel/power", getFormatMoney(dd.myinfo["power"]));
    // There may be no row for the level, and then the two figures that come from it read 0.
    const auto level = findCityLevel(qz.dbmanager, dd.myinfo["level"]);
    setText("troops", fact("出兵数量", lastEffect(kTroopsPerMarch)));
    setText("queues", fact("可出战部队", lastEffect(kMarchQueues)));
    setText("heroLevel", fact("英雄等级上限", level ? level->herolv : 0));
    setText("plots", fact("开放地块", level ? level->field : 0));

    for (const Office& office : kOffices) {
        auto& card = child<Widget>(office.widget);
        int holder = 0;
        for (const auto hero : dd.heros) {
            // No break, so the last hero with this office counts; 0 stays for an empty one.
            if (hero["type"] == office.type) holder = hero.as<int>("id");
        }
        // An empty office keeps its former picture, which does no harm because the widget is
        // hidden two lines on.
        if (holder > 0) card.setPicture("picture", getHeroBigIcon(holder));
        card.show("empty", holder == 0);
        card.show("picture", holder > 0);
        card.setText("title", langString(office.type == 4 ? "内政部长" : "守备部长"));
    }
}

void mainbaseLayer::openRename(bool sound) {
    if (sound) playSound(sound::Click);
    show("masking");
    // The mask is already up at this point; if the dialog doesn't open, it has to go at once or it
    // would stay over the page.
    if (!pop.onShowPopDialog(screen::changeName, NameKind::City)) closeMasking();
}

void mainbaseLayer::openProfile(bool sound) {
    if (sound) playSound(sound::Click);
    pop.onShowPopDialog(screen::powerInfo, ProfileTab::Overview);
}

void mainbaseLayer::openOffice(int office, bool sound) {
    if (sound) playSound(sound::Click);
    const int opensAt = office == kOffices[0].type ? kOffices[0].opensAt : kOffices[1].opensAt;
    // At level 9 the first office answers with a tip naming 10, and at level 10 it opens the
    // choice of heroes.
    if (dd.myinfo["level"] < opensAt) {
        return tip("司令部等级达{0}级开放", {opensAt});
    }
    pop.onShowPopDialog(screen::selectHero, office);
}

}  // namespace qelt

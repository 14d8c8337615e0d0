/*
 * Tells one scout report in two steps: first from the text fields that came with the report row,
 * then, if those tell no outcome by themselves, from a server reply. InitData splits the fields,
 * picks the message and sets _needNet, and onStart sends the request when that flag is set. The
 * reply goes through onGetScoutInfo into _info, which showInfo and its add helpers read to fill
 * the "details" list by cloning template widgets. onEnd drops both _info and the clones, so
 * nothing of one report is left for the next.
 */
#include "game/view/report/scout_rep_layer.h"

#include <fmt/format.h>

#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "framework/world_grid.h"
#include "game/kit/gifts.h"
#include "game/kit/kit.h"
#include "native/cells.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/split.h"

namespace qelt {
namespace {

// Levels of the player, not of the scouted city, from which addResources shows the "stone" and the
// "iron" cell.
constexpr Long kOilLevel = 11, kSteelLevel = 15;
// The "items" template has to hold this many cells, named i1 to i5; addItems fills or blanks every
// one of them.
constexpr std::size_t kItemSlots = 5;

// Fields count from 1, so field 14 is f[13], and n must not be 0. A field past the end gives
// nullopt, which compares unequal to any number, so a short content matches none of the outcomes
// tested in InitData.
std::optional<Long> numberField(const std::vector<std::string>& f, std::size_t n) {
    return n <= f.size() ? parseLong(f[n - 1]) : std::nullopt;
}

// Counts from 1 as numberField does; a field past the end reads as empty text.
std::string textField(const std::vector<std::string>& f, std::size_t n) {
    return n <= f.size() ? f[n - 1] : "";
}

std::string placeText(Id cell) {
    return namePlace(langString("侦查地点"), MapidToXY(cell));
}

}  // namespace

void scoutRepLayer::onCreate() {
    onTap("head/delete", [this] { deletereport(); });
}

bool scoutRepLayer::onShowScoutRep(const ScoutReportArgs& args) {
    // The listener is registered here and the request goes out in onStart, so the reply finds
    // someone waiting for it.
    whileOpen(qz.net->registerEvent(Qmb_Get_Scout_Report, [this](const ScoutReport& r) { onGetScoutInfo(r); }));
    InitData(args);
    return true;
}

// Blanks the head first because the branches below don't set every line: a target that moved and a
// scouting of the player's own city leave the place empty, and a success leaves title, time and
// place to showInfo.
void scoutRepLayer::InitData(const ScoutReportArgs& args) {
    const auto f = Split(args.content, "\\");
    show("message", false);
    show("head/red", true);
    show("head/green", false);
    setText("head/time", "");
    setText("head/place", "");
    setText("head/title", "");
    _id = args.report;
    _needNet = false;
    // A collected report stays collected: only the others are marked read.
    if (!args.collected) qz.net->rpc(reportStateRequest(ReportState::Read, {_id}), Mask::Clear);

    // Field 1 is the side the player was on and field 2 the outcome. 1 and 2 is the player's scout
    // captured, 2 and 2 a foreign spy caught, 2 and 1 the player's city scouted, and 1 and 1 falls
    // to the last branch, which asks the server. An outcome of 0 is a moved target whichever side
    // field 1 gives.
    const auto role = numberField(f, 1), result = numberField(f, 2);
    const bool failed = result == 2, moved = result == 0;
    if (failed || moved) {
        show("message", true);
        setText("head/title", langString("侦查失败"));
        setText("head/time", showData(args.time));
        show("message/avatar", false);
        const Id target = numberField(f, 14).value_or(0);
        if (role == 1 && failed) {
            setText("head/place", placeText(target));
            setText("message/text", langString("你的侦察兵被俘虏了,提升“侦查”科技可提升成功概率"));
        } else if (moved) {
            setText("message/text", langString("目标已经转移"));
        } else {
            setText("head/place", placeText(target));
            setText("message/text", langString("{0} 的间谍被抓走了", {playerText(textField(f, 6))}));
        }
    } else if (role == 2 && result == 1) {
        show("message", true);
        setText("head/title", langString("你的城市被侦查了"));
        setText("head/time", showData(args.time));
        show("message/avatar", true);
        setPicture("message/avatar/face", getPlayerIcon(numberField(f, 7).value_or(0)));
        setText("message/text", langString("你被{0}侦察了", playerText(textField(f, 6))));
    } else {
        // Also reached when the fields are missing or aren't numbers, so an unreadable content
        // leads to a request instead of a message.
        _needNet = true;
        show("head/red", false);
        show("head/green", true);
    }
    // What the content tells stands alone, over the rest of the screen; the details come only with a success.
    show("details", !child("message").isVisible());
}

// Relies on the _needNet and _id that InitData set for this report.
void scoutRepLayer::onStart() {
    if (_needNet) qz.net->rpc(scoutReportRequest(_id), Mask::Clear);
}

void scoutRepLayer::onEnd() {
    _info.reset();
    child<ScrollView>("details").removeAllChildren();
}

// The reply may come after the screen was closed, hence the first test. A refused one returns
// before _info is touched, so showInfo runs only with a report in place.
void scoutRepLayer::onGetScoutInfo(const ScoutReport& result) {
    if (!isOpen()) return;
    if (refuse(result.code)) return;
    _info = result;
    showInfo();
}

// Needs _info to be set, as do the add helpers that read it without a test. The list is emptied
// first, so a second reply replaces the rows instead of adding to them.
void scoutRepLayer::showInfo() {
    auto& details = child<ScrollView>("details");
    details.removeAllChildren();
    const ScoutReport& r = *_info;
    setText("head/title", langString("侦查成功"));
    setText("head/time", showData(r.time));
    show("head/green", true);
    show("head/red", false);
    setText("head/place", placeText(r.B.pos));
    details.addClone(child<Widget>("heading")).setText(langString("侦查详情"));
    addHero(details);
    addTroops(details);
    addResources(details);
    addItems(details);
    // Names are looked up in the config tables; an id that has no row there is shown as its
    // number, so the entry still appears with its level.
    std::vector<std::pair<std::string, Long>> builds, tecs;
    for (const auto& b : r.buildinfo) {
        const BuildingRow* row = dd.cfgBuilding.find(b.id);
        builds.emplace_back(row ? langString(row->name) : std::to_string(b.id), b.count);
    }
    for (const auto& t : r.tecinfo) {
        const TecRow* row = dd.cfgTec.find(t.id);
        tecs.emplace_back(row ? langString(row->tec_name) : std::to_string(t.id), t.count);
    }
    addLevels(details, "建筑", builds);
    addLevels(details, "科技", tecs);
    details.scrollToTop(0.1f);
}

void scoutRepLayer::addHero(Widget& into) {
    const ScoutReport& r = *_info;
    Widget& row = into.addClone(child<Widget>("hero"));
    // Level 0 stands for a city without a hero: the "noHero" part is shown and the rest of the row
    // is left unfilled.
    const bool none = r.hero_level == 0;
    row.show("portrait", !none);
    row.show("about", !none);
    row.show("about/office", !none && r.hero_office > 0);
    row.show("noHero", none);
    if (none) return;
    const HeroRow* hero = dd.cfgHero.find(r.hero_id);
    // The config name is in the player's language; the name carried by the report is the fallback
    // for an id the table lacks.
    row.setText("about/name", hero ? langString(hero->name) : r.hero_name);
    if (r.hero_office > 0) row.setText("about/office", langString(official(r.hero_office)));
    row.setText("about/level", levelText(r.hero_level));
    row.setPicture("head", getHeroIcon(r.hero_id));
}

// Two to a row, the troops first and then the defences.
void scoutRepLayer::addTroops(Widget& into) {
    const ScoutReport& r = *_info;
    // A copy, because the defences are appended to it and _info has to stay as it came.
    std::vector<ScoutReport::Entry> entries = r.aryminfo;
    entries.insert(entries.end(), r.cityinfo.begin(), r.cityinfo.end());
    if (entries.empty()) return;
    into.addClone(child<Widget>("heading")).setText(langString("部队"));
    Widget& grid = into.addClone(child<Widget>("troops"));
    Widget* pair = nullptr;
    for (std::size_t n = 0; n < entries.size(); ++n) {
        // A new pair starts at every even n. Five entries make three pairs: 0 and 1, 2 and 3, then
        // 4 alone in c1, with c2 left as the template has it.
        if (n % 2 == 0) pair = &grid.addClone(child<Widget>("pair"));
        Widget& cell = pair->child<Widget>(n % 2 == 0 ? "c1" : "c2");
        const ScoutReport::Entry& e = entries[n];
        const SoldierRow* soldier = dd.cfgSoldier.find(e.id);
        cell.setVisible(true);
        cell.setPicture("icon", getArmyIcon(e.id));
        // One character '0' for each step, so step 3 gives "000"; an unknown soldier gets none.
        cell.setText("stars", std::string(soldier ? std::size_t(soldier->step) : 0, '0'));
        const std::string name = soldier ? langString(soldier->soldierName) : std::to_string(e.id);
        // A count of 0 or less is shown as unknown, not as nothing there.
        cell.setText("text", labelValue(name, e.count > 0 ? showKM(e.count) : "???", Colon::Padded));
    }
}

void scoutRepLayer::addResources(Widget& into) {
    Widget& row = into.addClone(child<Widget>("resources"));
    // Indexed by resource id, which starts at 1, so the first entry only fills the place of 0. Id
    // 3 writes to "iron/count"; ids outside 1 to 5 are skipped before the array is read.
    constexpr const char* kCells[] = {"", "stone", "wood", "iron", "food", "silver"};
    for (const auto& e : _info->resinfo) {
        if (e.id >= 1 && e.id <= 5) row.setText(std::string(kCells[e.id]) + "/count", showKM(e.count));
    }
    const Long level = dd.myinfo["level"];
    row.show("stone", level >= kOilLevel);
    row.show("iron", level >= kSteelLevel);
}

void scoutRepLayer::addItems(Widget& into) {
    const auto& items = _info->iteminfo;
    if (items.empty()) return;
    Widget& row = into.addClone(child<Widget>("items"));
    // Runs over the cells, not the items: with two items i3 to i5 are blanked, and with seven the
    // last two are not shown.
    for (std::size_t n = 0; n < kItemSlots; ++n) {
        const std::string slot = fmt::format("i{}", n + 1);
        auto& icon = row.child<ItemSlot>(slot + "/slot");
        if (n < items.size()) {
            // The count in the slot's corner and the name under it, as every cell of loot reads.
            icon.setItem(getToolsIcon(items[n].id), 0, showKM(items[n].count));
            icon.setGrant(grantOf(int(items[n].id)));
            row.setText(slot + "/name", getGiftsTips(GiftKind::Item, int(items[n].id), items[n].count).name);
        } else {
            // A cell with nothing in it draws no frame, so that the row reads as the items that were seen.
            icon.setItem(kNoPicture, 0);
            icon.setSkin("none");
            row.setText(slot + "/name", "");
        }
    }
}

// The first entry reads lowest, every second one on a stripe.
void scoutRepLayer::addLevels(Widget& into, std::string_view heading,
                              const std::vector<std::pair<std::string, Long>>& rows) {
    if (rows.empty()) return;
    into.addClone(child<Widget>("heading")).setText(langString(heading));
    Widget& panel = into.addClone(child<Widget>("lines"));
    // Counts down from size to 1 and reads i - 1, so the unsigned index never has to go below 0.
    // Three rows are added as 3, 2, 1, and the stripe falls on entry 2, by its place in the list
    // and not on the panel.
    for (std::size_t i = rows.size(); i >= 1; --i) {
        Widget& line = panel.addClone(child<Widget>("line"));
        line.setText("name", rows[i - 1].first);
        line.setText("level", levelText(rows[i - 1].second));
        if (i % 2 == 0) line.setPicture("public/v2/title4.png");
    }
}

// Closes at once, without waiting for the server's answer to the deletion.
void scoutRepLayer::deletereport() {
    qz.net->rpc(deleteReportsRequest({_id}), Mask::Clear);
    close();
}

}  // namespace qelt

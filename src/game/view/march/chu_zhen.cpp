/*
 * Composes a march and keeps its figures in step with every choice. Opening the screen stores the
 * target, clears the last choice, builds the soldier rows and then selects no hero, which draws
 * the first figures. From then on a hero, the alchemist's tick, a slider, a typed number or the
 * auto-fill changes _choice, and showFigures works out the cap, the load and the time again from
 * _params and _choice. Soldier counts go through setNum, which holds them within what the player
 * owns and what the cap leaves free. The march button hands over to gogogo, which checks and sends
 * the same _params and _choice.
 */
#include "game/view/march/chu_zhen.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/progress.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/tutorial.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "game/view/march/march_orders.h"
#include "message/city/affairs.h"
#include "message/events/strongholds.h"
#include "message/world_map_message.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Tag kBlink = 1;
constexpr float kHeroRowGap = 8;            // as the layout parts the hero list's rows
constexpr float kHeroListMostAt1280 = 640;  // five rows; a taller phone gives the list its extra height
// The first is the full mark that the favour is shown against; below the second the alchemist
// won't go.
constexpr Long kFullFavour = 1000, kLeastFavour = 100;
// One point of favour is lost for each 1000 seconds since loveTime.
constexpr Seconds kFavourPointLasts = 1000;
constexpr Long kAlchemistAway = 1;
constexpr float kSlideSeconds = 0.5F;
constexpr std::uint8_t kWaitingFadesFrom = 100;

// The kinds fought against NPCs are tested first, so their picture doesn't depend on uid. After
// them a uid of 0 means that no player stands at the target.
std::string_view battlePicture(const MarchTarget& target) {
    using enum MarchKind;
    if (target.kind == AttackNpc || target.kind == RallyNpc || target.kind == RallyStronghold)
        return "images/icon/battle/type/active_2.jpg";
    if (target.uid == 0) return "images/icon/battle/type/1.jpg";
    return isReinforcing(target.kind) ? "images/icon/battle/type/img02_cz.jpg" : "images/icon/battle/type/win.png";
}

std::string heroTitle(ConstTableRow hero) {
    return nameLevel(langString(dd.cfgHero[hero["id"]].name), hero["level"]);
}

// Why the hero cannot lead a march; nothing for one who can.
std::optional<std::string> heroDuty(ConstTableRow hero) {
    const auto status = [](std::string_view text) { return labelValue(langString("状态"), langString(text)); };
    switch (hero.as<HeroStatus>("status")) {
        case HeroStatus::Marching: return status("随军");
        case HeroStatus::Captured: return status("囚禁");
        case HeroStatus::Dead: return status("已死");
        default: break;
    }
    // Reached when the status itself doesn't hold the hero back: an office does so just as well,
    // and a march, captivity or death is named before it.
    const auto office = hero.as<HeroOffice>("type");
    if (office == HeroOffice::None) return std::nullopt;
    return langString(office == HeroOffice::Defence ? "已任命为: 防御" : "已任命为: 内政官");
}

// Read from the table at each call, so a slider or a limit follows the soldiers as they stand now,
// not as they stood when the row was built.
Count ownCount(Id soldier) {
    return dd.soliders.findRow("soldierid", soldier)["count"];
}

// Parsing stops at the first character that isn't a digit, so "12a" gives 12. An empty text, one
// that starts with a letter, or a number too big for Count leaves the 0.
Count typedCount(const std::string& digits) {
    Count count = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), count);
    return count;
}

}  // namespace

void chuZhen::onCreate() {
    onTap("hero/slot", [this] { showHeroList(); });
    // The list counts its rows from 0 and the table from 1, hence the index + 1.
    child<RowTable>("heroes/list")
        .setRows({.count = [] { return dd.heros.rowCount(); },
                  .fill = [this](Widget& row, int index) { fillHeroRow(row, dd.heros.row(index + 1)); }});
    _heroes.attach(child<Widget>("heroes"), {.rise = InnerPanel::Rise::None, .close = &child<Widget>("heroes/close")});
    onTap("figures/tools",
          [] { dialogs().onShowMulTools(dialogs().node(), {.showtype = kTroopCapItems, .closeAfterUse = true}); });
    onTap("btns/powerful", [this] { onPowerful(); });
    onTap("btns/go", [this] { gogogo(); });
    // It rises as it fades in, and its ✕ lets it go down at one speed. The back key goes past it to the screen.
    _waiting.attach(child<Widget>("waiting"), {.rise = InnerPanel::Rise::Eased,
                                               .seconds = kSlideSeconds,
                                               .box = &child<Widget>("waiting/view"),
                                               .sinks = true,
                                               .sinksSteadily = true,
                                               .fadesFrom = kWaitingFadesFrom,
                                               .close = &child<Widget>("waiting/view/close")});
    onTap("waiting/view/sure", [this] { startRally(); });
}

// The target and the empty choice must be in place before initArmys, which reads the kind and
// writes a count for each soldier. Selecting hero 0 comes last: it draws the empty slot and the
// figures, even when there are no soldiers to list.
void chuZhen::onShowWarChuZhen(const MarchTarget& target) {
    _params = target;
    _choice = {};
    _UsePower = false;
    _waiting.hide();
    _heroes.hide();
    listen();

    setPicture("hero/picture", battlePicture(target));
    show("hero/slot", takesHero(target.kind));
    initArmys();
    doSelectHero(0);
}

bool chuZhen::onBefore() {
    // A reply about the target's room may have switched the button off the last time, so it is
    // switched on before new requests go out. Their replies set maxarmys; until then the cap works
    // with what the caller gave.
    child<Button>("btns/go").setActive(true);
    if (_params.kind == MarchKind::Reinforce) qz.net->rpc(reinforceRoomRequest(_params.uid), Mask::Clear);
    if (_params.kind == MarchKind::Garrison) qz.net->rpc(districtCoreRequest(_params.uid), Mask::Clear);
    return true;
}

void chuZhen::onStart() {
    tutorial().GuideCheck();
}

// One press closes one thing: the item list first, since it lies over this screen, then the hero
// list.
bool chuZhen::onReturn() {
    if (dialogs().isMulToolsShowing()) {
        dialogs().closeMulTools();
        return true;
    }
    return _heroes.closeOnBack();
}

void chuZhen::onEnd() {
    // A callback still here belongs to a choice that was not handed over: dispatch takes it out
    // before it closes the screen.
    _params.onChosen = nullptr;
    _UsePower = false;
    blinkHeroSlot(false);
    child("armys").removeAllChildren();
    child<RowTable>("heroes/list").dropRows();
}

// An id of 0 stands for no hero. A new hero changes the cap but leaves the soldier counts alone:
// with 4800 chosen, going from a cap of 5000 to one of 4000 keeps the 4800 and turns the total to
// the bad colour. The next setNum for a soldier cuts that soldier's count to what is left.
void chuZhen::doSelectHero(Id hid) {
    _choice.hid = hid;
    const auto hero = dd.heros.findRow("hid", hid);
    show("hero/slot/add", !hero);
    show("hero/slot/face", bool(hero));
    if (hero) {
        setPicture("hero/slot/face", getHeroIcon(hero.as<int>("id")));
        setText("hero/name", heroTitle(hero));
    } else if (takesHero(_params.kind)) {
        setText("hero/name", langString("选择带队的英雄"));
    } else {
        // These kinds have no hero slot, so the line that would name the hero names the march
        // instead.
        setText("hero/name", langString(isReinforcing(_params.kind) ? "增援" : "联盟战争"));
    }
    // The slot blinks once auto-fill has been used without a hero, and choosing one stops it.
    blinkHeroSlot(!hero && _UsePower);
    _heroes.hide();
    showFigures();
}

void chuZhen::blinkHeroSlot(bool blinks) {
    constexpr float kBeat = 0.5F;
    auto& slot = child<Widget>("hero/slot");
    const auto look = [&slot](bool lit) {
        slot.setSkin(lit ? "gold" : "dark");
        slot.child("add").setLook(lit ? Look::Highlight : Look::Normal);
    };
    // Stopping first keeps a second call from laying one blink over another. The dark look is then
    // set by hand, since the action may have been stopped in its lit half.
    slot.stopActionByTag(kBlink);
    look(false);
    if (!blinks) return;
    slot.run(act::forever(act::sequence(act::call([look] { look(true); }), act::delay(kBeat),
                                        act::call([look] { look(false); }), act::delay(kBeat))),
             kBlink);
}

void chuZhen::showHeroList() {
    // The dialog is as tall as its rows, so that one hero does not stand at the top of an empty box.
    auto& list = child<RowTable>("heroes/list");
    // With rows 120 high, three need 3 * 120 + 2 * 8 = 376. Six would need 760 and are cut to 640
    // on a screen 1280 high, but fit whole on one of 1480, where the limit is 840. The inner max
    // keeps an empty list from counting a gap of -1.
    const float rows = float(dd.heros.rowCount());
    const float most = kHeroListMostAt1280 + std::max(0.F, float(qz.height) - 1280);
    list.setHeight(std::min(most, rows * list.model().size().height + std::max(0.F, rows - 1) * kHeroRowGap));
    list.refresh();
    show("heroes/none", dd.heros.empty());
    show("heroes/list", !dd.heros.empty());
    _heroes.show();
}

// A hero on duty is greyed and gets neither button. Of the others, the chosen one can be removed
// and the rest can be chosen.
void chuZhen::fillHeroRow(Widget& row, ConstTableRow hero) {
    const Id hid = hero["hid"];
    const auto duty = heroDuty(hero);
    row.setPicture("face", getHeroIcon(hero.as<int>("id")));
    row.child<Widget>("face").setGrey(duty.has_value());
    row.setPicture("type", fmt::format("images/icon/hero/type/{}.png", dd.cfgHero[hero["id"]].type));
    row.setText("name", heroTitle(hero));
    row.setText("power", labelValue(langString("战力"), getFormatMoney(hero["power"])));
    row.setText("status", duty.value_or(labelValue(langString("状态"), langString("空闲"))));
    row.show("busy", duty.has_value());
    row.show("choose", !duty && hid != _choice.hid);
    row.show("remove", !duty && hid == _choice.hid);
    // The taps hold the hero's id, not the row's index, so they mean the same hero even if the
    // table's order changes.
    row.onTap("choose", [this, hid] { doSelectHero(hid); });
    row.onTap("remove", [this] { doSelectHero(0); });
}

void chuZhen::initArmys() {
    const auto offered = offeredSoldiers(_params.kind);
    show("empty", offered.empty());
    for (const char* part : {"armys", "figures", "btns"}) show(part, !offered.empty());
    // Rows are cloned and appended, so the old ones must go first or a second opening would list
    // each soldier twice.
    child("armys").removeAllChildren();
    if (offered.empty()) return;

    if (takesHero(_params.kind) && !dd.myAlchemist.empty()) addAlchemistRow();
    for (const auto& [soldier, own] : offered) addSoldierRow(soldier, own);
    child<ScrollView>("armys").scrollToTop();
}

void chuZhen::addAlchemistRow() {
    const NetTable& alchemist = dd.myAlchemist;
    // The stored favour is that of loveTime and has to be aged before use: 500 points from 20000
    // seconds ago count as 500 - 20 = 480. It stops at 0 however long ago that was.
    const Long favour =
        std::max<Long>(alchemist["love"] - (getServerTime() - alchemist["loveTime"]) / kFavourPointLasts, 0);
    // Being away is named before low favour when both hold. An empty excuse means that the
    // alchemist may go, and it also decides the grey face and whether the tick can be used.
    const std::string_view excuse = alchemist["state"] == kAlchemistAway ? "炼金术士正在出征"
                                    : favour < kLeastFavour              ? "炼金术士好感度过低"
                                                                         : "";
    std::string line = labelValue(langString("好感度"), partOf(favour, kFullFavour), Colon::Narrow);
    if (!excuse.empty()) line = langString("{0}（{1}）", {playerText(line), langString(excuse)});

    Widget& row = child<Widget>("armys").addClone(child<Widget>("alchemist"));
    row.setText("name", nameLevel(langString("炼金术士"), alchemist["level"]));
    row.setText("love", line);
    row.child<Widget>("face").setGrey(!excuse.empty());
    auto& tick = row.child<CheckBox>("along");
    tick.setActive(excuse.empty());
    tick.onToggle([this](CheckBox&, bool along) {
        _choice.lianjin = along;
        // Selecting the same hero again is the way to a full redraw, as the alchemist's share may
        // change both the cap and the speed.
        doSelectHero(_choice.hid);
    });
}

void chuZhen::addSoldierRow(Id soldier, Count own) {
    Widget& row = child<Widget>("armys").addClone(child<Widget>("army"));
    // setNum finds the row by this tag, so it must be set before the call at the end, which writes
    // the first 0 into the choice, the box and the slider.
    row.setTag(soldier);
    row.setPicture("icon", getArmyIcon(soldier));
    row.setText("stars", starLine(dd.cfgSoldier[soldier].step));
    row.setText("icon/count", showKM(own));
    // The slider works in percent of the soldiers owned: 25 percent of 400 asks for 100, which
    // setNum may still cut.
    row.child<Slider>("slider").onChange([this, soldier](Slider&, double percent) {
        setNum(soldier, Count(percent * double(ownCount(soldier)) / 100), Source::Slider);
    });
    row.child<EditBox>("edit").onEdit([this, soldier](EditBox& box, EditEvent event) {
        // The box is emptied when the edit begins, so leaving it without typing sets the count to
        // 0. An edit that ends when the screen is no longer open changes nothing.
        if (event == EditEvent::Began) box.setText("");
        if (event == EditEvent::Ended && isOpen()) setNum(soldier, typedCount(box.text()), Source::Input);
    });
    setNum(soldier, 0, Source::Input);
}

void chuZhen::setNum(Id soldier, Count wanted, Source source) {
    auto* row = child("armys").findChild<Widget>(soldier);
    // A soldier without a row is left out of the choice altogether; the entry is made further
    // down.
    if (!row) return;
    const Count own = ownCount(soldier);
    Count& count = _choice.soliders[soldier];
    // The soldier's own present count is taken out, or it would use up room against itself. With a
    // cap of 1000, 700 others, 500 owned and 400 wanted, the count becomes 300. If a lost hero has
    // brought the cap down to 600, the room is -100 and the count becomes 0.
    const Count others = armySize(_choice.soliders) - count;
    count = std::max<Count>(std::min({wanted, own, marchCap(_params, _choice) - others}), 0);
    showFigures();

    // The box shows the count after the cut, which may be less than was typed.
    row->setText("edit", std::to_string(count));
    row->setText("name", labelValue(langString(dd.cfgSoldier[soldier].soldierName), partOf(count, own)));
    // A slider stays under the finger unless the count had to be cut.
    if (own > 0 && (source == Source::Input || count != wanted))
        row->child<Slider>("slider").setPercent(double(count * 100 / own));
}

void chuZhen::onPowerful() {
    _UsePower = true;
    blinkHeroSlot(_choice.hid == 0);

    const auto offered = offeredSoldiers(_params.kind);
    const bool gathers = _params.kind == MarchKind::Gather && _params.uid == 0 && _params.res != 0;
    // Only a field with a resource and no player on it gives a load to aim at; without one the
    // auto-fill has just the cap to go by.
    const auto need = gathers ? std::optional(loadOfField(dd, _params.cur, _params.res, _params.level)) : std::nullopt;
    // Clearing the choice doesn't touch the rows, so each is set to 0 by hand. Otherwise a soldier
    // that the auto-fill leaves out would still show the old number.
    _choice.soliders.clear();
    for (const auto& [soldier, own] : offered) setNum(soldier, 0, Source::Input);
    // _max is up to date here, because each change of hero, alchemist or count has passed through
    // showFigures. The proposed counts still go through setNum and its limits.
    for (const auto& [soldier, count] : autoSoliders(dd, {offered.begin(), offered.end()}, _max, need))
        setNum(soldier, count, Source::Input);
    tutorial().GuideCheck();
}

// Must be called after a change to _choice or to the target's maxarmys, as nothing here watches
// them. It shows a total above the cap but doesn't cut it.
void chuZhen::showFigures() {
    _max = marchCap(_params, _choice);
    const Count total = armySize(_choice.soliders);
    setText("figures/troops",
            labelValue(langString("部队"), fmt::format("{}/{}", showKM(total), showKM(_max)), Colon::Narrow));
    child("figures/troops").setColor(total > _max ? palette::kBad : palette::kText);

    const Count load = armyLoad(dd, _choice.soliders, marchEffects(_choice));
    setText("figures/load", labelValue(langString("负载"), showKM(loadInResource(dd, load, _params.res, _params.level)),
                                       Colon::Narrow));
    setText("btns/go/count", getLeftTime(marchTime(_params, _choice)));
}

}  // namespace qelt

/*
 * Lays out a comparison of the two sides of a fight as one block cloned into a list. The block has
 * the two heads, rows of marks for who is ahead, then rows of levels and of yes or no answers. The
 * data is kept as attacker and defender throughout, and ALeft alone decides which of them stands
 * on the left. Opening copies the comparison and rebuilds the list; closing empties it and tells
 * the fight report, if that dialog is there.
 */
#include "game/view/report/fight_compare_layer.h"

#include <fmt/format.h>

#include "engine/ui/list_view.h"
#include "framework/popups.h"
#include "framework/screens/war.h"
#include "framework/world_grid.h"
#include "native/cells.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kGuardianFace = 1005;

// Marks from the slot nearest the caption outwards: one for each step that a side is ahead.
void showMarks(Widget& row, Long level, bool attackerLeft) {
    // The level is the attacker's lead whichever side the attacker stands on: above zero the
    // attacker gets the up marks and the defender the down marks, below zero the reverse.
    Widget& attacker = row.child<Widget>(attackerLeft ? "left" : "right");
    Widget& defender = row.child<Widget>(attackerLeft ? "right" : "left");
    if (level == 0) {
        attacker.setPicture("m3", "equal01.png");
        defender.setPicture("m3", "equal01.png");
        attacker.show("m3");
        defender.show("m3");
        return;
    }
    // A level of -2 fills m3 and m2, down for the attacker and up for the defender. A level of 5
    // is capped at three steps and fills m3, m2 and m1. Slots are only shown here and not hidden,
    // so the row must be a fresh clone.
    const Long steps = std::min<Long>(std::abs(level), 3);
    for (Long slot = 3; slot >= 4 - steps; --slot) {
        const std::string name = fmt::format("m{}", slot);
        attacker.setPicture(name, level > 0 ? "up01.png" : "down01.png");
        defender.setPicture(name, level > 0 ? "down01.png" : "up01.png");
        attacker.show(name);
        defender.show(name);
    }
}

std::string cellText(Id cell) {
    return placeInBrackets(MapidToXY(cell));
}

}  // namespace

bool fightCompareLayer::onShowFightCompare(const FightComparison& block) {
    // The copy must come first, because onShow reads _info and not the argument.
    _info = block;
    onShow();
    return true;
}

void fightCompareLayer::onEnd() {
    child<ListView>("list").removeAllChildren();
    if (auto* report = pop.getDialog<FightReportView>(screen::fightRep)) report->compareClosed();
}

void fightCompareLayer::onShow() {
    auto& list = child<ListView>("list");
    // Without this a second showing would add its block below the first.
    list.removeAllChildren();
    Widget& block = list.addClone(child<Widget>("block"));
    const FightComparison& c = _info;
    const bool aLeft = c.ALeft;
    Widget& attacker = block.child<Widget>(aLeft ? "heads/left/head" : "heads/right/head");
    Widget& defender = block.child<Widget>(aLeft ? "heads/right/head" : "heads/left/head");
    // For a tower guardian the defender's name and face are fixed ones, while the place, union and
    // troops still come from the comparison.
    const bool guardian = c.type == FightType::TowerGuardian;

    attacker.setPicture("badge", "img01_attack.png");
    defender.setPicture("badge", "img01_defend.png");
    // A cell of 0 or less leaves the place blank.
    attacker.setText("pos", c.A_pos > 0 ? cellText(c.A_pos) : "");
    defender.setText("pos", c.B_pos > 0 ? cellText(c.B_pos) : "");
    attacker.setText("union", c.A_union_Name.empty() ? "" : "[" + c.A_union_Name + "]");
    defender.setText("union", c.B_union_Name.empty() ? "" : "[" + c.B_union_Name + "]");
    attacker.setText("name", c.A_name);
    attacker.setPicture("face", getPlayerIcon(c.AIco));
    defender.setText("name", guardian ? langString("黑杰克") : c.B_name);
    defender.setPicture("face", getPlayerIcon(guardian ? kGuardianFace : int(c.BIco)));
    attacker.setText("troops", labelValue(langString("兵力"), getFormatMoney(c.Achuzhan), Colon::Narrow));
    defender.setText("troops", labelValue(langString("兵力"), getFormatMoney(c.Bchuzhan), Colon::Narrow));

    auto& marks = block.child<Widget>("marks");
    // Takes a finished caption, unlike valueRow, which translates its own: a technology without a
    // config row is captioned by its bare number.
    const auto markRow = [&](const std::string& caption, Long level) {
        Widget& row = marks.addClone(child<Widget>("markRow"));
        row.setText("caption", caption);
        showMarks(row, level, aLeft);
    };
    markRow(langString("步兵攻击加成"), c.addBu);
    markRow(langString("战车攻击加成"), c.addQi);
    markRow(langString("射手攻击加成"), c.addGong);
    markRow(langString("步兵生命加成"), c.addHPBu);
    markRow(langString("战车生命加成"), c.addHPQi);
    markRow(langString("射手生命加成"), c.addHPGong);
    markRow(langString("英雄装备战力"), c.equipPower);
    markRow(langString("英雄宝石等级"), c.gemLevel);
    for (std::size_t n = 0; n < c.tec.size(); ++n) {
        // Levels and technology ids are paired by index, so kTechnologies must keep the order of
        // tec and be at least as long.
        const TecRow* tec = dd.cfgTec.find(FightComparison::kTechnologies[n]);
        markRow(tec ? langString(tec->tec_name) : std::to_string(FightComparison::kTechnologies[n]), c.tec[n]);
    }

    const auto valueRow = [&](Widget& into, std::string_view caption, const std::string& a, const std::string& b) {
        Widget& row = into.addClone(child<Widget>("valueRow"));
        row.setText("caption", langString(caption));
        // The first value is the attacker's and goes to the right when ALeft is false, so callers
        // pass the attacker first.
        row.setText(aLeft ? "left" : "right", a);
        row.setText(aLeft ? "right" : "left", b);
    };
    auto& levels = block.child<Widget>("levels");
    const auto lv = [](Long level) { return levelText(level); };
    valueRow(levels, "野战兵熟练度", lv(c.A.yu[0]), lv(c.B.yu[0]));
    // The rows do not follow the stored order: index 2 is shown second and index 1 third. Keep
    // each caption with its index when moving rows.
    valueRow(levels, "装甲车熟练度", lv(c.A.yu[2]), lv(c.B.yu[2]));
    valueRow(levels, "枪手熟练度", lv(c.A.yu[1]), lv(c.B.yu[1]));
    valueRow(levels, "攻城车熟练度", lv(c.A.yu[3]), lv(c.B.yu[3]));

    auto& flags = block.child<Widget>("flags");
    // Flags are numbers, and whatever is above zero counts as yes.
    const auto yes = [](Long flag) { return langString(flag > 0 ? "是" : "否"); };
    valueRow(flags, "高级VIP", yes(c.A.isHao), yes(c.B.isHao));
    valueRow(flags, "神将出战", yes(c.A.isShen), yes(c.B.isShen));
    valueRow(flags, "治疗加成", yes(c.A.liao), yes(c.B.liao));
    valueRow(flags, "城防加成", yes(c.A.cheng), yes(c.B.cheng));
    valueRow(flags, "大师称号", yes(c.A.dashi), yes(c.B.dashi));
    valueRow(flags, "战争狂热", yes(c.A.zhan), yes(c.B.zhan));
    list.setItemsMargin(5);
}

}  // namespace qelt

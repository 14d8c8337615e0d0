// The barracks' second tab: the proficiency of the four soldier lines, and their promotion.
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "game/view/buildings/barrack/barrack_layer.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/proficiency.h"

namespace qelt {
namespace {

// The name is a source text that goes through langString, the icon a picture path.
struct Line {
    const char* name;
    const char* icon;
};

// The order is a contract with the server: the entry at index 0 is type 1 in requests and answers,
// and the same index picks the row of _info.
constexpr std::array<Line, kProficiencyLines> kLines{{{"野战兵熟练度", "images/icon/skill/1082.png"},
                                                      {"枪手熟练度", "images/icon/skill/2082.png"},
                                                      {"装甲车熟练度", "images/icon/skill/4033.png"},
                                                      {"攻城车熟练度", "images/icon/skill/1032.png"}}};

// Both the shown proficiency and the rank are derived from the one tech.level, while canPromote
// gets the raw level.
void fillLine(Widget& row, int index, const SoldierTech& tech) {
    row.setPicture("icon", kLines[index].icon);
    row.setText("name", nameLevel(langString(kLines[index].name), shownProficiency(tech.level)));
    row.setText("rank", nameLevel(langString("当前阶级"), proficiencyRank(tech.level)));
    row.setText("exp", langString("Exp: {0}/{1}", getFormatMoney(tech.point), getFormatMoney(tech.needpoint)));
    row.child<ProgressBar>("exp").setRatio(double(tech.point), double(tech.needpoint));
    row.setText("bonus", langString("额外攻击+{0}%，额外生命+{0}%", double(tech.attack) / 10, double(tech.hp) / 10));

    row.child<Widget>("up").setActive(canPromote(tech.level, tech.point, tech.needpoint));
}

}  // namespace

void barrackLayer::onGetSoldierTech(const SoldierTechs& result) {
    if (refuse(result.code)) return;
    _info = result.rows;
    showList();
}

// The type counts from 1, so type 2 replaces _info[1]. The check covers both the known lines and
// the rows received: before the list has arrived _info is empty, the upper bound is 0 and the
// answer is dropped.
void barrackLayer::onGetSoldierTechPromote(const SoldierTechPromotion& result) {
    if (refuse(result.code)) return;
    if (result.type < 1 || result.type > std::min<Long>(kProficiencyLines, std::ssize(_info))) return;
    _info[result.type - 1] = result.tech;
    showList();
}

// The index is captured by value, so the tap handler does not depend on the row's contents.
void barrackLayer::fillProficiencyRow(Widget& row, int index) {
    row.onTap("up", [this, index] { onUp(index); });
    fillLine(row, index, _info[std::size_t(index)]);
}

// Turns the index into the server's type; onGetSoldierTechPromote takes the 1 off again.
void barrackLayer::onUp(int line) {
    qz.net->rpc(promoteSoldierTechRequest(line + 1), Mask::Clear);
}

}  // namespace qelt

/*
 * Draws one hero's skill tree and lets free points be spent on it through a panel over the tree.
 * updateView lays out the cells and bars from _cfgskillshow, which onCreate fills, and takes the
 * levels from the hero's row in dd.heros. Tapping a cell runs updatePop, which copies the saved
 * level and the free points into a pending pair, and plus and minus move only that pair. onSave
 * sends the difference, and the tree is redrawn when the answer reaches onHeroSkillAction.
 * _selectindex, a row counted from one, picks the hero for all of this.
 */
#include "game/view/heroes/heroskill_layer.h"

#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/screens/heroes.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "game/kit/gold_counter.h"
#include "message/hero_message.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/heroes.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kResetItem = 1015;
constexpr Id kExtraPoints = 752;
// The measures depend on each other: a cell of 120 in a row pitch of 198 leaves a gap of 78, and
// the bars between neighbouring rows are drawn in it. An elbow takes 30 of the gap below its
// crossbar, so kElbow has to stay under kRowPitch - kCell.
constexpr float kRowPitch = 198, kColumnPitch = 82, kLeft = 54, kTopGap = 154, kCell = 120, kBar = 9, kElbow = 30;
// The order counts: updateSkillList greys a cell when state <= Blocked, so Locked and Blocked must
// stay the two lowest.
enum State { Locked = 0, Blocked = 1, Open = 2, Maxed = 3 };

std::string skillIcon(int pic) {
    return fmt::format("images/icon/skill/{}.png", pic);
}

// The config's value is a divisor: an amount of 250 with a value of 100 gives 2.5 before the
// percent sign, and a value of 0 leaves the amount whole. An unknown effect, or one whose tips2 is
// 0, gives an empty string.
std::string effectValue(int effect, Long amount) {
    const EffectRow* row = dd.cfgEffect.find(effect);
    if (!row || row->tips2 == 0) return "";
    const TextParam value = row->value != 0 ? TextParam(double(amount) / row->value) : TextParam(amount);
    return "+" + value.text + "%";
}

}  // namespace

void heroskillLayer::onCreate() {
    _pop.attach(child<Widget>("pop"), {.rise = InnerPanel::Rise::Effect,
                                       .shade = &child<Widget>("mask"),
                                       .backKey = this,
                                       .close = &child<Widget>("pop/box/close")});
    onTap("pop/box/minus", [this] { onMinus(); });
    onTap("pop/box/plus", [this] { onAdd(); });
    onTap("pop/box/save", [this] { onSave(); });
    onTap("next", [this] {
        // Wraps after the last row: with 4 heroes, 3 goes to 4 and 4 goes to 1.
        _selectindex = _selectindex >= dd.heros.rowCount() ? 1 : _selectindex + 1;
        updateView();
    });
    onTap("reset", [this] {
        const auto shown = hero();
        if (!shown) return;
        // The id is taken at the tap, so the confirmed reset goes to this hero whatever
        // _selectindex holds by then.
        const Id hid = shown["hid"];
        dialogs().onShowSureUseTools(*this, "英雄技能重置", kResetItem, 1,
                                     [hid] { qz.net->rpc(resetSkillsRequest(hid), Mask::Clear); });
    });
    // The skill's id comes from the tag that updateSkillList puts on each clone. The panel is
    // filled before it is shown, so it does not open with the previous skill's points.
    child<Widget>("cell").onTap([this](Widget& cell) { updatePop(int(cell.tag())), openPop(); });
    for (const SkillTreeRow& s : skillTrees(qz.dbmanager)) _cfgskillshow[s.id] = s;
}

void heroskillLayer::onShowHeroskillLayer(int row) {
    if (row > 0) _selectindex = row;
    child<GoldCounter>("gold").refresh();
}

void heroskillLayer::onStart() {
    whileOpen(qz.net->registerEvent(Qmb_hero_skillAction, [this](Code code) { onHeroSkillAction(code); }));
    updateView();
}

// The back key is the panel's own while it is shown; this is for the screen's close button.
bool heroskillLayer::onReturn() {
    return _pop.closeOnBack();
}

void heroskillLayer::onEnd() {
    closePop();
}

// The tree goes too; on iOS it goes with the screen.
void heroskillLayer::freePictures() {
    setPicture("pop/box/icon", kNoPicture);
    for (const auto& cell : _items) {
        if (cell) cell->setPicture("icon", kNoPicture);
    }
    deleteTree();
}

// Gives an empty row when _selectindex is out of range, as with no heroes at all, so callers test
// the result before they read it.
ConstTableRow heroskillLayer::hero() const {
    return _selectindex >= 1 && _selectindex <= dd.heros.rowCount() ? dd.heros.row(_selectindex) : ConstTableRow();
}

int heroskillLayer::levelOf(int skill) const {
    const auto shown = hero();
    if (!shown) return 0;
    const NetTable& skills = shown.nested("skills");
    if (!skills) return 0;
    return skills.findRow("sid", skill).as<int>("level");
}

// What the hero's level grants, plus the param of one row of dd.myeffect, less the levels already
// bought: 20 + 3 - 15 leaves 8. Each skill level costs one point. Points pending in the panel are
// not taken off here.
Count heroskillLayer::freePoints() const {
    const auto shown = hero();
    if (!shown) return 0;
    const HeroRow* kind = dd.cfgHero.find(shown.as<int>("id"));
    const HeroLevelRow* level = kind ? dd.cfgHeroUp.find(kind->star, shown["level"]) : nullptr;
    Count spent = 0;
    if (const NetTable& skills = shown.nested("skills")) {
        for (const auto skill : skills) {
            if (skill["sid"] > 0) spent += skill["level"];
        }
    }
    return (level ? level->skillcount : 0) + dd.myeffect.findRow("id", kExtraPoints)["param"] - spent;
}

// Asks the database once for each skill and level. The pointer stays good while the layer lives,
// because map nodes do not move and no entry is erased.
const heroskillLayer::LevelRow* heroskillLayer::levelRow(int skill, int level) {
    auto& cached = _cfgheroskillup[skill];
    if (const auto found = cached.find(level); found != cached.end()) return found->second ? &*found->second : nullptr;
    const auto found = findHeroSkillLevel(qz.dbmanager, skill, level);
    // The entry is made before the result is tested, so a level that the config lacks is
    // remembered as an empty optional and not asked for again.
    auto& entry = cached[level];
    if (!found) return nullptr;
    entry = LevelRow{found->preids, found->params, found->values};
    return &*entry;
}

// Judges the step to the next level, not the level that the hero has. A skill with levels whose
// next step lacks a prerequisite is Blocked; one without levels is Locked. A skill missing from
// _cfgskillshow has a top level of 0 and so counts as Maxed.
int heroskillLayer::isPreok(int skill, int level) {
    const auto show = _cfgskillshow.find(skill);
    const int most = show == _cfgskillshow.end() ? 0 : show->second.levelup;
    if (level >= most) return Maxed;
    const LevelRow* next = levelRow(skill, level + 1);
    bool met = true;
    // A prerequisite packs skill and level into one number: 120305 asks for skill 1203 at level 5,
    // and 0 is an unused place. The level part therefore has to stay below 100. With no config row
    // for the next level, nothing is required.
    for (const int code : next ? next->preids : std::array<int, 3>{}) {
        if (code != 0 && levelOf(code / 100) < code % 100) met = false;
    }
    if (met) return Open;
    return level >= 1 ? Blocked : Locked;
}

void heroskillLayer::updateView() {
    updateSkillList();
    updateBasicInfo();
    if (_pop.isShown()) updatePop(_curskillid);
}

void heroskillLayer::deleteTree() {
    child("tree/bars").removeAllChildren();
}

// The cells are kept by hand: a tree places each at its column and row with the bars between them, which no list of
// the kit lays out.
void heroskillLayer::updateSkillList() {
    const auto shown = hero();
    // showTree only adds bars, so the old ones must go first or they would pile up with every
    // redraw.
    deleteTree();
    std::erase_if(_items, [](const Handle<Widget>& cell) { return !cell; });
    // Cells are reused from one tree to the next. Hiding them all first keeps the surplus of a
    // larger tree out of sight, and clears the view when there is no hero.
    for (const auto& cell : _items) cell->setVisible(false);
    if (!shown) return;
    const HeroRow* kind = dd.cfgHero.find(shown.as<int>("id"));
    const int tree = kind ? kind->skill : 0;
    int rows = 0;
    for (const auto& [id, skill] : _cfgskillshow) {
        if (skill.skilltreeid == tree) rows = std::max(rows, skill.index);
    }
    auto& view = child<ScrollView>("tree");
    const float viewHeight = view.size().height;
    // The height must be settled before any cell is placed, since positions are measured down from
    // it. Five rows in a view of 800 give 990 - 40 = 950; a tree that fits takes the view's own
    // height.
    const float height = rows * kRowPitch > viewHeight ? rows * kRowPitch - 40 : viewHeight;
    view.setInnerSize({view.size().width, height});
    child<Widget>("tree/bars").setSize({view.size().width, height});
    std::size_t used = 0;
    for (const auto& [id, skill] : _cfgskillshow) {
        if (skill.skilltreeid != tree) continue;
        if (used >= _items.size()) _items.emplace_back(view.addClone(child<Widget>("cell")));
        Widget& cell = *_items[used++];
        cell.setVisible(true);
        cell.setTag(id);
        // With a height of 950, a skill at pos 2 and index 1 lands at 136, 796, and the row below
        // it at 598.
        cell.setPosition(kLeft + float(skill.pos - 1) * kColumnPitch,
                         height - kTopGap - float(skill.index - 1) * kRowPitch);
        const int level = levelOf(id);
        const int state = isPreok(id, level);
        cell.setPicture("icon", skillIcon(skill.pic));
        cell.show("grey", state <= Blocked);
        cell.show("lock", state == Locked);
        cell.setText("level", fmt::format("{}/{}", level, skill.levelup));
        showTree(skill, state, height);
    }
    view.scrollToTop();
}

// A bar straight up to a skill above it, or an elbow to one in another column.
void heroskillLayer::showTree(const SkillShow& skill, int state, float height) {
    auto& bars = child<Widget>("tree/bars");
    const auto& model = child<Widget>(state == Locked ? "bar2" : "bar1");
    const auto bar = [&](float x, float y, float w, float h) {
        Widget& piece = bars.addClone(model);
        piece.setAnchor({0, 0});
        piece.setSize({w, h});
        piece.setPosition(x, y);
    };
    const float x = kLeft + float(skill.pos - 1) * kColumnPitch + kCell / 2 - kBar / 2;
    const float top = height - kTopGap - float(skill.index - 1) * kRowPitch + kCell;
    // These are plain skill ids, unlike the packed codes in LevelRow. Zeros, unknown skills and
    // skills that are not in a higher row get no bar.
    for (const int pre : skill.preids) {
        const auto found = _cfgskillshow.find(pre);
        if (pre == 0 || found == _cfgskillshow.end() || found->second.index >= skill.index) continue;
        const SkillShow& upper = found->second;
        const float bottom = height - kTopGap - float(upper.index - 1) * kRowPitch;
        const float px = kLeft + float(upper.pos - 1) * kColumnPitch + kCell / 2 - kBar / 2;
        if (upper.pos == skill.pos) {
            bar(x, top, kBar, bottom - top);
            continue;
        }
        bar(x, top, kBar, kElbow);
        // The crossbar starts at the left one of the two columns and is one bar's width longer
        // than their distance, so that it covers both corners.
        bar(std::min(x, px), top + kElbow, std::abs(px - x) + kBar, kBar);
        bar(px, top + kElbow, kBar, bottom - top - kElbow);
    }
}

void heroskillLayer::updateBasicInfo() {
    const auto shown = hero();
    if (!shown) return;
    setText("hero", nameLevel(heroName(shown), shown["level"]));
    setText("points", langString("剩余可分配技能点 ：") + std::to_string(freePoints()));
}

// Starts the pending pair afresh from the saved state. updateView calls this too while the panel
// is shown, so points not yet saved are dropped on a redraw.
void heroskillLayer::updatePop(int skill) {
    const auto show = _cfgskillshow.find(skill);
    if (show == _cfgskillshow.end()) return;
    _points = _curpoints = freePoints();
    _curskilllv = _toskilllv = levelOf(skill);
    _curskillid = skill;
    setText("pop/box/name", langString(show->second.skillname));
    setPicture("pop/box/icon", skillIcon(show->second.pic));
    pointAction();
}

void heroskillLayer::openPop() {
    _pop.show();
}

void heroskillLayer::closePop() {
    _pop.hide();
}

void heroskillLayer::pointAction() {
    // at() throws on an unknown id; updatePop sets _curskillid only after it has found the skill.
    const SkillShow& skill = _cfgskillshow.at(_curskillid);
    auto& box = child<Widget>("pop/box");
    box.setText("needs", "");
    box.setText("points", langString("剩余可分配技能点 ：") + std::to_string(_points));
    box.setText("count", fmt::format("{}/{}", _toskilllv, skill.levelup));
    bool plus = false;
    if (_toskilllv < skill.levelup) {
        plus = _points > 0;
        if (const LevelRow* next = levelRow(_curskillid, _toskilllv + 1)) {
            for (const int code : next->preids) {
                // Prerequisites are held against saved levels, so pending points do not count. The
                // first one unmet is named and the rest are left out.
                if (code == 0 || levelOf(code / 100) >= code % 100) continue;
                plus = false;
                const auto needed = _cfgskillshow.find(code / 100);
                box.setText(
                    "needs",
                    langString("需要 {0} {1} 级",
                               needed == _cfgskillshow.end() ? "" : langString(needed->second.skillname), code % 100));
                break;
            }
        }
    }
    const auto light = [](Widget& button, bool lit) {
        button.setGrey(!lit);
        button.setTouchable(lit);
    };
    light(box.child<Widget>("plus"), plus);
    // Minus stops at the saved level: only points added since the panel was filled can be taken
    // back.
    light(box.child<Widget>("minus"), _toskilllv > _curskilllv);
    light(box.child<Widget>("save"), _points != _curpoints);
    updateEffect();
}

void heroskillLayer::updateEffect() {
    auto& box = child<Widget>("pop/box");
    // An unlearned skill shows the effects of level 1, with their amounts set to 0.
    const LevelRow* row = levelRow(_curskillid, std::max(_toskilllv, 1));
    std::size_t line = 0;
    if (row) {
        for (std::size_t i = 0; i < 3; ++i) {
            if (row->params[i] <= 0) continue;
            ++line;
            box.setText(fmt::format("effects/name{}", line), effectName(row->params[i]));
            box.setText(fmt::format("effects/value{}", line),
                        effectValue(row->params[i], _toskilllv == 0 ? 0 : row->values[i]));
        }
    }
    for (std::size_t i = line + 1; i <= 4; ++i) {
        box.setText(fmt::format("effects/name{}", i), "");
        box.setText(fmt::format("effects/value{}", i), "");
    }
}

// Checks no limit itself: pointAction makes plus untouchable at the top level, without points or
// with a prerequisite unmet. onMinus leans on it in the same way.
void heroskillLayer::onAdd() {
    ++_toskilllv;
    --_points;
    pointAction();
}

void heroskillLayer::onMinus() {
    --_toskilllv;
    ++_points;
    pointAction();
}

void heroskillLayer::onSave() {
    const auto shown = hero();
    if (!shown || _points == _curpoints) return;
    // Sends the number of points added, not the new level: 8 free at first and 5 left sends 3.
    qz.net->rpc(raiseSkillRequest(shown["hid"], _curskillid, int(_curpoints - _points)), Mask::Clear);
}

void heroskillLayer::onHeroSkillAction(Code code) {
    if (refuse(code)) return;
    // The panel closes before the redraw, or updateView would fill it again. When refuse returns
    // true, the panel and its pending points stay.
    closePop();
    updateView();
}

}  // namespace qelt

// The war college's equipment panel: what fits one slot of the chosen hero, the card of the piece picked, and
// putting it on, swapping it in or taking it off.
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/sounds.h"
#include "framework/upward/hud.h"
#include "game/view/heroes/warcollege_layer.h"
#include "message/hero_message.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/heroes.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr std::size_t kLeastCells = 15;
constexpr std::size_t kPerRow = 5;
constexpr int kGemSockets = 3;
constexpr int kHoles = 4;
constexpr int kWearSound = 208;
constexpr int kTakeOffSound = 209;
constexpr float kScrollSeconds = 0.3F;

void addLine(Widget& column, const Widget& model, int effect, Long amount) {
    auto& line = column.addClone<RichText>(model);
    line.setRuns({{effectName(effect) + " ", palette::kText}, {effectAmountText(effect, amount), palette::kGood}});
}

}  // namespace

void warcollegeLayer::initPop() {
    onTap("show/close", [this] { closePop(); });
    child<Widget>("aitem").onTap([this](Widget& cell) { selectArm(cell); });
    onTap("card/wear", [this] { wearOrTakeOff(); });
}

void warcollegeLayer::showPopByType(int slot) {
    show("masking");
    setText("show/title", langString("装备"));
    updatePopArms(selectedHero(), slot, 0, 0);
    auto& panel = child<Widget>("show");
    panel.setVisible(true);
    pop.showPopEffect(Effect::Rise2, panel);
    child<ScrollView>("show/list").scrollToTop();
}

void warcollegeLayer::closePop() {
    show("show", false);
    show("masking", false);
}

// Cells are made only when a list is longer than any before it, five to a row.
Widget& warcollegeLayer::cell(std::size_t index) {
    std::erase_if(_aitems, [](const Handle<Widget>& held) { return !held; });
    std::erase_if(_armRows, [](const Handle<Widget>& held) { return !held; });
    auto& list = child<Widget>("show/list");
    while (_aitems.size() <= index) {
        if (_aitems.size() >= _armRows.size() * kPerRow) _armRows.emplace_back(list.addClone(child<Widget>("armRow")));
        _aitems.emplace_back(_armRows.back()->addClone(child<Widget>("aitem")));
    }
    return *_aitems[index];
}

void warcollegeLayer::updatePopArms(ConstTableRow hero, int slot, int armRow, int cellNumber) {
    _armsIndex = slot;
    _oldArmRow = armRow;
    if (!hero) return;
    auto& list = child<Widget>("show/list");
    Widget* card = list.findChild<Widget>("card");
    if (card == nullptr) card = &list.addClone(child<Widget>("card"));
    card->setVisible(false);

    const Id worn = hero[fmt::format("arms{}", slot)];
    std::vector<ConstTableRow> pieces;
    if (worn > 0) {
        if (const auto arm = dd.myArms.findRow("tid", worn)) pieces.push_back(arm);
    }
    for (const auto arm : dd.myArms) {
        if (arm["heroid"] == 0 && placeOf(arm) == slot) pieces.push_back(arm);
    }
    const std::size_t cells = std::max(pieces.size(), kLeastCells);
    for (std::size_t i = 0; i < cells; ++i) {
        Widget& shown = cell(i);
        if (i >= pieces.size()) {
            emptyCell(shown);
            continue;
        }
        const bool isWorn = worn > 0 && i == 0 && pieces[0]["tid"] == worn;
        const ArmRow* kind = dd.cfgArms.find(pieces[i].as<int>("aid"));
        fillCell(shown, pieces[i], isWorn, !isWorn && kind && kind->level > hero["level"]);
        shown.show("select", pieces[i].number() == armRow);
    }
    for (std::size_t i = cells; i < _aitems.size(); ++i) _aitems[i]->setVisible(false);
    for (std::size_t row = 0; row < _armRows.size(); ++row) _armRows[row]->setVisible(row * kPerRow < cells);

    if (armRow == 0 || cellNumber < 1) return;
    showArmTips(dd.myArms.row(armRow));
    // The card goes under the row of the chosen cell, its pointer under the cell.
    Widget& chosen = cell(std::size_t(cellNumber - 1));
    const auto& rows = list.content().children();
    const auto indexOf = [&rows](const Node* node) {
        return std::size_t(
            std::find_if(rows.begin(), rows.end(), [node](const Ref<Node>& n) { return n.get() == node; }) -
            rows.begin());
    };
    const std::size_t at = indexOf(card), row = indexOf(chosen.parent());
    card->setSiblingIndex(at < row ? row : row + 1);
    card->setVisible(true);
    const std::size_t column = std::size_t(cellNumber - 1) % kPerRow;
    for (std::size_t i = 0; i < kPerRow; ++i) card->setText(fmt::format("pointers/p{}", i + 1), i == column ? "▲" : "");
    child<ScrollView>("show/list").scrollIntoView(*card, kScrollSeconds);
}

void warcollegeLayer::fillCell(Widget& shown, ConstTableRow arm, bool worn, bool warn) {
    const ArmRow* kind = dd.cfgArms.find(arm.as<int>("aid"));
    const int color = kind ? kind->color : 1;
    shown.setVisible(true);
    shown.setTouchable(true);
    shown.setTag(arm["tid"]);
    shown.setPicture("box", fmt::format("arm_boxs_{}.png", color));
    shown.setPicture("chosen", fmt::format("arm_boxs_{}.png", color));
    shown.show("chosen", false);
    shown.setPicture("icon", kind ? getArmIcon(kind->id) : getArmIcon(0));
    shown.show("icon");
    shown.show("worn", worn);
    shown.show("warn", warn);
    const int holes = kind ? std::min(kind->hole, kHoles) : 0;
    for (int hole = 1; hole <= kHoles; ++hole) {
        auto& socket = shown.child<Widget>(fmt::format("holes/hole{}", hole));
        socket.setVisible(hole <= holes);
        const Id gem = hole <= kGemSockets ? arm[fmt::format("gem{}", hole)] : 0;
        socket.show("gem", gem > 0);
        if (gem > 0) socket.setPicture("gem", getToolsIcon(int(gem)));
    }
}

void warcollegeLayer::emptyCell(Widget& shown) {
    shown.setVisible(true);
    shown.setTouchable(false);
    shown.setTag(0);
    shown.setPicture("box", "arm_boxs_1.png");
    for (const char* part : {"icon", "chosen", "worn", "warn", "select"}) shown.show(part, false);
    for (int hole = 1; hole <= kHoles; ++hole) shown.show(fmt::format("holes/hole{}", hole), false);
}

void warcollegeLayer::showArmTips(ConstTableRow arm) {
    auto& card = child<Widget>("show/list/card");
    const ArmRow* kind = dd.cfgArms.find(arm.as<int>("aid"));
    const auto hero = selectedHero();
    std::string title = kind ? langString(kind->name) : "";
    if (const Id wearer = arm["heroid"]; wearer > 0)
        title += fmt::format("({})", heroName(dd.heros.findRow("hid", wearer)));
    card.setText("title", title);
    card.setText("wear", langString(arm["heroid"] > 0 ? "卸下" : "装备"));

    auto& own = card.child<Widget>("own");
    auto& gems = card.child<Widget>("gems");
    own.removeAllChildren();
    gems.removeAllChildren();
    const auto& model = child<Widget>("line");
    if (kind) {
        auto& level = own.addClone<RichText>(model);
        std::vector<TextRun> runs{{fmt::format("LV.{}", kind->level), palette::kText}};
        if (hero && hero["level"] < kind->level)
            runs.push_back({"(" + langString("英雄等级不足以装备") + ")", palette::kBad});
        level.setRuns(runs);
        for (const auto& [effect, value] :
             std::array{std::pair{kind->param1, kind->value1}, std::pair{kind->param2, kind->value2},
                        std::pair{kind->param3, kind->value3}}) {
            if (effect > 0) addLine(own, model, effect, value);
        }
    }
    for (int socket = 1; socket <= kGemSockets; ++socket) {
        const GemRow* gem = dd.cfgGems.find(int(arm[fmt::format("gem{}", socket)]));
        if (!gem) continue;
        for (const Bonus& bonus : gem->bonuses()) {
            if (bonus.id > 0) addLine(gems, model, bonus.id, bonus.value);
        }
    }
}

void warcollegeLayer::selectArm(Widget& shown) {
    const auto arm = dd.myArms.findRow("tid", shown.tag());
    if (!arm) return;
    std::size_t index = 0;
    while (index < _aitems.size() && _aitems[index].get() != &shown) ++index;
    const bool again = arm.number() == _oldArmRow;
    updatePopArms(selectedHero(), _armsIndex, again ? 0 : arm.number(), again ? 0 : int(index + 1));
}

void warcollegeLayer::wearOrTakeOff() {
    const auto hero = selectedHero();
    if (!hero || _oldArmRow < 1 || _oldArmRow > dd.myArms.rowCount()) return;
    const Id tid = dd.myArms.row(_oldArmRow)["tid"];
    const bool takeOff = hero[fmt::format("arms{}", _armsIndex)] == tid;
    qz.net->rpc(setEquipRequest(hero["hid"], _armsIndex, takeOff ? 0 : tid), Mask::Clear);
}

void warcollegeLayer::onArmSet(const SetEquipResult& result) {
    if (!result.code.ok()) return hud().onShowCodeTips(result.code);
    closePop();
    updates(_selectIndex);
    playSound(result.tid == 0 ? kTakeOffSound : kWearSound);
    hud().onShowTips("\t" + langString(result.tid == 0 ? "卸下成功" : "穿戴成功"), TipStyle::Good);
}

}  // namespace qelt

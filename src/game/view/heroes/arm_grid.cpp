/*
 * Draws pieces of equipment into cells that are cloned once and then reused, and opens one card
 * between the rows. A fill records the tids, dresses the cells, hides what is left over and moves
 * the card below the chosen cell's row. Taps come back as widgets, which placeOf and tidOf turn
 * into a place or a tid of the last fill. showTips writes the card's text separately; a caller
 * that also sizes the card does both before the fill, because the fill scrolls the card into view.
 */
#include "game/view/heroes/arm_grid.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/theme.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/heroes.h"
#include "state/icons.h"
#include "state/lang.h"

namespace qelt {
namespace {

constexpr std::size_t kLeastCells = 15;
constexpr std::size_t kPerRow = 5;
constexpr int kGemSockets = 3;
constexpr int kHoles = 4;
constexpr float kScrollSeconds = 0.3F;

void addLine(Widget& column, const Widget& model, int effect, Long amount) {
    auto& line = column.addClone<RichText>(model);
    line.setRuns({{effectName(effect) + " ", palette::kMuted}, {effectAmountText(effect, amount), palette::kGood}});
}

}  // namespace

// Handles whose widgets are gone are dropped first, so the size of _aitems tells how many cells
// can be used. A row is added when the existing ones are full: with 15 cells in 3 rows, asking for
// index 15 makes a fourth row and puts the cell there.
Widget& ArmGrid::cell(std::size_t index) {
    std::erase_if(_aitems, [](const Handle<Widget>& held) { return !held; });
    std::erase_if(_rows, [](const Handle<Widget>& held) { return !held; });
    while (_aitems.size() <= index) {
        if (_aitems.size() >= _rows.size() * kPerRow)
            _rows.emplace_back(_list->addClone(_owner->child<Widget>("armRow")));
        _aitems.emplace_back(_rows.back()->addClone(_owner->child<Widget>("aitem")));
    }
    return *_aitems[index];
}

std::optional<std::size_t> ArmGrid::placeOf(const Widget& shown) const {
    // Compares widgets by identity and covers empty and hidden cells too, so the place can lie
    // past the last piece.
    for (std::size_t i = 0; i < _aitems.size(); ++i) {
        if (_aitems[i].get() == &shown) return i;
    }
    return std::nullopt;
}

std::optional<Id> ArmGrid::tidOf(const Widget& shown) const {
    const auto place = placeOf(shown);
    // With 7 pieces, the cells at 7 to 14 have a place but no tid.
    if (!place || *place >= _tids.size()) return std::nullopt;
    return _tids[*place];
}

Widget& ArmGrid::card() {
    if (!_card) {
        Widget& made = _list->addClone(_owner->child<Widget>("card"));
        made.setVisible(false);
        _card = Handle<Widget>(made);
    }
    return *_card;
}

Widget* ArmGrid::fill(const std::vector<Piece>& pieces, std::optional<std::size_t> chosen) {
    Widget& list = *_list;
    Widget& card = this->card();
    // Closed at the start, so a fill without a valid choice leaves no card from the fill before.
    card.setVisible(false);
    _tids.clear();
    for (const Piece& piece : pieces) _tids.push_back(piece.arm["tid"]);

    const std::size_t cells = std::max(pieces.size(), kLeastCells);
    for (std::size_t i = 0; i < cells; ++i) {
        Widget& shown = cell(i);
        if (i >= pieces.size()) {
            emptyCell(shown);
            continue;
        }
        fillCell(shown, pieces[i]);
        // An empty optional equals no index, so without a choice both marks go off in each filled
        // cell.
        shown.show("select", chosen == i);
        shown.show("chosen", chosen == i && !_chosenFrame.empty());
    }
    // Leftovers of a longer fill are hidden, not destroyed. Going from 22 pieces to 16 hides cells
    // 16 to 21; row 3 starts at 15 and stays, row 4 starts at 20 and is hidden.
    for (std::size_t i = cells; i < _aitems.size(); ++i) _aitems[i]->setVisible(false);
    for (std::size_t row = 0; row < _rows.size(); ++row) _rows[row]->setVisible(row * kPerRow < cells);
    if (!chosen || *chosen >= pieces.size()) return nullptr;

    // Under the row of the chosen cell, its pointer under the cell.
    Widget& picked = cell(*chosen);
    const auto& rows = list.content().children();
    const auto indexOf = [&rows](const Node* node) {
        const auto found =
            std::find_if(rows.begin(), rows.end(), [node](const Ref<Node>& n) { return n.get() == node; });
        return std::size_t(found - rows.begin());
    };
    const std::size_t at = indexOf(&card), row = indexOf(picked.parent());
    // The card is a sibling of the rows, so moving it from before the row shifts that row down by
    // one. With the card at 0 and the row at 2, index 2 puts it right after the row, now at 1;
    // with the card at 4 and the row at 1, it goes to 2.
    card.setSiblingIndex(at < row ? row : row + 1);
    card.setVisible(true);
    // The place 7 is in column 2, so p3 gets the arrow and the other four are blanked.
    const std::size_t column = *chosen % kPerRow;
    for (std::size_t i = 0; i < kPerRow; ++i) card.setText(fmt::format("pointers/p{}", i + 1), i == column ? "▲" : "");
    if (auto* scroll = dynamic_cast<ScrollView*>(&list)) scroll->scrollIntoView(card, kScrollSeconds);
    return &card;
}

void ArmGrid::fillCell(Widget& shown, const Piece& piece) const {
    const ConstTableRow arm = piece.arm;
    // A piece without a configuration row still gets a cell: colour 1, the icon for 0, no level
    // and no open holes.
    const ArmRow* kind = dd.cfgArms.find(arm.as<int>("aid"));
    const int color = kind ? kind->color : 1;
    shown.setVisible(true);
    shown.setTouchable(true);
    shown.setPicture("box", fmt::format("{}{}.png", _frame, color));
    if (!_chosenFrame.empty()) shown.setPicture("chosen", fmt::format("{}{}.png", _chosenFrame, color));
    shown.setPicture("icon", kind ? getArmIcon(kind->id) : getArmIcon(0));
    shown.show("icon");
    shown.show("worn", piece.worn);
    shown.show("warn", piece.warn);
    shown.setText("level", kind ? levelText(kind->level) : "");
    shown.show("level", kind != nullptr);
    const int holes = kind ? std::min(kind->hole, kHoles) : 0;
    for (int hole = 1; hole <= kHoles; ++hole) {
        auto& socket = shown.child<Widget>(fmt::format("holes/hole{}", hole));
        socket.setVisible(hole <= holes);
        const Id gem = hole <= kGemSockets ? arm[fmt::format("gem{}", hole)] : 0;
        socket.show("gem", gem > 0);
        if (gem > 0) socket.setPicture("gem", getToolsIcon(gem));
    }
}

void ArmGrid::emptyCell(Widget& shown) const {
    shown.setVisible(true);
    shown.setTouchable(false);
    shown.setPicture("box", _frame + "1.png");
    // A reused cell keeps what its last piece showed, so each part is switched off here.
    for (const char* part : {"icon", "chosen", "worn", "warn", "select", "level"}) shown.show(part, false);
    for (int hole = 1; hole <= kHoles; ++hole) shown.show(fmt::format("holes/hole{}", hole), false);
}

void ArmGrid::showTips(Widget& card, ConstTableRow arm, std::optional<Long> heroLevel) const {
    const ArmRow* kind = dd.cfgArms.find(arm.as<int>("aid"));
    std::string title = kind ? langString(kind->name) : "";
    // The wearer joins the title only when heroid is above 0 and that hero is found.
    if (const auto wearer = dd.heros.findRow("hid", arm["heroid"]); arm["heroid"] > 0 && wearer) {
        title = langString("{0}（{1}）", {playerText(title), playerText(heroName(wearer))});
    }
    card.setText("title", title);

    auto& own = card.child<Widget>("own");
    auto& gems = card.child<Widget>("gems");
    // The card serves one piece after another, so the lines of the last one must go before new
    // ones are cloned.
    own.removeAllChildren();
    gems.removeAllChildren();
    const auto& model = _owner->child<Widget>("line");
    if (kind) {
        auto& level = own.addClone<RichText>(model);
        std::vector<TextRun> runs{{levelText(kind->level), palette::kMuted}};
        if (heroLevel && *heroLevel < kind->level) {
            runs.push_back({" " + langString("（英雄等级不足以装备）"), palette::kBad});
        }
        level.setRuns(runs);
        const std::array bonuses{std::pair{kind->param1, kind->value1}, std::pair{kind->param2, kind->value2},
                                 std::pair{kind->param3, kind->value3}};
        for (const auto& [effect, value] : bonuses) {
            if (effect > 0) addLine(own, model, effect, value);
        }
    }
    for (int socket = 1; socket <= kGemSockets; ++socket) {
        const GemRow* gem = dd.cfgGems.find(arm.as<int>(fmt::format("gem{}", socket)));
        // A socket whose id matches no gem row adds no lines.
        if (!gem) continue;
        for (const Bonus& bonus : gem->bonuses()) {
            if (bonus.id > 0) addLine(gems, model, bonus.id, bonus.value);
        }
    }
}

}  // namespace qelt

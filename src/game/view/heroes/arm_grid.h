// Equipment as a grid of five to a row, at least three rows, with the card of the chosen piece opened under its row.
// The war college's equipment panel and the equipment picker share it. The owner's layout holds the templates
// "armRow", "aitem", "card" and "line" (heroes/armGrid.json has them).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/ui/widget.h"
#include "native/net_table.h"

namespace qelt {

class ArmGrid {
public:
    struct Piece {
        ConstTableRow arm;  // of `myArms`
        bool worn = false;  // the badge, for the piece that the hero wears
        bool warn = false;  // the mark, for one above the hero's level
    };

    // `list` is the scroll view that holds the rows; `owner` has the templates. A cell's frame is `frame` and the
    // colour's number, and that of a chosen cell `chosenFrame` and the number, when there is one.
    ArmGrid(Widget& owner, Widget& list, std::string frame, std::string chosenFrame = {})
        : _owner(owner), _list(list), _frame(std::move(frame)), _chosenFrame(std::move(chosenFrame)) {}

    // Returns the card when a piece is chosen. Cells are made only when a list is longer than any before it.
    Widget* fill(const std::vector<Piece>& pieces, std::optional<std::size_t> chosen);
    // The place in the last fill of a cell that was tapped.
    std::optional<std::size_t> placeOf(const Widget& cell) const;
    // The tid of the piece that a cell showed in the last fill; none for an empty cell.
    std::optional<Id> tidOf(const Widget& cell) const;
    // The card of the chosen piece, made in the list the first time and hidden until a fill shows it.
    Widget& card();
    // The card's lines for that piece: its level, its effects and those of its gems. `title` and `wear` are the
    // caller's. `heroLevel` adds the warning when the hero is below the piece's level.
    void showTips(Widget& card, ConstTableRow arm, std::optional<Long> heroLevel) const;

private:
    Widget& cell(std::size_t index);
    void fillCell(Widget& cell, const Piece& piece) const;
    void emptyCell(Widget& cell) const;

    Handle<Widget> _owner;
    Handle<Widget> _list;
    std::string _frame, _chosenFrame;
    Handle<Widget> _card;
    std::vector<Handle<Widget>> _aitems;
    std::vector<Handle<Widget>> _rows;
    std::vector<Id> _tids;  // of the pieces of the last fill, in the order of their cells
};

}  // namespace qelt

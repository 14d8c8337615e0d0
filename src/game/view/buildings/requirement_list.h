// The upgrade screen's list: what a level needs, with what the player holds of it, and what it gives.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/view/buildings/requirements.h"

namespace qelt {

class RowTable;
class Widget;

// A view of the panel "mainArea": its table "needs", whose rows are a heading, what the level needs and, under a
// title, what it gives.
class RequirementList {
public:
    using ChangeHandler = std::function<void(RowKind kind, int id)>;

    explicit RequirementList(Widget& area);

    // `onChange` answers the rows' Buy and View buttons.
    void show(const BuildingLevelRow& level, const ChangeHandler& onChange);
    // Judges the row of a resource or the item afresh. False when there is no such row.
    bool update(const BuildingLevelRow& level, RowKind kind);
    void clear();

private:
    // A row of the table: the heading, a thing needed or given, or the title of what is given.
    struct Line {
        enum class Model { Heading, Item, Title } model = Model::Item;
        RowKind kind{};
        int id = 0;
        Count amount = 0;
        std::optional<Requirement> need;  // of a thing needed, as last judged
        bool judgedAgain = false;         // since the list was shown: its Buy button is then there while it is short
        std::string title;
    };

    RowTable& list() const;
    void fill(Widget& row, std::size_t index) const;

    Widget& _area;
    std::vector<Line> _lines;
    ChangeHandler _onChange;
};

}  // namespace qelt

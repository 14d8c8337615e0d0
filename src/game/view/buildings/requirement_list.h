// The upgrade screen's list: what a level needs, with what the player holds of it, and what it gives.
#pragma once

#include <functional>

#include "game/view/buildings/requirements.h"

namespace qelt {

class ListView;
class Widget;

// A view of the panel "mainArea": its list "needs" and the templates of the rows.
class RequirementList {
public:
    using ChangeHandler = std::function<void(RowKind kind, int id)>;

    explicit RequirementList(Widget& area) : _area(area) {}

    // `onChange` answers the rows' Buy and View buttons.
    void show(const BuildingLevelRow& level, const ChangeHandler& onChange);
    // Judges the row of a resource or the item afresh. False when there is no such row.
    bool update(const BuildingLevelRow& level, RowKind kind);
    void clear();

private:
    ListView& list() const;
    void addTitle(const std::string& text);
    Widget& addItem(RowKind kind, int id, Count amount);

    Widget& _area;
};

}  // namespace qelt

// What the server's messages ask of the world map's menus. `WorldControl` implements it.
#pragma once

#include "message/world_map_message.h"

namespace qelt {

class WorldPanels {
public:
    virtual void showPannel(const CellRecord& cell) = 0;
    virtual void showNpcPannel(const CellRecord& cell) = 0;
    virtual void showNpcPannelEx(const CellRecord& cell) = 0;  // the underground castle

    virtual void updatePannel(const ResourceDetail& detail) = 0;
    virtual void updateCityPannel(const CityDetail& detail) = 0;
    virtual void updateCampPannel(const CellDetail& detail) = 0;

    virtual void closePannel() = 0;
    virtual void closeAll() = 0;

    // Stops counting down what is left in the field, if the menu shows that cell.
    virtual void stopFieldCountdown(int cid) = 0;
    // The menu's subject while it shows a march, or the detail of a cell with one of the player's marches.
    virtual std::optional<Id> shownMarch() const = 0;

protected:
    ~WorldPanels() = default;
};

}  // namespace qelt

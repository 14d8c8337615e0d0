// Which actions the world map's menu offers for a cell, a site or a march.
#pragma once

#include <array>
#include <string_view>

#include "game/world/world_data.h"

namespace qelt {

// The tag of a menu button, and the number of its icon.
enum class CellAction {
    None = 0,
    Attack = 1,
    Occupy = 2,
    Scout = 3,
    Rally = 4,
    MoveCity = 5,
    Recall = 6,  // the troop on the cell
    EnterCity = 7,
    Reinforce = 8,
    ViewTroop = 9,
    SpeedUp = 10,
    Gather = 11,
    TurnBack = 16,  // the selected march
    Boosts = 17,
    Transport = 18,
    Explore = 19,
    Skin = 20,
    StrongholdInfo = 21,
    StrongholdRules = 22,
    JoinGarrison = 23,
    MoveToDistrict = 24,
    GreenCard = 25,
    DistrictRules = 26,
    TowerInfo = 27,
    EnterCore = 28,
    RoomRules = 29,
};

struct MenuChoice {
    CellAction action = CellAction::None;
    std::string_view label = {};  // a source text
};

// For the buttons "f2" to "f4", from the top.
using MenuChoices = std::array<MenuChoice, 3>;

MenuChoices cellChoices(const CellRecord& cell, Id player);
MenuChoices castleChoices();

MenuChoices strongholdChoices(SiteMenu menu, bool inRoom);
MenuChoices coreChoices(SiteMenu menu);
MenuChoices towerChoices(TowerMenu menu);
MenuChoices strongSpaceChoices();

// Both for a march of the player's own; another's has no actions.
MenuChoices marchChoices(MarchState state, bool isTransport);
MenuChoices exploringChoices();

}  // namespace qelt

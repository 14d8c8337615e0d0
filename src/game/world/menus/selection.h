// The cell or march that the player selected last on the world map, and what other screens are told of it.
#pragma once

#include "framework/screens/world.h"
#include "framework/upward/dialogs.h"
#include "native/map_content.h"
#include "state/rules/gathering.h"

namespace qelt {

struct CellDetail;

// The values of `Selection::res`. Any other is a field's kind of resource.
namespace site_kind {
enum Id : int { Land = 0, City = 7, Camp = 8, Stronghold = 9, Tower = 10, Core = 11 };
}

inline constexpr std::string_view kExploringPicture = "images/icon/que/Exploring.png";

struct Selection {
    Id cid = 0;  // the cell; of a march, its id
    Id uid = 0;  // the owner; of a district core or the underground castle, its own id
    int id = 0;  // the stronghold, or a tower's district
    MarchKind type = MarchKind::Gather;
    CellType res_type = CellType::Empty;
    int res = site_kind::Land;
    int res_id = 0, res_level = 0;
    Long avatar = 0;
    int level = 0;
    bool protect = false;
    int npctype = 0;  // a city's skin
    Id npcid = 0;
    std::string image = {};
    std::string sharename = {};

    // The owner.
    std::string name = {};
    Id unionid = 0;
    std::string tag = {};    // the alliance's `short`
    std::string uname = {};  // and its name
    Id face = 0;
    Count power = 0;

    Gathering field = {};

    // A march.
    Id troopid = 0;  // 0 while a cell is selected
    int from = 0, to = 0;
    MarchState state = MarchState::Going;

    int cell() const { return int(cid); }
    void setOwner(const CellDetail& detail);

    MarchTarget marchTarget() const;
    PeekCard peekCard() const;
    SharedCell sharedCell() const;
    BookmarkArgs bookmark() const;
};

// Of empty land, a field, a city or a camp. `terrain` is the picture of the bare cell.
Selection selectionOf(const CellRecord& cell, std::string terrain);

std::string resourceIcon(int kind);

}  // namespace qelt

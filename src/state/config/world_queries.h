// The queries of the alliance's and the war's tables that are not loaded at start: the rights of each alliance rank,
// the technologies of a district's core, and the sites of the cross-server war.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "native/numbers.h"

namespace qelt {

class Database;

// A right, and whether each rank from 1 to 6 has it (1) or not.
struct AllianceRightRow {
    Long id = 0;
    Long description = 0;  // a text id
    std::array<Long, 6> rank{};
};

struct CoreTechRow {
    int tec_id = 0, icon = 0;
    std::string tec_name, tec_tip;  // the source texts
    Long name = 0, tip = 0;         // their ids
};

struct WarSiteRow {
    int id = 0;
    Long nameId = 0;  // -1: the source text stands in `name`
    std::string name, pic;
    std::array<Id, 4> buff{};
    std::array<Long, 4> num{};
};

// By id.
std::vector<AllianceRightRow> allianceRights(const Database& database);
std::vector<CoreTechRow> coreTechs(const Database& database);
std::vector<WarSiteRow> warSites(const Database& database);

}  // namespace qelt

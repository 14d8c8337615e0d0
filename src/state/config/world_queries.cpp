/*
 * Reads three config tables whole, one vector of rows for each. The columnsOf overloads tie column
 * names to struct fields, and numbered columns are gathered into arrays counted from 0.
 */
#include "state/config/world_queries.h"

#include "state/config/query.h"

namespace qelt {

// Rank r stands at rank[r - 1], so "rank6" fills rank[5].
RowColumns columnsOf(AllianceRightRow& row) {
    return {{"id", &row.id},         {"description_lan", &row.description},
            {"rank1", &row.rank[0]}, {"rank2", &row.rank[1]},
            {"rank3", &row.rank[2]}, {"rank4", &row.rank[3]},
            {"rank5", &row.rank[4]}, {"rank6", &row.rank[5]}};
}

RowColumns columnsOf(CoreTechRow& row) {
    return {{"tec_id", &row.tec_id},   {"icon", &row.icon},     {"tec_name", &row.tec_name},
            {"tec_tip", &row.tec_tip}, {"name_lan", &row.name}, {"tip_lan", &row.tip}};
}

// The table has no `buff4_num`: the fourth buff's amount stands in `buff5_num`.
RowColumns columnsOf(WarSiteRow& row) {
    // A buff and its amount share an index: buff[3] belongs with num[3].
    return {{"id", &row.id},
            {"name_lan", &row.nameId},
            {"name", &row.name},
            {"pic", &row.pic},
            {"buff1", &row.buff[0]},
            {"buff2", &row.buff[1]},
            {"buff3", &row.buff[2]},
            {"buff4", &row.buff[3]},
            {"buff1_num", &row.num[0]},
            {"buff2_num", &row.num[1]},
            {"buff3_num", &row.num[2]},
            {"buff5_num", &row.num[3]}};
}

// The one query here that fixes its order; the other two take the rows as the database gives them.
std::vector<AllianceRightRow> allianceRights(const Database& database) {
    return queryRows<AllianceRightRow>(database, "select * from cfg_league_power order by id");
}

std::vector<CoreTechRow> coreTechs(const Database& database) {
    return queryRows<CoreTechRow>(database, "select * from cfg_tec_stronghold");
}

std::vector<WarSiteRow> warSites(const Database& database) {
    return queryRows<WarSiteRow>(database, "select * from cfg_kuafujudian");
}

}  // namespace qelt

/*
 * Builds two separate column layouts, anew on each call, that share only the width of their name
 * columns.
 */
#include "state/tables/visitors.h"

namespace qelt {
namespace {

// A change here reaches user_name, hero_name and username together.
constexpr int kNameWidth = 15;

}  // namespace

// clang-format off
NetTable reinforcementTable() {
    return NetTable::plain(
        {"troopID", "user_id", textCol("user_name", kNameWidth), "user_pic",
         textCol("hero_name", kNameWidth), "hero_gid", "hero_lv",
         "bu_1", "bu_2", "bu_3", "bu_4", "bu_5", "bu_6", "qi_1", "qi_2", "qi_3", "qi_4", "qi_5", "qi_6",
         "gong_1", "gong_2", "gong_3", "gong_4", "gong_5", "gong_6", "tou_1", "tou_2", "tou_3", "tou_4", "tou_5", "tou_6",
         "shushiid", "shushilevel", "baoliu1", "baoliu2", "baoliu3", "baoliu4", "start", "end", "union_off"});
}

NetTable marchMemberTable() {
    // The fourth troop group is che_ here but tou_ in the reinforcement table, and the player is
    // playerid and username, not user_id and user_name, so the two tables' cells can't be read by
    // the same names.
    return NetTable::plain(
        {"playerid", "citypos", "allyofficial", "playerico", textCol("username", kNameWidth),
         "bu_1", "bu_2", "bu_3", "bu_4", "bu_5", "bu_6", "qi_1", "qi_2", "qi_3", "qi_4", "qi_5", "qi_6",
         "gong_1", "gong_2", "gong_3", "gong_4", "gong_5", "gong_6", "che_1", "che_2", "che_3", "che_4", "che_5", "che_6",
         "jiaobucount", "jiaobulv", "jiaoqicount", "jiaoqilv", "jiaogongcount", "jiaogonglv"});
}
// clang-format on

}  // namespace qelt

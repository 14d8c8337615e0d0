/*
 * Reads the shop's tables into typed rows. Each columnsOf overload pairs column names with the
 * fields of one row type, and queryRows uses these pairs to fill the result of a query's select.
 * It finds the overload by the row's type, so a new row type needs its own here, in the same
 * namespace. The pairs have to match the table's column names, since a name that is not found
 * leaves its field empty with a diagnostic.
 */
#include "state/config/store_queries.h"

#include "state/config/query.h"

namespace qelt {

// These are the columns that chargeOffers selects by name. A field added here has to be added to
// that select too, or it stays empty.
RowColumns columnsOf(ChargeOfferRow& row) {
    return {{"id", &row.id}, {"yuanjia", &row.yuanjia}, {"product", &row.product}};
}

// The columns count days from 1 and the array from 0, so the gifts of day 3 are in days[2].
RowColumns columnsOf(DailyPackRow& row) {
    return {{"id", &row.id},        {"product", &row.product}, {"value", &row.value},  {"value_day", &row.value_day},
            {"day1", &row.days[0]}, {"day2", &row.days[1]},    {"day3", &row.days[2]}, {"day4", &row.days[3]},
            {"day5", &row.days[4]}, {"day6", &row.days[5]},    {"day7", &row.days[6]}};
}

// Column N goes to index N - 1 in all four arrays, so an effect and its amount share an index:
// param3 and value3 become param[2] and value[2], exparam3 and exvalue3 become exparam[2] and
// exvalue[2]. A pair that breaks this would give an effect another one's amount.
RowColumns columnsOf(VipRow& row) {
    return {{"vip", &row.vip},
            {"point", &row.point},
            {"tid", &row.tid},
            {"param1", &row.param[0]},
            {"value1", &row.value[0]},
            {"param2", &row.param[1]},
            {"value2", &row.value[1]},
            {"param3", &row.param[2]},
            {"value3", &row.value[2]},
            {"param4", &row.param[3]},
            {"value4", &row.value[3]},
            {"param5", &row.param[4]},
            {"value5", &row.value[4]},
            {"param6", &row.param[5]},
            {"value6", &row.value[5]},
            {"param7", &row.param[6]},
            {"value7", &row.value[6]},
            {"param8", &row.param[7]},
            {"value8", &row.value[7]},
            {"param9", &row.param[8]},
            {"value9", &row.value[8]},
            {"param10", &row.param[9]},
            {"value10", &row.value[9]},
            {"param11", &row.param[10]},
            {"value11", &row.value[10]},
            {"param12", &row.param[11]},
            {"value12", &row.value[11]},
            {"param13", &row.param[12]},
            {"value13", &row.value[12]},
            {"param14", &row.param[13]},
            {"value14", &row.value[13]},
            {"param15", &row.param[14]},
            {"value15", &row.value[14]},
            {"param16", &row.param[15]},
            {"value16", &row.value[15]},
            {"exparam1", &row.exparam[0]},
            {"exvalue1", &row.exvalue[0]},
            {"exparam2", &row.exparam[1]},
            {"exvalue2", &row.exvalue[1]},
            {"exparam3", &row.exparam[2]},
            {"exvalue3", &row.exvalue[2]},
            {"exparam4", &row.exparam[3]},
            {"exvalue4", &row.exvalue[3]},
            {"exparam5", &row.exparam[4]},
            {"exvalue5", &row.exvalue[4]},
            {"exparam6", &row.exparam[5]},
            {"exvalue6", &row.exvalue[5]},
            {"exparam7", &row.exparam[6]},
            {"exvalue7", &row.exvalue[6]},
            {"exparam8", &row.exparam[7]},
            {"exvalue8", &row.exvalue[7]},
            {"exparam9", &row.exparam[8]},
            {"exvalue9", &row.exvalue[8]},
            {"exparam10", &row.exparam[9]},
            {"exvalue10", &row.exvalue[9]},
            {"exparam11", &row.exparam[10]},
            {"exvalue11", &row.exvalue[10]},
            {"exparam12", &row.exparam[11]},
            {"exvalue12", &row.exvalue[11]},
            {"exparam13", &row.exparam[12]},
            {"exvalue13", &row.exvalue[12]},
            {"exparam14", &row.exparam[13]},
            {"exvalue14", &row.exvalue[13]},
            {"exparam15", &row.exparam[14]},
            {"exvalue15", &row.exvalue[14]},
            {"exparam16", &row.exparam[15]},
            {"exvalue16", &row.exvalue[15]}};
}

// hqlv and reward run in parallel: reward[n] is what the fund pays at headquarters level hqlv[n].
RowColumns columnsOf(GrowthFundRow& row) {
    return {{"type", &row.type},         {"lv", &row.lv},
            {"gold", &row.gold},         {"sum", &row.sum},
            {"hqlv1", &row.hqlv[0]},     {"hqlv2", &row.hqlv[1]},
            {"hqlv3", &row.hqlv[2]},     {"hqlv4", &row.hqlv[3]},
            {"reward1", &row.reward[0]}, {"reward2", &row.reward[1]},
            {"reward3", &row.reward[2]}, {"reward4", &row.reward[3]}};
}

RowColumns columnsOf(AllianceGoodsRow& row) {
    return {{"tid", &row.tid}, {"value", &row.value}, {"buy", &row.buy}, {"buytype", &row.buytype}};
}

std::vector<ChargeOfferRow> chargeOffers(const Database& database) {
    return queryRows<ChargeOfferRow>(database, "select id, yuanjia, product from cfg_charge");
}

// Columns of the table that columnsOf does not name are fetched by the `*` but ignored. There is
// no order clause, so a caller that needs the packs in a certain order has to sort them.
std::vector<DailyPackRow> dailyPacks(const Database& database) {
    return queryRows<DailyPackRow>(database, "select * from cfg_charge_purchase");
}

// Sorted by level, but a row's index is its level only if the table starts at 0 and has no gaps;
// the `vip` field tells the level for certain.
std::vector<VipRow> vipLevels(const Database& database) {
    return queryRows<VipRow>(database, "select * from cfg_vip order by vip");
}

// The order covers `type` alone, so rows that share a type come in no promised order among
// themselves.
std::vector<GrowthFundRow> growthFunds(const Database& database) {
    return queryRows<GrowthFundRow>(database, "SELECT * FROM `cfg_growthfund`  ORDER BY `type` ASC");
}

// An empty table gives an empty vector, and the columns are then not checked, so a wrong name in
// columnsOf shows up once there is at least one row.
std::vector<AllianceGoodsRow> allianceGoods(const Database& database) {
    return queryRows<AllianceGoodsRow>(database, "select * from cfg_league_shop");
}

}  // namespace qelt

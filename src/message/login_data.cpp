/*
 * Asks for the player's data and turns the one long reply into the tables of `dd`. The block
 * readers fill a local Load one after the other, and only when the last has finished does apply
 * move it into `dd`. After that the tables that pushes fill are reset, unclaimed binding rewards
 * are asked for, and the login goes on to the sounds and the city. The order matters: the rewards
 * depend on the gift row just applied, and the city on its buildings.
 */
#include "message/login_data.h"

#include "engine/base/preferences.h"
#include "framework/net_layer.h"
#include "framework/upward/loading_layer.h"
#include "framework/upward/scene_switch.h"
#include "message/request.h"
#include "message/sns_message.h"
#include "message/union/perks.h"
#include "protocol/session.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/equipment_power.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

// The saved text counts as a linked account only at exactly this length; one of 20 characters, or
// none, claims nothing.
constexpr std::size_t kFacebookIdLength = 32;

// The whole reply, before any of it is applied.
struct Load {
    NetTable myinfo, myUnion, mygifts, mycity, mybuilds, mylists, myTec, myTower, soliders, myTroops, myWall;
    NetTable mytools, myplus, myeffect, myUnionGifts, myUnionBattle, mallPrices, myArms, myTasks, myGoldTasks;
    NetTable myCrystals, myUnionTecs, myLocks, myGrowthFund;
    HelpLists help;
};

void readValues(Message& m, NetTable& table, std::initializer_list<const char*> columns) {
    // Each name takes the next number from the wire, so the order of the names is part of the
    // format. Two names swapped would swap their values without an error.
    for (const char* column : columns) table.set(column, m.getLong());
}

void login_mydataEx(Message& m, Load& load) {
    load.myinfo = m.getRow(tables::myinfo());
    load.myUnion = m.getRow(tables::myUnion());
    // Rows and single values alternate on the wire, so `myinfo` is completed piece by piece
    // between the reads for the union and the gifts.
    load.myinfo.set("vip", m.getLong());
    load.mygifts = m.getRow(tables::mygifts());
    readValues(m, load.myinfo, {"nAllyTitle", "lucky", "applys", "newbie"});
    load.myUnion.set("rank", m.getLong());
    load.myUnion.set("power", m.getSuperLong());
    readValues(m, load.myinfo, {"npclevel", "MaxActive", "NowActive", "ActiveTime"});
}

void login_cityEx(Message& m, Load& load) {
    load.mycity = m.getRow(tables::mycity());
    // Not from the wire: it records when this copy of the city was taken.
    load.mycity.set("localupdate", getServerTime());
    load.mybuilds = m.getRows(tables::mybuilds());
    for (const auto row : load.mybuilds) {
        // The player's level is that of the headquarters. The value goes into the `myinfo` row, so
        // login_mydataEx must have run before, or its assignment would wipe the level out.
        if (row["bid"] == building::Headquarters) load.myinfo.set("level", row["level"]);
    }
}

void login_unionHelperEx(Message& m, Load& load) {
    load.help = HelpLists::read(m);
}

void login_UnionGiftsEx(Message& m, Load& load) {
    readValues(m, load.myUnion, {"boxlevel", "boxexp", "boxtotal"});
    load.myUnionGifts = m.getRows(tables::myUnionGifts());
}

void login_armsEx(Message& m, Load& load) {
    load.myArms = m.getRows(tables::myArms());
    // The power is worked out here for each piece, and whatever the row held in that column is
    // replaced.
    for (const auto arm : load.myArms) arm.set("power", equipmentPower(dd, arm));
}

void login_Activity(Message& m, Load& load) {
    // The column list decides how many numbers this last block has, and in which order.
    for (const char* column : tables::kClosingValues) load.myinfo.set(column, m.getLong());
}

// The blocks that are just a table.
// clang-format off
void login_queueInfoEx(Message& m, Load& load) { load.mylists = m.getRows(tables::mylists()); }
void tec_InfoEx(Message& m, Load& load) { load.myTec = m.getRows(tables::myTec()); }
void tower_InfoEx(Message& m, Load& load) { load.myTower = m.getRows(tables::myTower()); }
void solider_InfoEx(Message& m, Load& load) { load.soliders = m.getRows(tables::soliders()); }
void Troops_InfoEx(Message& m, Load& load) { load.myTroops = m.getRows(tables::myTroops()); }
void wall_InfoEx(Message& m, Load& load) { load.myWall = m.getRows(tables::myWall()); }
void login_toolsEx(Message& m, Load& load) { load.mytools = m.getRows(tables::mytools()); }
void login_plusEx(Message& m, Load& load) { load.myplus = m.getRows(tables::myplus()); }
void login_effectEx(Message& m, Load& load) { load.myeffect = m.getRows(tables::myeffect()); }
void login_UnionBattleEx(Message& m, Load& load) { load.myUnionBattle = m.getRows(tables::myUnionBattle()); }
void login_MallListEx(Message& m, Load& load) { load.mallPrices = m.getRows(tables::mallPrices()); }
// A single row, read with getRow, unlike the lists around it.
void login_taskEx(Message& m, Load& load) { load.myTasks = m.getRow(tables::myTasks()); }
void login_goldTaskEx(Message& m, Load& load) { load.myGoldTasks = m.getRows(tables::myGoldTasks()); }
void login_CrystalsEx(Message& m, Load& load) { load.myCrystals = m.getRows(tables::myCrystals()); }
void login_UnionTecEx(Message& m, Load& load) { load.myUnionTecs = m.getRows(tables::myUnionTecs()); }
void login_LockPosEx(Message& m, Load& load) { load.myLocks = m.getRows(tables::myLocks()); }
void login_GrowthFund(Message& m, Load& load) { load.myGrowthFund = m.getRows(tables::myGrowthFund()); }
// clang-format on

// In wire order.
constexpr std::array kBlockReaders{
    login_mydataEx,     login_cityEx,        login_queueInfoEx, tec_InfoEx,       tower_InfoEx,   solider_InfoEx,
    Troops_InfoEx,      wall_InfoEx,         login_toolsEx,     login_plusEx,     login_effectEx, login_unionHelperEx,
    login_UnionGiftsEx, login_UnionBattleEx, login_MallListEx,  login_armsEx,     login_taskEx,   login_goldTaskEx,
    login_CrystalsEx,   login_UnionTecEx,    login_LockPosEx,   login_GrowthFund, login_Activity,
};

Load readLoad(Message& m) {
    Load load;
    // Each reader starts where the one before stopped. One that took a field too many or too few
    // would shift all the blocks after it, so a change in a table's columns must match the wire.
    for (const auto readBlocks : kBlockReaders) readBlocks(m, load);
    return load;
}

// Takes the load by value, as its tables are moved out. Each assignment replaces a whole table, so
// rows of an earlier login disappear instead of mixing with the new ones.
void apply(Load load) {
    dd.myinfo = std::move(load.myinfo);
    dd.myUnion = std::move(load.myUnion);
    dd.mygifts = std::move(load.mygifts);
    dd.mycity = std::move(load.mycity);
    dd.mybuilds = std::move(load.mybuilds);
    dd.mylists = std::move(load.mylists);
    dd.myTec = std::move(load.myTec);
    dd.myTower = std::move(load.myTower);
    dd.soliders = std::move(load.soliders);
    dd.myTroops = std::move(load.myTroops);
    dd.myWall = std::move(load.myWall);
    dd.mytools = std::move(load.mytools);
    dd.myplus = std::move(load.myplus);
    dd.myeffect = std::move(load.myeffect);
    dd.myUnionGifts = std::move(load.myUnionGifts);
    dd.myUnionBattle = std::move(load.myUnionBattle);
    dd.myArms = std::move(load.myArms);
    dd.myTasks = std::move(load.myTasks);
    dd.myGoldTasks = std::move(load.myGoldTasks);
    dd.myCrystals = std::move(load.myCrystals);
    dd.myUnionTecs = std::move(load.myUnionTecs);
    dd.myLocks = std::move(load.myLocks);
    dd.myGrowthFund = std::move(load.myGrowthFund);
    // Emptied first, so that nothing of an earlier login is left when the new help lists are
    // applied.
    dd.myHelper = {};
    load.help.apply();
    // The prices are not kept as a table but set offer by offer. The reset comes first, or an
    // offer that this reply does not list would keep the price from an earlier login.
    dd.resetShopPrices();
    for (const auto offer : load.mallPrices) dd.setShopPrice(offer.as<int>("id"), offer["price"]);
}

// Nothing that was pushed to an earlier login may outlive it.
void resetPushedState() {
    dd.ActiveInfo = tables::ActiveInfo();
    dd.myResOut = tables::withRow(tables::myResOut());
    dd.myGem = tables::myGem();
    dd.myDayTask = tables::withRow(tables::myDayTask());
    for (TableSlot* slot : {&dd.myAlchemist, &dd.myTowerInfo, &dd.myEvtMall, &dd.myCard}) slot->clear();
    // The entries are found by plot position, so old ones would pass for the output of the new
    // city's buildings on the same plots.
    dd.myResInfo.clear();
}

void claimBindingRewards() {
    // Two things must hold: the gift row says that the binding is not yet recorded, and this
    // device knows an address. The request is only posted, and the login does not wait for its
    // answer.
    if (dd.mygifts["nIsEmailBinded"] == 0 && !qz.email.empty()) {
        qz.net->postMessage(accountBoundRequest(Binding::Mail));
    }
    if (dd.mygifts["nIsFacebookBinded"] == 0 && preferences().getString("facebook").size() == kFacebookIdLength) {
        qz.net->postMessage(accountBoundRequest(Binding::Social));
    }
}

}  // namespace

void login_login_ex(const LoadingStep& step) {
    setProgress(step.percent, step.tip);
    qz.net->postMessage(request(kLoginData));
    pollLoginReply(kLoginData.reply(), login_login_ex_result);
}

void login_login_ex_result(Message& reply) {
    // The label is the request's id. The width of 10 includes the 0x, so an id of 0x1a2b shows as
    // 0x00001a2b.
    if (const Code code = reply.getCode(); !code.ok()) return login_error(code, fmt::format("{:#010x}", kLoginData.id));
    // The reading ends before the applying begins, so an exception from a reader leaves `dd` as it
    // was.
    apply(readLoad(reply));
    resetPushedState();
    claimBindingRewards();
    // Now that the plots' buildings are known, their pictures decode while the city is made.
    if (scenes().prepareCity) scenes().prepareCity();
    login_sounds({60, langString("音效初始化")});
    // A fault in building the city is no fault of the connection.
    guarded([] { login_ok({80, langString("数据初始化")}); });
}

}  // namespace qelt

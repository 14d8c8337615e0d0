/*
 * Lays out the tables that hold the game's state. A layout function names its columns and returns
 * a new table by value, with no rows and nothing shared with earlier calls; withRow instead adds a
 * row to a table that it is handed. Both ends of a message must agree on the first list, so a
 * column inserted in its middle shifts those behind it, while the second list can grow without
 * touching the wire. Column names are plain strings, so the compiler does not notice a misspelt
 * one.
 */
#include "state/tables/tables.h"

#include "state/enums.h"

namespace qelt::tables {

// Takes the table by value, so a fresh layout can be wrapped in one expression, as in
// `withRow(mycity())`, and a named table passed in as a copy stays as it was.
NetTable withRow(NetTable table) {
    table.addRow();
    return table;
}

// The first list of each table is what travels, in wire order; the second never does.
// clang-format off

NetTable myinfo() {
    // Nine columns arrive with a row. The others, `vip` and `level` among them, are not filled by
    // it, so other code has to set them.
    return NetTable::observable(
        {"uid", textCol("name", 15), "face", "born", "state", "gold", "vippoint", "power", "kills"},
        {"vip", "nAllyTitle", "market", "urumail", "ursmail", "ursys", "urreport", "urpve", "urcj", "uryg", "urboss",
         "urgc", "urZB", "urRboss", "chat_friends", "chat_union", "lucky", "applys", "newbie", "level", "npclevel",
         "TaskNewbieId", "TaskNewbieTime", "TaskNewbieStep", "uruionmail", "MaxActive", "NowActive", "ActiveTime",
         "ActiveType", "ActiveID", "ActiveBegin", "ActiveEnd", "LastCityFirmnessTime", "CityFirmnessByTime",
         "MaxCityFirmness", "GeneralPrisonCnt", "GeneralPrisonerCnt", "pataBegin", "pataEnd", "treeBegin", "treeEnd",
         "towerBegin", "towerEnd",
         // Only the server keeps these, for the details of a player.
         "atkwon", "atklost", "defwon", "deflost", "scouted", "soldierkill", "citykill", "soldierlost", "citylost",
         "wounded", "prisoners", "herocaught", "herorescued", "helps"});
}

NetTable mycity() {
    // `lastupdate` is local here but travels as the first column of myResOut, so the same name
    // does not mean the same source.
    return NetTable::observable(
        {textCol("name", 15), "cid", "avatar", "stone", "wood", "iron", "food", "silver"},
        {"buff", "lastupdate", "localupdate"});
}

NetTable mybuilds() {
    return NetTable::observable({"pos", "bid", "level", "state"});
}

NetTable mylists() {
    // `param5` stays local here, whereas in myGoldTasks all five params travel. This is the one
    // layout that passes a table id of its own.
    return NetTable::observable(
        {"type", "start", "end", "param1", "param2", "param3", "param4"},
        {"param5"}, kQueueTableId);
}

NetTable myTec() {
    return NetTable::observable({"tec_id", "lv"});
}

NetTable mytools() {
    return NetTable::observable({"tid", "count"});
}

NetTable myplus() {
    return NetTable::observable({"id", "param", "start", "end"});
}

NetTable myeffect() {
    // A row has no start or end, as one of myplus has, so it cannot tell by itself when an effect
    // runs out.
    return NetTable::observable({"id", "param"});
}

NetTable myLocks() {
    return NetTable::plain({"pos"});
}

NetTable myResOut() {
    // Each resource's `_max` stands five places after it: `wood` is the third column and
    // `wood_max` the eighth. A new resource has to join both groups to keep that step.
    return NetTable::plain(
        {"lastupdate", "stone", "wood", "iron", "food", "silver", "stone_max", "wood_max", "iron_max", "food_max",
         "silver_max", "keepfood"});
}

NetTable resourceOutputs() {
    return NetTable::plain({"pos", "type", "lastUpdate", "nowNum", "pro", "limit"});
}

NetTable myGem() {
    return NetTable::observable({"pos", "id", "count", "state"});
}

NetTable myAlchemist() {
    return NetTable::plain(
        {"id", "state", "level", "point", "love", "loveTime", "loveCD1", "loveCD2", "zhanbuCD", "skill1CD",
         "skill1pram", "skill2CD", "skill2pram", "skill3CD", "skill3pram", "skill4CD", "skill4pram"});
}

NetTable mallPrices() {
    return NetTable::plain({"id", "price"});
}

NetTable soliders() {
    // This table, myWall, myTroops and myeffect are the ones that Forces refers to. It holds
    // references only, so the tables must outlive it.
    return NetTable::plain({"soldierid", "count", "hurtcount"});
}

NetTable myWall() {
    return NetTable::plain({"wallid", "count"});
}

NetTable myTroops() {
    // Four groups of six columns, b, q, g and w, follow `hid`, and then a group of just three, s1
    // to s3. Code that builds these names from a number must stop at 3 for the last group.
    return NetTable::plain(
        {"id", "type", "state", "from", "to", "start", "arrival", "hid", "b1", "b2", "b3", "b4", "b5", "b6", "q1",
         "q2", "q3", "q4", "q5", "q6", "g1", "g2", "g3", "g4", "g5", "g6", "w1", "w2", "w3", "w4", "w5", "w6", "s1",
         "s2", "s3", "param1", "param2", "param3", "param4"});
}

NetTable myTower() {
    // The two texts carry the same names as the optional fields of Marcher. Pass them through
    // marcherOf before showing them, since it decides whether a blank means hidden or no alliance.
    return NetTable::observable(
        {"army_id", "type", "from", "to", "start", "arrival", textCol("allyFlag", 3), "playerID",
         textCol("loginName", 15)});
}

NetTable heros() {
    // `PVEHpNow` is the health at one past moment, not the present one. By healthAt, 100 out of a
    // most of 1000 has become 110 after 300 seconds. Compare it with a limit only after that step.
    return NetTable::plain(
        {"hid", "id", textCol("name", 15), "level", "heroexp", "status", "type", "power", "arms1", "arms2", "arms3",
         "arms4", "arms5", "arms6", "tools1", "tools2", "tools3", "tools4", "tools5", "tools6", "tools7", "tools8",
         tableCol("skills"), "PVETotle", "PVEAct", "PVEDfc", "PVEHp", "PVEHpMax", "PVEHpNow", "PVEHpTime"},
        {"prisonStatus", "pos", "executestart", "executeTime", "releaseTime", "haveWord"});
}

NetTable heroInfo() {
    // The travelling columns of heros without `skills`, in the same order. From `PVETotle` on,
    // each stands one place earlier than there, so a row of one layout cannot be read with the
    // other.
    return NetTable::plain(
        {"hid", "id", textCol("name", 15), "level", "heroexp", "status", "type", "power", "arms1", "arms2", "arms3",
         "arms4", "arms5", "arms6", "tools1", "tools2", "tools3", "tools4", "tools5", "tools6", "tools7", "tools8",
         "PVETotle", "PVEAct", "PVEDfc", "PVEHp", "PVEHpMax", "PVEHpNow", "PVEHpTime"});
}

NetTable heroSkills() {
    return NetTable::plain({"sid", "level"});
}

NetTable myArms() {
    return NetTable::plain({"tid", "aid", "heroid", "gem1", "gem2", "gem3", "gem4"}, {"power"});
}

NetTable myCrystals() {
    return NetTable::observable({"cid", "id", "level", "curexp", "heroid", "pos"});
}

NetTable myZombie() {
    return NetTable::observable(
        {"id", "time", "hp", "level", "star", "att", "def", "total", "mz", "sb", "bj", "kb", "hg", "hk", "mg",
         "info", "type", textCol("show", 64)});
}

NetTable myUnion() {
    // `power` is a super-long column here but an ordinary one in myinfo and heros, so the two
    // kinds should not be mixed when values are copied between tables.
    return NetTable::observable(
        {"unionid", textCol("unionname", 15), "unionofficial", "unionpoint", textCol("unionflag", 3), "totem"},
        {"boxcount", "boxlevel", "boxexp", "boxtotal", textCol("master", 32), "member", "memberMax", "rank",
         superLongCol("power"), "nAllyFunds", textCol("nAllyBBS", 256), "battles", "points", "helpers", "report",
         "unread", "nIsKingAlly", "lan", "rule", "time", "act", "level", "apply"});
}

NetTable myUnionGifts() {
    return NetTable::plain({"id", "tid", "endtime", "start", "type", "dropid", "count", "gold"});
}

NetTable myUnionBattle() {
    // The two sides are not named alike throughout: the attacker's `site` and `unionid` are bare,
    // while the other side has `attackedSite` and `attackedUnionid`. The rank columns are spelled
    // `unionOffical` and `attackedUnionOffical`, unlike `unionofficial` in myUnion.
    return NetTable::plain(
        {"type", "status", "statusStart", "statusEnd", "attackUid", "attackServerid", "site", "unionid",
         textCol("attackUnionFlag", 3), textCol("attackUname", 15), "unionOffical", "targetType", "attackedUid",
         "attackedServerid", "attackedSite", "attackedUnionid", textCol("attackedUnionFlag", 3),
         textCol("attackedUname", 15), "attackedUnionOffical", "currentSoldiers", "maxSoldiers"});
}

NetTable myUnionTecs() {
    return NetTable::observable({"id", "level", "exp", "startime", "endtime"});
}

NetTable helpRequests() {
    return NetTable::plain(
        {"uid", textCol("name", 15), "official", "hType", "hid", "lv", "curHelp", "maxHelp", "endTime", "face"});
}

NetTable chatLines() {
    // The line's `id` is super-long, unlike the `id` of the other tables here. `type` and
    // `targetid` do not come with the row, so whoever adds a line has to fill them in.
    return NetTable::plain(
        {superLongCol("id"), "time", "uid", textCol("name", 15), "face", "unionid", textCol("uflag", 3), "ulevel",
         "uicon", textCol("chat", 127), textCol("lang", 15), "level", "group"},
        {"type", "targetid"});
}

NetTable myTasks() {
    // Value and state alternate for builds, tec, heros and others, but the four `Pro` columns
    // follow as a block of their own. A fifth subject would need a place in both parts.
    return NetTable::observable(
        {"builds", "buildsState", "tec", "tecState", "heros", "herosState", "others", "othersState", "buildsPro",
         "tecPro", "herosPro", "othersPro", "recommendTask"});
}

NetTable myGoldTasks() {
    return NetTable::observable(
        {"id", "state", "starttime", "endtime", "progress1", "progress2", "progress3", "param1", "param2", "param3",
         "param4", "param5"});
}

NetTable myDayTask() {
    return NetTable::observable({"canReceive", "time", "getStep"});
}

NetTable mygifts() {
    // `SurpriseRechargeId` and its time travel, while the pair ending in `Ex` is local, so a new
    // row brings only the first pair.
    return NetTable::observable(
        {"onlinepack", "onlinepackid", "bankGetLevel", "inviteNum", "checkDay", "checkDayInfo", "nHasTopuped",
         "nIsEmailBinded", "nIsFacebookBinded", "SurpriseRechargeId", "SurpriseRechargeTime", "ZombieCount"},
        {"LevelRechargeId", "LevelRechargeTime", "SurpriseRechargeIdEx", "SurpriseRechargeTimeEx", "ActiveCharge",
         "ActiveChargeTime", "ResCharge", "ResChargeTime", "BonusCharge", "BonusChargeTime", "OnceCharge",
         "OnceChargeTime"});
}

NetTable myGrowthFund() {
    return NetTable::plain({"type", "state"});
}

NetTable myCard() {
    // Two sets of the same three columns, the second marked with a 1: `days`, `golds` and `time`,
    // then `days1`, `golds1` and `time1`.
    return NetTable::observable({"days", "golds", "time", "days1", "golds1", "time1"});
}

NetTable ActiveInfo() {
    // The spare-looking columns begin at `baoliu2`, with no `baoliu1`. They are in the travelling
    // list, so they keep their places even when nothing reads them.
    return NetTable::observable(
        {"type", "id", "startTime", "endTime", "realId", "iskua", "baoliu2", "baoliu3", "baoliu4"});
}

NetTable lotteryPrizes() {
    return NetTable::observable({"type", "id", "count"});
}

NetTable myTowerInfo() {
    return NetTable::plain({"maxTi", "nowTi", "TimeTi", "ceng", "bu", "state", "chang", "can"});
}

NetTable myEvtMall() {
    // `name` is an ordinary column here, not a text one as in most player tables; the only text is
    // `jiang`, which comes last.
    return NetTable::plain(
        {"id", "latetime", "yuan", "xian", "zhe", "name", "baoliu2", "baoliu3", textCol("jiang", 128)});
}

NetTable EvtSpreeATopup() {
    // The times are local and the start is spelled `startime`, as in myUnionTecs and KFRoomInfo,
    // whereas ActiveInfo has `startTime` and myGoldTasks `starttime`. These are different names to
    // a lookup by string.
    return NetTable::plain(
        {"id", textCol("product", 32), "yuanjia", "gold", "value", "getgold", "moregold", "leaguebox",
         textCol("otherthing", 512), "havecnt", "maxcnt", "baoliu1", "baoliu2", "baoliu3", "baoliu4"},
        {"startime", "endtime", "uiico", textCol("name", 32), "goldforshow", textCol("fuhao", 16)});
}

NetTable RestrictedGiftInfo() {
    return NetTable::observable(
        {"startTime", "chongExpired", "lingExpired", "nameId", "infoId", "picId", "zhelv", "tianshu"});
}

NetTable RestrictedGift() {
    // Unlike RestrictedGiftInfo, this has an `id` column to tell its rows apart; the start and
    // expiry times are in the other table.
    return NetTable::observable(
        {"id", "havechong", "maxchong", "haveling", "maxling", "nexttime", "stoptime", "baoliu1", "baoliu2",
         "baoliu3", "baoliu4"});
}

NetTable GoldActivity() {
    return NetTable::observable({"startTime", "activityEnd", "expiredEnd", "qianfenbi", "xiaofeijinbi"});
}

NetTable KFRoomInfo() {
    // Five leading columns, sixteen servers and sixteen `baoliu` columns make 37, and all of them
    // travel. A room with fewer servers still has the same columns, so the places after `server16`
    // do not move.
    return NetTable::plain(
        {"roomid", "startime", "endtime", "state", "isin", "server1", "server2", "server3", "server4", "server5",
         "server6", "server7", "server8", "server9", "server10", "server11", "server12", "server13", "server14",
         "server15", "server16", "baoliu1", "baoliu2", "baoliu3", "baoliu4", "baoliu5", "baoliu6", "baoliu7",
         "baoliu8", "baoliu9", "baoliu10", "baoliu11", "baoliu12", "baoliu13", "baoliu14", "baoliu15", "baoliu16"});
}

// clang-format on

}  // namespace qelt::tables

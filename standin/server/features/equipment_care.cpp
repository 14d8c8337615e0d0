// The blacksmith's care of what the player holds: alloys set into holes and taken out, five of a material or alloy
// fused into the next, an alloy ground into powder, a piece sold for silver, and crystals fed into another.
#include "state/rules/equipment_care.h"

#include "protocol/economy.h"
#include "protocol/personal.h"
#include "standin/server/server.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"

namespace qelt::server {
namespace {

constexpr Long kInlay = 11, kRemove = 12;
constexpr Id kAlloyPowder = 19901;
constexpr Count kPowderPerLevel = 5;  // an alloy of level L gives L² times this

std::string holeColumn(Long hole) {
    return fmt::format("gem{}", hole);
}

// Answers with the hole's gem, the powers, the silver and the count of the gem that moved.
void setGem(Request& r, const SetGem& a) {
    Player& p = r.player;
    const Config& config = r.server.config;
    const Long action = Long(a.action);
    const TableRow arm = p.myArms.findRow("tid", a.tid);
    const Long hole = a.hole;
    const Id gem = a.gem;
    require(bool(arm) && (action == kInlay || action == kRemove));
    const ArmRow* kind = config.cfgArms.find(arm["aid"]);
    require(kind && hole >= 1 && hole <= std::min(kind->hole, kArmHoles));
    const auto gems = gemsOf(arm);

    Id moved = 0;
    if (action == kInlay) {
        const GemRow* row = config.cfgGems.find(gem);
        require(row && gemFits(*kind, *row));
        require(holeState(gems, kind->hole, int(hole)) == HoleState::Open);
        require(!checkInlay(config, gems, kind->hole, *row).refusal);
        p.charge({.item = gem, .itemCount = 1});
        arm.set(holeColumn(hole), gem);
        moved = gem;
    } else {
        moved = gems[std::size_t(hole - 1)];
        const GemRow* row = config.cfgGems.find(moved);
        require(row != nullptr);
        p.charge({.silver = row->money});
        p.addItem(moved, 1);
        arm.set(holeColumn(hole), 0);
    }
    const Count lord = p.power();
    const Count hero = p.heros.findRow("hid", arm["heroid"])["power"];
    r.ok(GemSet{a.action,
                arm["tid"],
                hole,
                arm[holeColumn(hole)],
                hero,
                lord,
                p.held(Resource::Silver),
                {int(moved), p.itemCount(moved)}});
}

// Five of the recipe's input and its fee make one of `tool`.
void compose(Request& r, const GemCompose& a) {
    Player& p = r.player;
    const Id made = a.made;
    const NetTable recipe = r.server.db.sql_fetch_rows("select * from cfg_props_make where tool = ?", {made});
    require(!recipe.empty());
    const Id input = recipe["needtool"];
    require(p.itemCount(input) >= kFusionInputs, code::kNoItem);
    p.charge({.silver = recipe["money"], .item = input, .itemCount = kFusionInputs});
    p.addItem(made, 1);
    r.ok(GemComposed{
        recipe["id"], made, 1, p.itemCount(made), p.held(Resource::Silver), {{int(input), p.itemCount(input)}}});
}

// An alloy of level L becomes 5 L² of powder.
void decompose(Request& r, const GemDecompose& a) {
    Player& p = r.player;
    const Id gem = a.gem;
    const Count count = a.count;
    const GemRow* row = r.server.config.cfgGems.find(gem);
    require(row && count >= 1);
    p.charge({.item = gem, .itemCount = count});
    const Count gained = kPowderPerLevel * row->level * row->level * count;
    p.addItem(kAlloyPowder, gained);
    r.ok(GemDecomposed{int(gem), count, p.itemCount(gem), int(kAlloyPowder), gained, p.itemCount(kAlloyPowder)});
}

void sell(Request& r, const EquipSell& a) {
    Player& p = r.player;
    const Id tid = a.tid;
    const ConstTableRow arm = p.myArms.findRow("tid", tid);
    require(bool(arm) && canSell(arm, p.heros));
    const ArmRow* kind = r.server.config.cfgArms.find(arm["aid"]);
    require(kind && kind->sell_if == 1);
    p.add(Resource::Silver, kind->sell_silver);
    p.myArms.removeRow("tid", tid);
    r.ok(EquipSold{tid, p.held(Resource::Silver)});
}

// The fed crystals' experience raises the target through as many levels as it reaches.
void upgradeCrystal(Request& r, const CrystalUpgrade& a) {
    Player& p = r.player;
    const Config& config = r.server.config;
    const TableRow target = p.myCrystals.findRow("cid", a.cid);
    std::vector<Id> fodder;
    for (const Id cid : a.consumed) {
        if (cid != 0) fodder.push_back(cid);
    }
    require(bool(target) && !fodder.empty());
    const CrystalRow* kind = config.cfgCrystal.find(target["id"]);
    require(kind && kind->expcrystal != 1);
    Count gained = 0;
    for (std::size_t i = 0; i < fodder.size(); ++i) {
        const ConstTableRow fed = p.myCrystals.findRow("cid", fodder[i]);
        require(fed && fodder[i] != target["cid"]);
        require(std::count(fodder.begin(), fodder.end(), fodder[i]) == 1);
        gained += fodderExperience(config, fed);
    }

    Long level = target["level"];
    Count exp = target["curexp"] + gained;
    while (const std::optional<Count> needed = nextThreshold(config, kind->color, level)) {
        if (exp < *needed) break;
        exp -= *needed;
        ++level;
    }
    target.set("level", level).set("curexp", exp);
    // Deleting the fed rows moves the target's.
    const Id cid = target["cid"], id = target["id"], wearer = target["heroid"], pos = target["pos"];
    for (const Id fed : fodder) p.myCrystals.removeRow("cid", fed);
    const Count lord = p.power();
    const Count hero = p.heros.findRow("hid", wearer)["power"];
    CrystalUpgraded upgraded{cid, id, level, exp, wearer, pos, hero, lord};
    std::copy_n(fodder.begin(), std::min(fodder.size(), upgraded.consumed.size()), upgraded.consumed.begin());
    r.ok(upgraded);
}

// The items held, or the crystals, all at once.
void listOf(Request& r, const NetTable& rows) {
    Message reply(replyTo(r.getCmd()), code::kOk);
    reply.addRows(rows);
    r.player.send(std::move(reply));
}

// Pieces with two and three holes, one of them with an alloy, and crystals to feed: experience crystals and fresh
// ones of the lower colours.
void seedGrown(Player& p) {
    const Config& config = p.server.config;
    for (const Id kind : {1024, 1015, 3025, 2014}) {
        if (config.cfgArms.contains(kind)) p.addEquipment(kind);
    }
    p.myArms.findRow("aid", 1015).set("gem1", 8011);
    for (const Id kind : {109, 109, 209, 101, 101, 202, 301}) {
        if (config.cfgCrystal.contains(kind)) p.addCrystal(kind);
    }
    p.addCrystal(102).set("level", 3).set("curexp", 40);
}

}  // namespace

void equipment_care(Server& server) {
    server.on(kSetGem, setGem);
    server.on(kGemCompose, compose);
    server.on(kGemDecompose, decompose);
    server.on(kEquipSell, sell);
    server.on(kCrystalUpgrade, upgradeCrystal);
    server.on(kPropList, [](Request& r) { listOf(r, r.player.mytools); });
    server.on(kCrystalList, [](Request& r) { listOf(r, r.player.myCrystals); });
    server.onSeed(City::Grown, seedGrown);
}

}  // namespace qelt::server

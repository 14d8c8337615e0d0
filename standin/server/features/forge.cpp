// The blacksmith's forge: a forging charges its materials and silver and runs in queue 8; when it ends, by the clock
// or for gold, the piece comes out in a colour drawn from the odds of the materials' colours, each capped by the
// best lower piece that the player holds. A cancel gives nothing back (features/haste.cpp).
#include "state/rules/forge.h"
#include "protocol/economy.h"
#include "standin/server/queues.h"
#include "standin/server/server.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/enums.h"

namespace qelt::server {
namespace {

constexpr Code kNoPrerequisite = 487;

const ForgeRecipe& recipeOf(Server& server, Long type) {
    static std::map<int, ForgeRecipe> recipes;
    if (recipes.empty()) recipes = readRecipes(server.db.sql_fetch_rows("select * from cfg_equipment_make"));
    const auto found = recipes.find(int(type));
    require(found != recipes.end());
    return found->second;
}

std::vector<HeldPiece> heldPieces(const Player& p) {
    std::vector<HeldPiece> held;
    for (const auto arm : p.myArms) {
        if (const ArmRow* kind = p.server.config.cfgArms.find(arm.as<int>("aid"))) {
            held.push_back({.id = kind->id, .place = kind->place, .level = kind->level, .color = kind->color});
        }
    }
    return held;
}

// uid, equipment type, the colour key as the client sees it, four materials, 0.
void startForging(Request& r, const Forge& a) {
    Player& p = r.player;
    const Long type = a.equipmentType;
    const std::array<Id, kForgeSlots>& materials = a.materials;

    const ForgeRecipe& recipe = recipeOf(r.server, type);
    require(!p.mylists.findRow("type", queue::Forge), code::kQueueBusy);
    const QualityCap cap = qualityCap(recipe, heldPieces(p));
    require(!recipe.needsPrerequisite() || cap.shown.has_value(), kNoPrerequisite);
    std::vector<int> capped;
    for (int slot = 0; slot < kForgeSlots; ++slot) {
        if (recipe.material[slot] == 0) continue;
        const PropRow* item = r.server.config.cfgProp.find(int(materials[slot]));
        require(item && item->type == recipe.material[slot]);
        const Count wanted = std::count(materials.begin(), materials.end(), materials[slot]);
        require(p.itemCount(materials[slot]) >= wanted, code::kNoItem);
        capped.push_back(recipe.needsPrerequisite() ? std::min(item->color, cap.colour) : item->color);
    }
    require(!capped.empty());
    p.charge({.silver = recipe.silver});
    for (int slot = 0; slot < kForgeSlots; ++slot) {
        if (recipe.material[slot] != 0) p.addItem(materials[slot], -1);
    }

    const Seconds time = forgingTime(recipe.time, p.effect(kForgeSpeedEffect));
    const TableRow job = startQueue(p, queue::Forge, time, {type, oddsKey(capped).value_or(0), 0, 0});
    Message answer;
    answer.addRow(job);
    for (int slot = 0; slot < kForgeSlots; ++slot) {
        const Id material = recipe.material[slot] != 0 ? materials[slot] : 0;
        answer.add(material, p.itemCount(material));
    }
    r.ok(answer.fields(), 0, p.held(Resource::Silver));
}

// The piece that a finished job makes; the equipment push tells the client of it.
void forged(Player& p, ConstTableRow job) {
    const Long type = job["param1"];
    const auto odds =
        readOdds(p.server.db.sql_fetch_rows("select * from cfg_equipment_present where id = ?", {job["param2"]}));
    int colour = 1;
    if (const auto found = odds.find(job["param2"]); found != odds.end()) {
        Long total = 0;
        for (const Long chance : found->second) total += std::max<Long>(chance, 0);
        if (total > 0) colour = drawColour(found->second, p.server.random.between(0, int(total) - 1));
    }
    const int id = int(type) * 10 + colour;
    if (p.server.config.cfgArms.contains(id)) p.addEquipment(id);
}

// A new lord finds worn parts, and worn and plain batteries, for a first wrench. A grown city holds
// every material, and the lower pieces that cap what it forges (features/city.cpp).
void seedMaterials(Player& p) {
    for (const auto& [item, count] : {std::pair{10101, 3}, {10301, 2}, {10302, 1}}) p.addItem(item, count);
}

}  // namespace

void forge(Server& server) {
    server.on(kStartForge, startForging);
    server.onQueueDone(queue::Forge, forged);
    server.onSeed(City::New, seedMaterials);

    // clear arms: the player holds no equipment, and the heroes wear none.
    server.command("clear arms", [](Command& c) {
        Player& p = c.player();
        p.myArms.delRows();
        for (const auto hero : p.heros) {
            for (const char* slot : {"arms1", "arms2", "arms3"}) {
                if (p.heros.getColIndex(slot)) hero.set(slot, 0);
            }
        }
    });
    // give arm ID: an unworn piece of that equipment.
    server.command("give arm", [](Command& c) { c.player().addEquipment(c.number()); });
}

}  // namespace qelt::server

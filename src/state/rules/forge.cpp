/*
 * Reads the forge's tables, fills its slots from the player's stock and decides the colour that
 * comes out. Recipes and odds are read into maps by id; the colours of the chosen materials are
 * summed into a key, which finds the row of odds that drawColour then walks with a roll. Filling
 * the slots is the one step that writes to its input: it keeps its reservations in the stock's use
 * counts. The functions share nothing else, so the caller carries results from one to the next.
 */
#include "state/rules/forge.h"

#include <algorithm>

namespace qelt {
namespace {

constexpr const char* kMaterialColumns[kForgeSlots]{"material1", "material2", "material3", "material4"};
// By result colour, white first.
constexpr const char* kOddsColumns[kColours]{"present6", "present5", "present4", "present3", "present2"};

Long power10(int exponent) {
    Long value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

// Takes a free unit of the row for the slot, giving back the one it held.
bool take(int kind, ForgeStock& row, int& best, ForgeStock*& held) {
    // Only a strictly better colour replaces what the slot holds, so among equals the earlier row
    // stays. A row whose units are all in use is passed over.
    if (kind <= 0 || row.kind != kind || row.color <= best || row.count <= row.useCount) return false;
    if (held && held->useCount > 0) --held->useCount;
    ++row.useCount;
    held = &row;
    best = row.color;
    return true;
}

}  // namespace

std::map<int, ForgeRecipe> readRecipes(const NetTable& rows) {
    std::map<int, ForgeRecipe> recipes;
    for (const auto row : rows) {
        ForgeRecipe recipe{.id = row.as<int>("id"),
                           .silver = row["silver"],
                           .time = row["time"],
                           .place = row.as<int>("place"),
                           .level = row.as<int>("level"),
                           .lowlevel = row.as<int>("lowlevel")};
        for (int slot = 0; slot < kForgeSlots; ++slot) recipe.material[slot] = row.as<int>(kMaterialColumns[slot]);
        // A later row with the same id replaces the earlier one.
        recipes[recipe.id] = recipe;
    }
    return recipes;
}

std::map<Long, ForgeOdds> readOdds(const NetTable& rows) {
    std::map<Long, ForgeOdds> odds;
    for (const auto row : rows) {
        ForgeOdds& colours = odds[row["id"]];
        for (int colour = 0; colour < kColours; ++colour) colours[colour] = row[kOddsColumns[colour]];
    }
    return odds;
}

// Colours 1, 1, 2 and 3 give 1 + 1 + 10 + 100 = 112. With four materials no digit passes 4, so
// nothing carries and each mix of real colours has its own key. Colours 0 and 2 give 10 + 1 = 11.
Long requestKey(const std::vector<int>& colours) {
    Long key = 0;
    bool fraction = false;
    for (const int colour : colours) {
        if (colour >= 1) key += power10(colour - 1);
        fraction |= colour < 1;
    }
    // Each fraction is a tenth or less, and there are at most four of them.
    return key + (fraction ? 1 : 0);
}

std::optional<Long> oddsKey(const std::vector<int>& colours) {
    if (std::any_of(colours.begin(), colours.end(), [](int colour) { return colour < 1; })) return std::nullopt;
    return requestKey(colours);
}

bool hasMaterials(const ForgeRecipe& recipe, const std::function<bool(int kind, Count count)>& holds) {
    // Slots of the same kind are grouped and asked for together, since asking one by one would
    // count a single item twice. Kinds 7, 7, 9 and 0 ask for two of 7 and one of 9.
    std::vector<std::pair<int, Count>> groups;
    for (const int kind : recipe.material) {
        if (kind == 0) continue;
        const auto group =
            std::find_if(groups.begin(), groups.end(), [kind](const auto& g) { return g.first == kind; });
        if (group == groups.end()) {
            groups.emplace_back(kind, 1);
        } else {
            ++group->second;
        }
    }
    // Without this, a recipe with only idle slots would pass, as all_of is true for an empty list.
    if (groups.empty()) return false;
    return std::all_of(groups.begin(), groups.end(), [&](const auto& g) { return holds(g.first, g.second); });
}

ForgeFill autoPutItems(const std::array<int, kForgeSlots>& kinds, std::vector<ForgeStock>& stock) {
    for (ForgeStock& row : stock) row.useCount = 0;
    std::array<int, kForgeSlots> best{};
    // These point into the stock, so it must not grow or shrink while the slots are being filled.
    std::array<ForgeStock*, kForgeSlots> held{};
    std::array<bool, kForgeSlots> again{};
    for (int slot = 1; slot < kForgeSlots; ++slot) {
        again[slot] = std::find(kinds.begin(), kinds.begin() + slot, kinds[slot]) != kinds.begin() + slot;
    }
    for (ForgeStock& row : stock) {
        for (int slot = 0; slot < kForgeSlots; ++slot) take(kinds[slot], row, best[slot], held[slot]);
    }
    // A unit given back in the first pass may come too late for a slot that shares its kind. Say
    // two slots want kind 7, and the stock has one white piece, then one green. The first slot
    // takes the white and swaps it for the green, leaving the second with nothing; this pass gives
    // it the white.
    for (int slot = 1; slot < kForgeSlots; ++slot) {
        if (!again[slot]) continue;
        for (ForgeStock& row : stock) take(kinds[slot], row, best[slot], held[slot]);
    }
    ForgeFill fill;
    for (int slot = 0; slot < kForgeSlots; ++slot) {
        fill.item[slot] = held[slot] ? held[slot]->id : 0;
        // An idle slot counts as satisfied, though its item stays 0.
        fill.have[slot] = kinds[slot] <= 0 || held[slot];
    }
    return fill;
}

QualityCap qualityCap(const ForgeRecipe& recipe, const std::vector<HeldPiece>& held) {
    QualityCap cap;
    for (const HeldPiece& piece : held) {
        // The cap starts at 1, so a piece of a colour below that never counts.
        if (piece.place != recipe.place || piece.level != recipe.lowlevel || piece.color < cap.colour) continue;
        cap.colour = piece.color;
        if (!cap.shown || piece.id > *cap.shown) cap.shown = piece.id;
    }
    return cap;
}

ForgeRefusal forgeRefusal(bool materialsMissing, bool prerequisiteMissing, bool silverShort) {
    if (silverShort) return ForgeRefusal::Silver;
    if (materialsMissing) return ForgeRefusal::Materials;
    if (prerequisiteMissing) return ForgeRefusal::Prerequisite;
    return ForgeRefusal::None;
}

int drawColour(const ForgeOdds& odds, Long roll) {
    int last = 1;
    // The roll is used up colour by colour. With odds 5000, 3000, 1500, 400 and 100, a roll of
    // 6000 leaves 1000 after white, which is below 3000, so green comes out. Colours without odds
    // are skipped and can't become the fallback; with no odds at all the result is 1.
    for (int colour = 1; colour <= kColours; ++colour) {
        if (odds[colour - 1] <= 0) continue;
        last = colour;
        if (roll < odds[colour - 1]) return colour;
        roll -= odds[colour - 1];
    }
    return last;
}

}  // namespace qelt

/*
 * Answers what may be asked about a piece of equipment, its gems and its crystals, by joining the
 * player's rows with the config's kinds. Nothing is changed: a check returns a refusal, a hole or
 * a yes or no, and the caller acts on it. Gem checks work on the four ids that gemsOf reads, where
 * 0 means empty. Crystal checks look up kind and colour first, since experience crystals follow
 * looser rules than the others.
 */
#include "state/rules/equipment_care.h"

#include <algorithm>

#include "state/config/army_rows.h"
#include "state/config/config.h"

namespace qelt {
namespace {

bool isExperience(const Config& config, ConstTableRow crystal) {
    const CrystalRow* kind = config.cfgCrystal.find(crystal["id"]);
    return kind && kind->expcrystal == 1;
}

// A crystal whose kind the config lacks gets 0, below the colours from 1 that autoSelect walks
// through, so it is never picked there.
int colourOf(const Config& config, ConstTableRow crystal) {
    const CrystalRow* kind = config.cfgCrystal.find(crystal["id"]);
    return kind ? kind->color : 0;
}

}  // namespace

std::array<Id, kArmHoles> gemsOf(ConstTableRow arm) {
    return {arm["gem1"], arm["gem2"], arm["gem3"], arm["gem4"]};
}

HoleState holeState(const std::array<Id, kArmHoles>& gems, int holes, int hole) {
    // A gem shows as filled even in a hole beyond the piece's count. The range test comes first to
    // keep the index inside the array.
    if (hole >= 1 && hole <= kArmHoles && gems[std::size_t(hole - 1)] != 0) return HoleState::Filled;
    return hole <= holes ? HoleState::Open : HoleState::Locked;
}

bool gemFits(const ArmRow& piece, const GemRow& gem) {
    const int k = gem.equipshow;
    // The bounds keep the shift within a 64-bit number. A gemtype of 5, binary 101, takes classes
    // 1 and 3.
    if (k < 1 || k > 62) return false;
    return ((Long(piece.gemtype) >> (k - 1)) & 1) == 1;
}

Inlay checkInlay(const Config& config, const std::array<Id, kArmHoles>& gems, int holes, const GemRow& gem) {
    Inlay inlay;
    for (int hole = 1; hole <= std::min(holes, kArmHoles); ++hole) {
        const Id held = gems[std::size_t(hole - 1)];
        if (held == 0) {
            // The search goes on after an open hole, because a later gem may still refuse. With
            // hole 1 empty and a gem of the same type in hole 2, the answer is SameKind and hole
            // 0.
            if (inlay.hole == 0) inlay.hole = hole;
            continue;
        }
        const GemRow* other = config.cfgGems.find(held);
        if (other && other->type == gem.type) return {InlayRefusal::SameKind, 0};
    }
    if (inlay.hole == 0) inlay.refusal = InlayRefusal::NoHole;
    return inlay;
}

int removalHole(const std::array<Id, kArmHoles>& gems, Id gem) {
    if (gems[0] == gem) return 1;
    if (gems[1] == gem) return 2;
    return 3;
}

std::optional<FusionRefusal> checkFusion(Id made, Count held, Count fee, Count silver) {
    if (made == 0) return FusionRefusal::CannotFuse;
    if (held < kFusionInputs) return FusionRefusal::TooFew;
    if (silver < fee) return FusionRefusal::NoSilver;
    return std::nullopt;
}

int fusionCountDigit(Count held) {
    return int(std::clamp<Count>(held, 0, kFusionInputs));
}

std::optional<std::pair<int, int>> fusionFrames(int outputColour) {
    if (outputColour < 1 || outputColour > 5) return std::nullopt;
    // An output of colour 3 has inputs of colour 2; colour 1 has nothing below it and shows 1 for
    // both.
    return std::pair{std::max(outputColour - 1, 1), outputColour};
}

bool canSell(ConstTableRow arm, const NetTable& heros) {
    // A heroid that matches no row of heros doesn't count as worn.
    if (arm["heroid"] != 0 && heros.findRow("hid", arm["heroid"])) return false;
    const auto gems = gemsOf(arm);
    return std::all_of(gems.begin(), gems.end(), [](Id gem) { return gem == 0; });
}

double shownAmount(Long amount, Long divisor) {
    return divisor > 0 ? double(amount) / double(divisor) : double(amount);
}

Long crystalEffect(Long value, Long add, Long level) {
    // Counting in tenths delays the cut to the end, and the negative branch rounds down too, where
    // plain division would round towards zero. Value 5, add 3, level 4 makes 59 tenths, so 5;
    // value -5, add -3, level 2 makes -53 tenths, so -6.
    const Long tenths = value * 10 + add * (level - 1);
    return tenths >= 0 ? tenths / 10 : -((-tenths + 9) / 10);
}

std::optional<Count> nextThreshold(const Config& config, int colour, Long level) {
    const CrystalLevelRow* next = config.cfgCrystalLevelUp.find(colour, saturatingAdd(level, 1));
    // A row that asks for no experience counts as the end of the levels, like a missing row.
    if (!next || next->exp <= 0) return std::nullopt;
    return next->exp;
}

Count fodderExperience(const Config& config, ConstTableRow crystal) {
    const CrystalRow* kind = config.cfgCrystal.find(crystal["id"]);
    // Without a kind there is no colour to look up the level by, so only the experience gathered
    // so far counts.
    if (!kind) return crystal["curexp"];
    const CrystalLevelRow* level = config.cfgCrystalLevelUp.find(kind->color, crystal["level"]);
    return saturatingAdd(saturatingAdd(kind->exp, crystal["curexp"]), level ? level->getexp : 0);
}

bool crystalEligible(const Config& config, const NetTable& crystals, const CrystalSlots& slots, int slot,
                     ConstTableRow crystal) {
    const Id cid = crystal["cid"];
    // Empty slots hold 0, and a crystal that stands in one slot can't go into another.
    if (cid == 0 || std::find(slots.begin(), slots.end(), cid) != slots.end()) return false;
    const bool experience = isExperience(config, crystal);
    if (slot == kTargetSlot) return !experience;
    // Experience crystals pass here, before the tests of colour, level and wearer.
    if (experience) return true;
    const ConstTableRow target = crystals.findRow("cid", slots[kTargetSlot - 1]);
    if (slots[kTargetSlot - 1] == 0 || !target) return crystal["heroid"] == 0;
    const int colour = colourOf(config, crystal), targetColour = colourOf(config, target);
    // For a target of colour 3 and level 5, fodder of colour 3 may reach level 5, while colour 2
    // may have any level.
    if (colour > targetColour) return false;
    if (colour == targetColour && crystal["level"] > target["level"]) return false;
    return crystal["heroid"] == 0;
}

std::array<Id, kFodderSlots> autoSelect(const Config& config, const NetTable& crystals, Id target, int tone) {
    std::array<Id, kFodderSlots> picked{};
    std::size_t count = 0;
    const auto take = [&](ConstTableRow crystal) {
        if (count < picked.size() && crystal["cid"] != target) picked[count++] = crystal["cid"];
    };
    // Experience crystals get the places first, so six of them leave none for the colour passes
    // below. Places not filled stay 0.
    for (const auto crystal : crystals) {
        if (isExperience(config, crystal)) take(crystal);
    }
    for (int colour = 1; colour <= tone; ++colour) {
        for (const auto crystal : crystals) {
            if (isExperience(config, crystal) || colourOf(config, crystal) != colour) continue;
            if (crystal["level"] == 1 && crystal["curexp"] == 0 && crystal["heroid"] == 0) take(crystal);
        }
    }
    return picked;
}

}  // namespace qelt

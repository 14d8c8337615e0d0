// What the blacksmith's care of equipment checks before it asks: setting alloys into holes, fusing five into one,
// selling a piece, and feeding crystals into another. The server decides every outcome; these only say what may be
// asked, and what a screen shows of it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "native/net_table.h"

namespace qelt {

struct ArmRow;
struct Config;
struct CrystalRow;
struct GemRow;

inline constexpr int kArmHoles = 4;             // `gem1` to `gem4` of `myArms`
inline constexpr int kShownHoles = 3;           // the inlay screen's cells; no piece has more holes
inline constexpr int kFusionInputs = 5;         // how many of an item one fusion takes
inline constexpr int kFodderSlots = 6;          // crystals fed at once
inline constexpr int kTargetSlot = 7;           // where the crystal to raise stands
inline constexpr Count kNoThreshold = 9999999;  // what the upgrade screen shows past the last level

// --- Alloys in holes.

enum class HoleState { Filled, Open, Locked };

// The gem ids of a piece's holes 1 to 4.
std::array<Id, kArmHoles> gemsOf(ConstTableRow arm);
HoleState holeState(const std::array<Id, kArmHoles>& gems, int holes, int hole);
// Whether the piece takes gems of the gem's class: class k needs bit k - 1 of `gemtype`.
bool gemFits(const ArmRow& piece, const GemRow& gem);

enum class InlayRefusal { SameKind, NoHole };
struct Inlay {
    std::optional<InlayRefusal> refusal;
    int hole = 0;  // the first open one
};
// A gem of the same attribute kind anywhere in the holes refuses it, even after an open hole.
Inlay checkInlay(const Config& config, const std::array<Id, kArmHoles>& gems, int holes, const GemRow& gem);
// The hole whose gem is taken out: the first of 1 and 2 that holds it, else 3.
int removalHole(const std::array<Id, kArmHoles>& gems, Id gem);

// --- Fusion.

enum class FusionRefusal { CannotFuse, TooFew, NoSilver };
// In this order: no recipe, fewer than five held, too little silver.
std::optional<FusionRefusal> checkFusion(Id made, Count held, Count fee, Count silver);
// The picture of the info panel's count: e_number0 to e_number5.
int fusionCountDigit(Count held);
// The colours of the input's and the output's frames for an output of that colour; none for an unknown one.
std::optional<std::pair<int, int>> fusionFrames(int outputColour);

// --- Selling a piece.

// Only a piece that nobody wears and that holds no gem in any of its four holes may be sold.
bool canSell(ConstTableRow arm, const NetTable& heros);

// --- Effects.

// A raw amount over the effect's divisor; a divisor that is not above 0 divides nothing.
double shownAmount(Long amount, Long divisor);

// --- Crystals.

// A crystal's effect at a level: its value plus a tenth of `add` for every level above 1, cut.
Long crystalEffect(Long value, Long add, Long level);
// The experience that the next level needs, when there is a next level.
std::optional<Count> nextThreshold(const Config& config, int colour, Long level);
// The experience that a crystal brings when it is fed.
Count fodderExperience(const Config& config, ConstTableRow crystal);

// Seven `cid`s: 1 to 6 the fodder, 7 the target; 0 for an empty slot.
using CrystalSlots = std::array<Id, kTargetSlot>;

// Whether that crystal may go into that slot (1 to 7), given what stands in them.
bool crystalEligible(const Config& config, const NetTable& crystals, const CrystalSlots& slots, int slot,
                     ConstTableRow crystal);
// The fodder that auto-select picks: every experience crystal, then the fresh ones of each colour up to `tone`
// that stand nowhere and are worn by nobody, in row order, six at most.
std::array<Id, kFodderSlots> autoSelect(const Config& config, const NetTable& crystals, Id target, int tone);

}  // namespace qelt

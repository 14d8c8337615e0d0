// The rules of the blacksmith's forge: recipes and odds, the colour keys of a choice of materials, how the four
// slots fill themselves, the quality cap that the player's lower pieces set, and the forging time. The client and
// the stand-in server share them.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/clock.h"
#include "native/net_table.h"

namespace qelt {

inline constexpr int kForgeSlots = 4;
inline constexpr int kColours = 5;            // 1 white, 2 green, 3 blue, 4 purple, 5 orange
inline constexpr Long kForgeSpeedEffect = 5;  // in thousandths
inline constexpr int kCatalogueSkipsType = 4000;

// A row of cfg_equipment_make, keyed by the equipment type that it forges.
struct ForgeRecipe {
    int id = 0;
    std::array<int, kForgeSlots> material{};  // the item kind of each slot; 0 leaves the slot idle
    Count silver = 0;
    Seconds time = 0;
    int place = 0, level = 0, lowlevel = 0;

    bool needsPrerequisite() const { return level > 1; }
};

// A row of cfg_equipment_present: by result colour 1 to 5, in hundredths of a percent.
using ForgeOdds = std::array<Long, kColours>;

std::map<int, ForgeRecipe> readRecipes(const NetTable& rows);
std::map<Long, ForgeOdds> readOdds(const NetTable& rows);

// The equipment id of one colour of a piece, and its type.
constexpr int equipmentOfColour(int id, int colour) {
    return id / 10 * 10 + colour;
}
constexpr int equipmentType(int id) {
    return id / 10;
}

// Ten to the power (colour - 1) for each material, summed: the units count the white ones. A colour below 1 adds a
// fraction, which the request key rounds up and which the odds key can't hold, so it finds no row.
Long requestKey(const std::vector<int>& colours);
std::optional<Long> oddsKey(const std::vector<int>& colours);

// The forging time: `time` * 1000 / (1000 + bonus), cut. A bonus of -1000 or less, which no real effect reaches,
// leaves the time as it is.
constexpr Seconds forgingTime(Seconds time, Long bonus) {
    return bonus > -1000 ? time * 1000 / (1000 + bonus) : time;
}

// An amount of an effect after its divisor; a divisor that is not above 0 divides nothing.
constexpr double effectShown(Long amount, Long divisor) {
    return divisor > 0 ? double(amount) / double(divisor) : double(amount);
}

// The catalogue's test: the recipe uses some slot, and for each kind the player's items of that kind add up to the
// number of slots that take it.
bool hasMaterials(const ForgeRecipe& recipe, const std::function<bool(int kind, Count count)>& holds);

// One of the player's forge materials, and how many slots hold it.
struct ForgeStock {
    Id id = 0;
    Count count = 0;
    int color = 0;
    int kind = 0;
    Count useCount = 0;
};

struct ForgeFill {
    std::array<Id, kForgeSlots> item{};    // 0 for an idle slot or one that found nothing
    std::array<bool, kForgeSlots> have{};  // an owned material, or an idle slot
};

// Each used slot takes the best material of its kind that still has a free unit: slots in order, then one more
// pass for each slot whose kind an earlier slot shares. Sets the stock's `useCount`s, which start at 0.
ForgeFill autoPutItems(const std::array<int, kForgeSlots>& kinds, std::vector<ForgeStock>& stock);

// A piece held (worn or not) as the cap sees it.
struct HeldPiece {
    int id = 0;  // its equipment id
    int place = 0, level = 0, color = 0;
};

struct QualityCap {
    int colour = 1;            // the best colour among the prerequisite pieces, 1 when there are none
    std::optional<int> shown;  // the highest id among the pieces of that colour
};

QualityCap qualityCap(const ForgeRecipe& recipe, const std::vector<HeldPiece>& held);

// Why the make button refuses, worked out afresh: silver over materials over the prerequisite piece.
enum class ForgeRefusal { None = 0, Materials = 1, Prerequisite = 2, Silver = 3 };
ForgeRefusal forgeRefusal(bool materialsMissing, bool prerequisiteMissing, bool silverShort);

// The result colour for a roll of 0 up to the odds' sum; the last colour with odds when the roll runs past them.
int drawColour(const ForgeOdds& odds, Long roll);

}  // namespace qelt

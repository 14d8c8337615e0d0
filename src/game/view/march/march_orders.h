// What each kind of march allows, why one may be refused, and the effects that its figures are worked out from.
#pragma once

#include <optional>
#include <string_view>

#include "framework/screens/troops.h"
#include "state/rules/march.h"

namespace qelt {

bool isRallyStart(MarchKind kind);
// Siege engines stay at home on these.
bool isReinforcing(MarchKind kind);
// The alchemist may go wherever a hero may.
bool takesHero(MarchKind kind);

// The player's effects, with the shares of the chosen hero and of the alchemist.
EffectTotal marchEffects(const MarchChoice& choice);
Count marchCap(const MarchTarget& target, const MarchChoice& choice);
Seconds marchTime(const MarchTarget& target, const MarchChoice& choice);
// The soldiers in the city that may go, in the order of the table.
std::vector<std::pair<Id, Count>> offeredSoldiers(MarchKind kind);

// A refusal is the source text of its tip. The player's own protection is asked about between the two.
std::optional<std::string_view> refusalToMarch(const MarchTarget& target, const MarchChoice& choice);
bool mustDropProtection(const MarchTarget& target);
std::optional<std::string_view> refusalOfKind(const MarchTarget& target, const MarchChoice& choice);
bool yieldsNoPlunder(const MarchTarget& target);

}  // namespace qelt

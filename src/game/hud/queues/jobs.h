// What the queue panel and its dialogs say about a running job, which is a row of `mylists`.
#pragma once

#include <string>

#include "engine/base/clock.h"
#include "native/net_table.h"
#include "state/enums.h"

namespace qelt {

// The empty row when the queue is idle.
ConstTableRow jobOf(Long type);

Seconds timeLeft(ConstTableRow job);
int percentDone(ConstTableRow job);
// A construction or research with no more time left than the VIP level finishes for free.
bool isFreeToFinish(ConstTableRow job);
// Soldiers or defences that wait to be collected.
bool isReadyToCollect(ConstTableRow job);
bool isDemolition(ConstTableRow job);
// The player has allies, and has not asked them about this queue's job yet.
bool canAskAllies(Long type);

// The row of `mybuilds` that a construction works on.
ConstTableRow buildingOf(ConstTableRow job);
// The name of the building, topic, soldier or equipment that it is about.
std::string subjectOf(ConstTableRow job);
// The same in a few words that stand alone: "Heal Riflemen", "VIP active".
std::string titleOf(ConstTableRow job);
// Empty for a construction, which shows its building.
std::string iconOf(ConstTableRow job);

}  // namespace qelt

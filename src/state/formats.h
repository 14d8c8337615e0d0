// How times, dates and amounts are written. Dates are in the time zone of `gameClock()`.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "native/cells.h"
#include "native/numbers.h"

namespace qelt {

std::string showData(Seconds time);                 // 06/01/26
std::string showTimes(Seconds time);                // 14:05:09
std::string getFormatTime(Seconds time);            // 06/01 14:05
std::string showTimesWithOutSeconds(Seconds time);  // 14:05
int localHour(Seconds time);

// A negative span counts as 0.
std::string getLeftTime(Seconds span, std::string_view separator = ":");  // 1d 01:02:05
std::string getDateByTimes(Seconds span);                                 // 25:02:05
std::string getTimeStr2(Seconds span);                                    // 1d:1:2:5
std::string getTimeTips(Seconds ago);                                     // 3 hours ago
std::string spanText(Seconds span);  // 15m, 8h, 7d: in the largest unit that holds it whole, minutes at least

std::string getFormatMoney(Count amount);     // 1,234,567
std::string showKM(Count amount);             // 1.2M
std::string partOf(Count part, Count whole);  // 125,400/4,200,000

// The one way each language writes a cell of the world, as shown to the player (from 1), and a count of things.
std::string placeText(CellXY at);                           // X:215,Y:208
std::string barPlaceText(CellXY at);                        // X:215 Y:208, the world bar's
std::string squarePlaceText(CellXY at);                     // [215,208], a zombie's card
std::string placeInBrackets(CellXY at);                     // (X:215,Y:208)
std::string namePlace(std::string_view name, CellXY at);    // Wheat Field (X:215,Y:208)
std::string countText(Count count);                         // × 1,500
std::string nameCount(std::string_view name, Count count);  // Speed-up (5m) × 3

}  // namespace qelt

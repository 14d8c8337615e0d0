// The growth funds' terms, and their detail, which the bank and the HUD's offer both show.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/ui/widget.h"
#include "native/numbers.h"

namespace qelt {

class Screen;

struct GrowthFundTerms {
    int banklv = 0;
    Count gold = 0;
    Count sum = 0;
    std::array<int, 4> hqlv{};
    std::array<std::string, 4> reward;  // gift records; the detail shows their counts
};

// By fund type, from cfg_growthfund.
std::map<int, GrowthFundTerms> initDate();

std::string fundName(int type);
// The first row of that fund in `myGrowthFund`: absent, or its state.
std::optional<Long> fundState(int type);
bool isOffered(Long state);
// The deadline of the fund that `type` names at each stroke of the screen's beat, on the detail's `view`: blank
// unless that fund is on offer.
void countFundDeadline(Screen& screen, Widget& view, std::function<int()> type);
// The deadline on a fund's row of a list, while the fund is on offer.
void countFundOffer(Screen& screen, Widget& row, int type);

enum class PayFace { Buy = 1, Close = 2 };

// Fills the detail's `view` for that fund, whose deadline `countFundDeadline` counts. Returns the pay button's face, or
// none when the fund has no row.
std::optional<PayFace> updatePopInfo(Widget& view, int type, const GrowthFundTerms& terms, int bankLevel);

}  // namespace qelt

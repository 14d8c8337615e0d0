// Who has grabbed how much of a lucky-gold packet. It lies over the candy box, which must have been built.
#pragma once

#include "game/hud/hud_element.h"
#include "message/answer.h"

namespace qelt {

struct LuckyGoldWinners;
using LuckyGoldDetail = Answer<LuckyGoldWinners>;

// How far above the middle of the screen the candy box stands, and its list over it.
inline constexpr float kCandyBoxAboveCentre = 100;

class CandyList : public HudDialog {
public:
    static constexpr HudSlot kSlot{"root", "hudCandyList", HudDepth::DialogAbove, "besureEx"};

    // Shows it empty; the answer to the caller's detail request fills it.
    void showEmpty();

private:
    void initEvent() override;
    void onGetLuckyGoldDetail(const LuckyGoldDetail& detail);
};

}  // namespace qelt

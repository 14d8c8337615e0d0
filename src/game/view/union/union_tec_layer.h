// The alliance's research: the charter, whose level is the alliance's, and the technologies below it with their
// levels, experience and running buffs; and the sheet of one technology, where every member donates and officers
// upgrade it and buy its buffs from the alliance's funds.
#pragma once

#include <array>
#include <map>

#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "message/union/perks.h"
#include "state/alliance_research.h"

namespace qelt {

class ProgressBar;

class unionTecLayer : public Screen {
public:
    void onShowUnionTec();
    bool onReturn() override;
    // Closes the screen if it is open, and gives false so that the alliance home goes on closing.
    bool onClose();

private:
    struct Snapshot {
        Long level = 0;
        Count exp = 0;
        Seconds start = 0, end = 0;
    };

    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    void freePictures() override;

    // The main page.
    Widget& slotOf(Id tec) const;
    void updateMainPage();
    void updateData();
    void updateInfo();
    void showSlot(Id tec);
    void showBuff(Widget& slot, bool running);
    void showAction();
    void stopAction();
    void tickBuffs();
    void selectTec(Id tec);
    void onTecPush();
    void showHelp();
    void closeHelp();
    void updateGold();

    // The sheet (union_tec_sheet.cpp).
    bool isSheetOpen() const;
    void onUpUnionTec(const Donation& result);
    void updateTecInfo();
    void showEffects(const ResearchLevel* row, Long level);
    void showOffers(int percent);
    void tickSheet(std::size_t row, Seconds left);
    void tickCoolDown();
    void donateTec(int option);
    void onDonationAttempt(int option);
    void openBesure();
    void closeBesure();
    void onResetTecCD(const TecCoolDown& result);
    void openPop();
    void closePop();
    void selectTime(int index);
    void updatePop();
    void onActUnionTec(const TecActivation& result);
    void upgrade();
    void onUpgradeUnionTec(Code code);
    void onCloseTecInfo();
    void setBtnLight(Widget& button, bool light, bool greyLabel = true);

    std::map<Id, Snapshot> _snapshot;
    InnerPanel _sheet;          // one technology: its donations and its perk
    InnerPanel _activation;     // over the sheet: how long the perk runs, and its price
    InnerPanel _resetCoolDown;  // over the sheet: gold for the donations' cool-down
    InnerPanel _help;
    ResearchLevels _levels;
    Long _maxMainLevel = 0;
    std::map<std::size_t, Seconds> _lastLeft;  // by row of `myUnionTecs`
    bool _setUp = false;

    Id _tid = alliance_tec::kCharter;
    Long _level = 0;
    Long _maxlevel = 0;
    Seconds _times = alliance_tec::kBuffSeconds[0];
    Seconds _cdtime = 0;
    bool _expUp = false;
    std::array<Donation::Offer, 3> _offers{};
};

}  // namespace qelt

// What the screens of the barracks, the hospital, the wall and the siege workshop share: the player picks a kind and
// a count, and starts, speeds up, collects or cancels the building's one job, or dismisses some of that kind.
#pragma once

#include "framework/screen.h"
#include "framework/screens/buildings.h"
#include "game/kit/inner_panel.h"
#include "game/view/buildings/barrack/kind_cards.h"
#include "game/view/buildings/barrack/kind_panel.h"
#include "native/net_table.h"

namespace qelt {

struct TroopActionResult;

class TroopScreen : public Screen {
public:
    bool onReturn() override;

protected:
    // Where the tutorial may have something to say.
    enum class Moment { PanelSlidesIn, PanelClosed, JobFinished, Collected, Answered };

    void onCreate() override;
    void onEnd() override;

    // For the show function.
    void setPlot(int pos);
    // Until the opening ends.
    void listenToJobs();
    // Shows the cards, the limit and the job afresh, and keeps the job's time current.
    void onInit();

    // Makes the cards anew.
    virtual void fillCards() = 0;
    virtual void selectArmy(Id kind);
    virtual void updateView();
    virtual void tellTutorial(Moment) {}

    void onArmyAction(const TroopActionResult& result);
    void hidePanel();
    void setNum(Count count);

    const TroopJob& job() const { return troopJobOf(_bid); }
    KindPanel panel() const { return KindPanel(_detail.panel()); }
    // By type, then by step.
    std::vector<const SoldierRow*> kindsMadeBy(QueueType maker) const;

    KindCards _cards;
    int _bid = 0;
    Id _sid = 0;  // outlasts the panel and the opening, so that news about the job bring the panel back

private:
    enum class Mode { Job, Dismiss };
    enum class Availability { Open, NeedsResearch, EventsOnly };

    // troop_screen.cpp
    void onMakeArmys();
    void showLowerPart(const SoldierRow& kind);
    void setMaxMin();
    std::string limitText() const;
    void showPrice();
    Resources cost() const;
    Count count() const;
    ConstTableRow queueRow() const;
    void showQueuePart(const char* text, const char* button);
    void showQueDetail();
    void showAction();
    std::optional<Seconds> jobEnd() const;
    void countJobTimes();
    void closePop();

    // troop_screen_buttons.cpp
    void bindButtons();
    bool checkCount() const;
    void onSure();
    void onGoldSure();
    void onDismis();
    void onSureDismis();
    void onGoTec();
    void onSpeedup();
    void onStop();
    void showHelp() const;
    ScreenName helpScreen() const;

    int _pos = 0;
    int _lv = 0;
    Mode _type = Mode::Job;
    Availability _show = Availability::Open;
    bool _followsJob = false;
    InnerPanel _detail;  // the chosen kind's, which `panel()` fills
};

}  // namespace qelt

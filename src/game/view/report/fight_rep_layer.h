// The fight report: the outcome, the loot, a captured hero, both sides and their totals, and the way on to the
// comparison, the participants and the share dialog. A report whose troops were wiped out shows only its outcome.
#pragma once

#include <memory>

#include "framework/screen.h"
#include "framework/screens/war.h"
#include "message/report_message.h"

namespace qelt {

class fightRepLayer : public Screen, public FightReportView {
public:
    bool onShowFightRep(const FightReportArgs& args);
    void hideShareCover() override;
    void compareClosed() override { _compare = false; }

private:
    void onCreate() override;
    void onStart() override;
    void onEnd() override;

    void onInit(const FightReportArgs& args);
    void onReport(const FightReportResult& result);
    void drawReport();
    void drawRouted();
    void drawFull();
    void drawLoot(Widget& list);
    void drawSides(Widget& list, bool aLeft);
    void drawTotals(Widget& list, bool aLeft);
    void giveRoomToSky();
    void deleteReport();
    void openCompare();
    void share();

    Id _id = 0;
    int _isAll = 0;
    bool _fromView = false;
    bool _collected = false;
    std::shared_ptr<FightReport> _info;
    bool _compare = false;
};

}  // namespace qelt

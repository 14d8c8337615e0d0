// The real HUD and building menu over a fake city, for a player with a headquarters and plenty of everything.
#pragma once

#include "game/city/open_plot.h"
#include "game/view/buildings/builds_list_layer.h"
#include "state/config/city_rows.h"
#include "tests/game/hud_fixture.h"

namespace qelt::test {

class BuildFixture : public HudFixture {
protected:
    static constexpr int kHeadquartersPlot = 101;
    static constexpr int kTownPlot = 111;
    static constexpr int kField = 401;

    BuildFixture() {
        build(kHeadquartersPlot, building::Headquarters, 15);
        for (const Resource resource : kCityResources) setResource(resource, 10'000'000);
    }

    static void build(int pos, int bid, int level) {
        dd.mybuilds.upsert("pos", pos).set("bid", bid).set("level", level);
    }
    static TableRow startJob(QueueType type, int pos, Seconds seconds = 3600) {
        const Seconds now = getServerTime();
        return dd.mylists.upsert("type", type).set("start", now).set("end", now + seconds).set("param1", pos);
    }

    // And waits for the slides to end.
    void openPlot(int pos, bool upgrade = false, int param = 0) {
        onShowBuildsList(pos, upgrade, param);
        wait(1.1F);
    }
    static buildsListLayer& menu() { return hudElement<buildsListLayer>(); }
    static std::string toast() { return textAt("warning_1/toast"); }
};

}  // namespace qelt::test

// The HUD's queue list and busy warning offer each way to go faster in the colour the building screens give it:
// speed-up gold, alliance help blue, free green, and a row's bar takes the colour of its button.
#include "engine/ui/button.h"
#include "engine/ui/progress.h"
#include "game/hud/queues/busy_warning.h"
#include "game/hud/queues/queue_panel.h"
#include "state/rules/construction.h"
#include "tests/game/build_fixture.h"

namespace qelt::test {
namespace {

class QueueColoursTest : public BuildFixture {
protected:
    QueueColoursTest() {
        build(kField, building::Farm, 4);
        startJob(queue::Build, kField, 1000 + getRealFreeTick());
        startJob(queue::Training, 11).set("param2", 5);
        startJob(queue::Heal, 11);
    }

    struct Offer {
        const char* button;
        const char* skin;
    };

    // The one button that shows in the row or the warning's actions, and its colour.
    static Offer shownIn(const Widget& holder, std::initializer_list<Offer> buttons) {
        for (const Offer& each : buttons) {
            if (holder.child(each.button).isVisible()) {
                // Compact buttons round their corners less; the colours are what count.
                const Skin& skin = holder.child<Widget>(each.button).skin();
                EXPECT_EQ(skin.top, themeSkin(each.skin).top) << each.button;
                EXPECT_EQ(skin.bottom, themeSkin(each.skin).bottom) << each.button;
                return each;
            }
        }
        return {"", ""};
    }
};

TEST_F(QueueColoursTest, TheQueueRowsButtonAndBarShareTheBuildingScreensColour) {
    auto& panel = hudElement<QueuePanel>();
    const auto row = [&](int tab, const char* name) -> const Widget& {
        panel.queShow(tab, true);
        return panel.child<Widget>("quelist").child<Widget>(name);
    };
    const auto offered = [&](int tab, const char* name) {
        const Widget& shown = row(tab, name);
        const Offer offer = shownIn(shown, {{"speedup", "gold"}, {"Help", "blue"}, {"Free", "green"}});
        return std::pair{std::string(offer.button), shown.child<ProgressBar>("progress").fill()};
    };
    EXPECT_EQ(offered(1, "item1"), std::pair(std::string("speedup"), themeSkin("fillGold")));
    const auto summary = [&](int tab) {
        return panel.child<ProgressBar>(fmt::format("navi/queue{}/progress", tab)).fill();
    };
    EXPECT_EQ(summary(1), themeSkin("fillGold"));
    EXPECT_EQ(summary(2), themeSkin("fillGold"));
    dd.myUnion.set("unionid", 5);
    EXPECT_EQ(offered(1, "item1"), std::pair(std::string("Help"), themeSkin("fillBlue")));
    passSeconds(1000);
    EXPECT_EQ(offered(1, "item1"), std::pair(std::string("Free"), themeSkin("fillGreen")));
    EXPECT_EQ(summary(1), themeSkin("fillGreen"));
    EXPECT_EQ(offered(2, "item1"), std::pair(std::string("speedup"), themeSkin("fillGold")));
    // Healing speeds up in gold too, over the bar of a free finish.
    EXPECT_EQ(offered(2, "item4"), std::pair(std::string("speedup"), themeSkin("fillGreen")));
}

TEST_F(QueueColoursTest, TheBusyWarningOffersEachWayInItsColour) {
    auto& warning = hudElement<BusyWarning>();
    const auto offered = [&](QueueType type) {
        warning.onShowSameQue(type);
        return std::string(shownIn(warning.child<Widget>("view/detail/actions"),
                                   {{"speedup", "gold"}, {"unionhelp", "blue"}, {"free", "green"}, {"finish", "green"}})
                               .button);
    };
    EXPECT_EQ(offered(queue::Build), "speedup");
    dd.myUnion.set("unionid", 5);
    EXPECT_EQ(offered(queue::Build), "unionhelp");
    passSeconds(1000);
    EXPECT_EQ(offered(queue::Build), "free");
    dd.mylists.findRow("type", queue::Training).set("param3", 1);
    EXPECT_EQ(offered(queue::Training), "finish");
}

}  // namespace
}  // namespace qelt::test

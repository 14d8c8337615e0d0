#include <gtest/gtest.h>

#include "app/screens/screens.h"
#include "framework/popups.h"
#include "framework/screens/tasks.h"
#include "game/kit/row_table.h"
#include "game/view/activity/activity_hub_layer.h"
#include "state/tables/tables.h"
#include "tests/game/build_fixture.h"

namespace qelt::test {
namespace {

// The dots stand 30 apart about the middle; past seven pages, the seven that exist move left with the count.
TEST(ActivityHub, PageDotsStandThirtyApartFromAPlaceThatTheCountGives) {
    const struct {
        int dot, pages;
        float x;
    } cases[] = {{1, 1, 364}, {1, 2, 346}, {2, 2, 376}, {1, 3, 334}, {3, 3, 394}, {1, 4, 316},
                 {4, 4, 406}, {1, 7, 274}, {7, 7, 454}, {1, 8, 256}, {1, 9, 244}, {7, 9, 424}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(pageDotX(c.dot, c.pages), c.x) << c.dot << " of " << c.pages;
}

class ActivityHubRows : public BuildFixture {
protected:
    ActivityHubRows() { registerScreens(); }

    // The server's clock and the screen's beat together.
    void seconds(int count) {
        for (int n = 0; n < count; ++n) {
            passSeconds(1);
            wait(1);
        }
    }
    RowTable& list() { return pop.getDialog(screen::Activityshou)->child<RowTable>("list"); }
    std::vector<std::string> names() {
        std::vector<std::string> shown;
        for (int row = 0; row < list().rowCount(); ++row) {
            const Widget* item = list().findRow(row);
            shown.push_back(item ? item->child<Widget>("name").text() : "?");
        }
        return shown;
    }
};

// The month card first, then the activities in their order; one that ends leaves two seconds after the beat that
// finds it over, and the rows after it show their own entries in its place, with no name or time left over.
TEST_F(ActivityHubRows, AnEndedActivityLeavesTwoSecondsLaterAndTheRestMoveUp) {
    dd.ActiveInfo = tables::ActiveInfo();
    const Seconds now = getServerTime();
    for (const auto& [realId, id, end] : {std::tuple(501, 11, now + 3), std::tuple(502, 12, now + 3600)})
        dd.ActiveInfo.upsert("realId", realId)
            .set("type", 1)
            .set("id", id)
            .set("startTime", now - 60)
            .set("endTime", end);
    pop.onShowPopDialog(screen::Activityshou);
    wait(1);
    pump(Message(0x1056, Code(0), Long(0)));
    wait(0.1F);
    ASSERT_EQ(names(), (std::vector<std::string>{"", "Building Race", "Research Race"}));
    EXPECT_EQ(list().findRow(0)->child<Widget>("heading").text(), "Month Card");

    seconds(3);  // the beat finds the race over
    EXPECT_EQ(names().size(), 3U) << "still there for two seconds";
    seconds(1);
    EXPECT_EQ(names().size(), 3U);
    seconds(1);
    EXPECT_EQ(names(), (std::vector<std::string>{"", "Research Race"}));
    const Widget& moved = *list().findRow(1);
    EXPECT_TRUE(moved.child<Widget>("time").isVisible());
    EXPECT_EQ(moved.child<Widget>("info").text(), "Finish research to score.");
    pop.onClosePopDialog(screen::Activityshou);
    wait(1);
}

}  // namespace
}  // namespace qelt::test

// The queue notices and the speed-up sheet, at both phone heights: the busy warning's building 140 and the finished
// notice's 90, each in the middle of its holder; the sheet on the bottom bar, 120 higher with an item's box open and
// 190 lower without items.
#include <functional>
#include <string>

#include "engine/anim/skeleton.h"
#include "framework/screens/items.h"
#include "framework/upward/toasts.h"
#include "game/hud/gains.h"
#include "game/hud/queues/build_notice.h"
#include "game/hud/queues/busy_warning.h"
#include "game/hud/queues/speed_up_dialog.h"
#include "game/view/buildings/equip/equipforge_layer.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/rules/construction.h"
#include "tests/game/build_fixture.h"
#include "tests/game/geometry.h"

namespace qelt::test {
namespace {

using QueueNoticeGeometry = AtPhoneHeights<BuildFixture>;

void expectPicture(const Node& holder, Size holderSize, bool skeletal, float stillWidth, float skeletonHeight) {
    EXPECT_EQ(holder.size(), holderSize);
    const Node& picture = holder.child(Tag(10));
    EXPECT_EQ(picture.position(), holder.size().centre());
    if (skeletal) {
        EXPECT_FLOAT_EQ(picture.size().height * picture.scale(), skeletonHeight);
    } else if (stillWidth > 0) {
        EXPECT_FLOAT_EQ(picture.size().width * picture.scale(), stillWidth);
    } else {
        EXPECT_LE(picture.size().width * picture.scale(), holderSize.width + 0.01F);
        EXPECT_LE(picture.size().height * picture.scale(), holderSize.height + 0.01F);
    }
}

// A busy builder's warning shows the building 140 wide, or 140 high where it moves, around (80, 75).
TEST_P(QueueNoticeGeometry, TheBusyWarningsBuildingIs140) {
    for (const int bid : {building::Farm, building::Headquarters}) {
        build(101, bid, 1);
        startJob(queue::Build, 101);
        auto& warning = hudElement<BusyWarning>();
        warning.onShowSameQue(queue::Build);
        wait(0.1F);
        expectPicture(warning.child("view/detail/tools"), {160, 150}, dd.cfgBuildingUp[bid][1].isSkeletal(), 140, 140);
    }
}

// The warning rises from one height under the foot of the screen to rest on the bottom bar, under the screens stacked
// over the city; over such a screen, which covers the bar, it rests on the foot of the screen and lies above it.
TEST_P(QueueNoticeGeometry, TheBusyWarningRestsOnTheBarOrOverAStackedScreen) {
    build(101, building::Farm, 1);
    startJob(queue::Build, 101);
    auto& warning = hudElement<BusyWarning>();
    warning.onShowSameQue(queue::Build);
    EXPECT_EQ(warning.child("view").position().y, -warning.child("view").size().height);
    wait(0.6F);
    EXPECT_EQ(warning.child("view").position(), Vec2(0, 214));
    const int underStacked = warning.zOrder();
    warning.dismissNow();
    wait(0.1F);

    pop.add(screen::equipforge, &equipforgeLayer::onShowEquipForge, {.effect = Effect::ShortWait});
    pop.onShowPopDialog(screen::equipforge);
    wait(1);
    warning.onShowSameQue(queue::Build);
    EXPECT_EQ(warning.child("view").position().y, -warning.child("view").size().height);
    wait(0.6F);
    EXPECT_EQ(warning.child("view").position(), Vec2(0, 0));
    EXPECT_GT(warning.zOrder(), underStacked);
}

// A finished building's notice shows it fitted into 100 by 100, or 90 high where it moves, around (50, 50).
TEST_P(QueueNoticeGeometry, TheBuiltNoticesBuildingStandsInItsIcon) {
    for (const int bid : {building::Farm, building::Barracks}) {
        auto& notice = hudElement<BuildNotice>();
        notice.onShowQueQueTips(bid, 2);
        wait(0.1F);
        expectPicture(notice.child("sureok/icon"), {100, 100}, dd.cfgBuildingUp[bid][2].isSkeletal(), 0, 90);
    }
}

// The sheet stands on the bottom bar; choosing an item opens its box under the strip and raises the top by 120, and
// a sheet without items is 190 lower than one with them.
TEST_P(QueueNoticeGeometry, TheSpeedUpSheetGrowsBy120ForItsItem) {
    build(101, building::Farm, 3);
    startJob(queue::Build, 101);
    for (const int id : dd.cfgPropOrder)
        if (speedsUp(dd.cfgProp[id].showtype, queue::Build)) dd.mytools.upsert("tid", id).set("count", 2);
    auto& sheet = hudElement<SpeedUpDialog>();
    sheet.onShowBuyTime(queue::Build, {});
    wait(0.6F);
    Node& view = sheet.child("view");
    const float closed = view.bounds().height;
    EXPECT_EQ(view.position().y, 214);
    tap(placeAt(view, "tools/lists/#2"));
    wait(0.6F);
    EXPECT_TRUE(view.child("tools/detail").isVisible());
    EXPECT_FLOAT_EQ(view.bounds().height - closed, 120);
    EXPECT_EQ(view.position().y, 214);
    sheet.dismiss();
    wait(0.1F);

    dd.cfgPropOrder.clear();
    sheet.onShowBuyTime(queue::Build, {});
    wait(0.6F);
    EXPECT_FALSE(view.child("tools").isVisible());
    EXPECT_FLOAT_EQ(closed - view.bounds().height, 190);
    EXPECT_EQ(view.position().y, 214);
}

// The power gain's number stands in a banner row; the other notices are what their paths name.
const Node& banner(const Node& part) {
    return part.name() == "count" ? *part.parent() : part;
}

// Two passing notices asked for at once never stand on each other: the later one waits for the first to go, and
// shows at once where they do not touch.
TEST_P(QueueNoticeGeometry, PassingNoticesNeverStandOnEachOther) {
    const struct {
        const char* name;
        const char* body;
        std::function<void()> show;
    } notices[]{
        {"toast", "warning_1/toast", [] { toasts().onShowTips("\tNot enough wood"); }},
        {"built", "warning_2/sureok", [] { hudElement<BuildNotice>().onShowQueQueTips(building::Farm, 2); }},
        {"power", "power/count", [] { hudElement<PowerGain>().showGain(1200); }},
    };
    for (const auto& first : notices) {
        for (const auto& second : notices) {
            if (&first == &second) continue;
            SCOPED_TRACE(std::string(first.name) + " then " + second.name);
            first.show();
            wait(0.2F);
            second.show();
            bool secondShowed = false;
            for (int step = 0; step < 60; ++step) {
                const Node& a = banner(at(first.body));
                const Node& b = banner(at(second.body));
                secondShowed = secondShowed || b.isShown();
                if (a.isShown() && b.isShown()) {
                    ASSERT_FALSE(a.screenBounds().intersects(b.screenBounds()));
                }
                wait(0.05F);
            }
            EXPECT_TRUE(secondShowed);
            wait(3);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, QueueNoticeGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test

// The building pictures of the queue notices, at both phone heights: the busy warning's 140 and the finished notice's
// 90, each in the middle of its holder.
#include "engine/anim/skeleton.h"
#include "game/hud/queues/build_notice.h"
#include "game/hud/queues/busy_warning.h"
#include "state/config/city_rows.h"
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

// A finished building's notice shows it fitted into 100 by 100, or 90 high where it moves, around (50, 50).
TEST_P(QueueNoticeGeometry, TheBuiltNoticesBuildingStandsInItsIcon) {
    for (const int bid : {building::Farm, building::Barracks}) {
        auto& notice = hudElement<BuildNotice>();
        notice.onShowQueQueTips(bid, 2);
        wait(0.1F);
        expectPicture(notice.child("sureok/icon"), {100, 100}, dd.cfgBuildingUp[bid][2].isSkeletal(), 0, 90);
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, QueueNoticeGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test

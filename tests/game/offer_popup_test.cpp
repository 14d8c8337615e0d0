#include "engine/scene/director.h"
#include "framework/popups.h"
#include "framework/screens/hud.h"
#include "game/view/charge/purchase.h"
#include "game/view/charge/surprise_recharge_layer.h"
#include "game/view/reward/reward_layer.h"
#include "message/global_message.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/tables/tables.h"
#include "tests/support/reader_fixture.h"

namespace qelt::test {
namespace {

class OfferPopupTest : public ReaderFixture {};

// The mall gives its discount in tenths of a percent, and the badge keeps the tenth.
TEST_F(OfferPopupTest, AMallItemsBadgeKeepsTheTenthOfItsDiscount) {
    const struct {
        Long zhe;
        const char* shown;
    } cases[] = {{55, "5.5"}, {500, "50"}, {5, "0.5"}, {0, "0"}};
    dd.myEvtMall = tables::myEvtMall();
    Id id = 0;
    for (const auto& c : cases) {
        dd.myEvtMall.upsert("id", ++id).set("zhe", c.zhe).set("name", Long(dd.cfgProp[5103].name));
        const auto offer = SurpriseRechargeLayer::findOffer(OfferKind::TowerMall, id);
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->value, c.shown) << c.zhe;
    }
}

// Both top-up screens hear of one top-up, which shows its reward once; a new run of the game starts afresh, even on
// a frame of the same number.
TEST_F(OfferPopupTest, ATopupShowsItsRewardOncePerFrameAndRun) {
    const Topup topup{901, {{GiftKind::Gold, 0, 500}}};
    pop.add(screen::reward, &rewardLayer::onShowReward);
    const auto openings = [&] {
        int opened = 0;
        const Subscription counting = listenToOpenings([&](const Screen&) { ++opened; });
        showTopupReward(topup);
        showTopupReward(topup);
        if (Screen* shown = pop.getDialog(screen::reward)) pop.closeNow(*shown);
        return opened;
    };
    EXPECT_EQ(openings(), 1);
    // A new run, with the same config and scene, on the same frame.
    const auto frame = director().frame();
    const Config config = dd;
    SceneSlots scene = std::move(static_cast<SceneSlots&>(dd));
    const bool inited = dd.inited;
    dd.reset();
    static_cast<Config&>(dd) = config;
    static_cast<SceneSlots&>(dd) = std::move(scene);
    dd.inited = inited;
    ASSERT_EQ(director().frame(), frame);
    EXPECT_EQ(openings(), 1);
}

}  // namespace
}  // namespace qelt::test

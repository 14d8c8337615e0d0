#include "game/view/charge/surprise_recharge_layer.h"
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

}  // namespace
}  // namespace qelt::test

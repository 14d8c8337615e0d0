// The speed-up sheet's price is the one that the server charges: it follows each second of the server's clock.
#include "game/hud/hud_element.h"
#include "game/hud/queues/speed_up_dialog.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/rules/construction.h"
#include "tests/game/build_fixture.h"

namespace qelt::test {
namespace {

using SpeedUpPrice = BuildFixture;

// Over the last 40 seconds of a training the price falls by one at each fifteen; a clock that runs ahead of the
// frames finds the price of its own second at every frame, never the one of a second before.
TEST_F(SpeedUpPrice, ThePriceOnShowIsTheOneOfTheServersSecond) {
    build(kTownPlot, building::Barracks, 5);
    const auto job = startJob(queue::Training, kTownPlot, 40);
    job.set("param1", 2).set("param2", 10);
    auto& sheet = hudElement<SpeedUpDialog>();
    sheet.onShowBuyTime(queue::Training, {});
    wait(0.6F);
    const auto shown = [&] { return sheet.child("view").child<Widget>("gold/price").text(); };
    for (int frame = 0; frame < 120; ++frame) {
        clock.advance(310);
        step();
        const Seconds left = job["end"] - getServerTime();
        if (left <= 0) break;
        const Count price = finishPrice(queue::Training, left, getRealFreeTick());
        ASSERT_EQ(shown(), fmt::format("{} {} ", langString("可以使用"), getFormatMoney(price))) << left << " s left";
    }
}

}  // namespace
}  // namespace qelt::test

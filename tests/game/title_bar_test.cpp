// The title bar's title stands centred and leaves the gold counter its room, whatever the amount, in a whole screen and
// in a bar of its own, at both phone heights.
#include <algorithm>
#include <utility>

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "game/kit/gold_counter.h"
#include "state/dd.h"
#include "tests/game/geometry.h"
#include "tests/support/reader_fixture.h"

namespace qelt::test {
namespace {

using TitleBarGeometry = AtPhoneHeights<ReaderFixture>;

template <class T>
T* findBelow(const Node& node, std::string_view name) {
    for (const auto& child : node.children()) {
        if (auto* typed = dynamic_cast<T*>(child.get()); typed && child->name() == name) return typed;
        if (T* found = findBelow<T>(*child, name)) return found;
    }
    return nullptr;
}

// The title is 100 high and at most 720 less the amount's width less 273 wide; it stands in the middle of the bar and
// ends 8 short of the counter at least, which hugs its amount, as wide as both allow; so it never reaches the back
// button.
TEST_P(TitleBarGeometry, TheTitleStandsCentredInWhatTheGoldLeaves) {
    for (const char* layout : {"union/unionInfo", "mail/mail"}) {
        dd.myinfo.set("gold", Count{5});
        const Ref<Widget> screen = loadLayout(layout);
        scene().addChild(screen);
        // The first fitting, made before the bar was laid out, holds once it is; then each amount fits again.
        bool first = true;
        for (const Count gold : {Count{5}, Count{5}, Count{1234567}, Count{9876543210}}) {
            dd.myinfo.set("gold", gold);
            auto* found = findBelow<GoldCounter>(*screen, "gold");
            ASSERT_TRUE(found) << layout;
            auto& counter = *found;
            if (!std::exchange(first, false)) counter.refresh();
            const float amount = counter.child<Label>("label").textSize().width;
            const Rect title = findBelow<Label>(*screen, "title")->screenBounds(), pill = counter.screenBounds();
            const auto trace = fmt::format("{} with {} gold at height {}", layout, gold, height());
            EXPECT_FLOAT_EQ(title.x + title.width / 2, 360) << trace;
            EXPECT_FLOAT_EQ(title.width, std::min(720 - (amount + 273), 2 * (pill.x - 8 - 360))) << trace;
            EXPECT_LE(title.x + title.width, pill.x - 8 + 0.01F) << trace;
            EXPECT_FLOAT_EQ(title.height, 100) << trace;
            EXPECT_GE(title.x, 96) << trace;
            EXPECT_FALSE(counter.child<Label>("label").spills()) << trace;
        }
        screen->removeFromParent();
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, TitleBarGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test

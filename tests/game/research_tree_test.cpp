// The research trees share their nodes: a node drawn for one topic is drawn again for another on the next tree.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/ui/scroll_view.h"
#include "framework/screens/city.h"
#include "game/view/buildings/tec/tec_layer.h"
#include "tests/game/build_fixture.h"

namespace qelt::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kPlot = 104;

class ResearchTreeTest : public BuildFixture {
protected:
    ResearchTreeTest() {
        pop.add(screen::tec, &tecLayer::onShowTec, {.level = Level::Building});
        build(kPlot, building::Research, 10);
    }

    static Widget& screen() { return *pop.getDialog(screen::tec); }

    // The nodes of the tree drawn that show the marks of a running study.
    static std::vector<std::string> studying() {
        std::vector<std::string> names;
        for (const auto& child : screen().child<ScrollView>("view").innerContainer().children()) {
            const auto* node = dynamic_cast<const Widget*>(child.get());
            const Node* clock = node ? node->findChild("clock") : nullptr;
            if (node && node->isVisible() && clock && clock->isVisible()) names.push_back(node->name());
        }
        return names;
    }

    void showTree(int tab) {
        tap(screen().child<Widget>(fmt::format("nav/group{}", tab)));
        wait(0.5F);
    }
};

TEST_F(ResearchTreeTest, TheMarksOfTheStudiedTopicStayOnItsOwnNodeFromTreeToTree) {
    startJob(queue::Research, 101);
    openPlot(kPlot);
    ASSERT_TRUE(pop.isShowing(screen::tec));
    EXPECT_THAT(studying(), ElementsAre("tec101"));
    showTree(2);
    EXPECT_THAT(studying(), IsEmpty());
    showTree(1);
    EXPECT_THAT(studying(), ElementsAre("tec101"));

    // Once the study ends, the tree is drawn again without them.
    dd.mylists.removeRow("type", queue::Research);
    wait(1.5F);
    EXPECT_THAT(studying(), IsEmpty());
}

}  // namespace
}  // namespace qelt::test

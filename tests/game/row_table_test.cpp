#include "game/kit/row_table.h"

#include <gmock/gmock.h>

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/list_view.h"
#include "tests/support/stage.h"

namespace qelt {
namespace {

using testing::ElementsAre;

// A table 400 high at the screen's bottom left, of items 100 high and headings 50 high.
struct RowTables : testing::Test, test::Stage {
    RowTables() {
        scene().addChild(root);
        root->setPosition({});
    }
    RowTable& table() const { return root->child<RowTable>("table"); }
    void show(int rows, std::function<std::string(int)> model = nullptr) {
        count = rows;
        table().setRows({.count = [this] { return count; },
                         .fill =
                             [this](Widget& row, int index) {
                                 ++fills;
                                 if (row.tag() == index) return;
                                 row.setTag(index);
                                 row.setText("name", std::to_string(index));
                             },
                         .model = std::move(model)});
    }
    float topOf(int index) const { return table().findRow(index)->screenBounds().top(); }
    std::size_t made() const {
        std::size_t rows = 0;
        for (const auto& holder : table().content().children()) rows += holder->children().size();
        return rows;
    }

    Ref<Widget> root = buildLayout(R"({"panel": "root", "size": 400, "children": [
        {"kit/table": "table", "size": 400, "children": [
          {"row": "item", "h": 100, "template": true, "children": [{"label": "name"}]},
          {"row": "heading", "h": 50, "template": true, "children": [{"label": "name", "style": "gold"}]}]}]})");
    int count = 0;
    int fills = 0;
};

TEST_F(RowTables, RowsOfTwoModelsAreMadeOnlyForTheViewAndReused) {
    show(1000, [](int index) { return index % 4 == 0 ? "heading" : "item"; });
    EXPECT_THAT((std::array{topOf(0), topOf(1), topOf(2), topOf(4)}), ElementsAre(400, 350, 250, 50));
    EXPECT_EQ(table().findRow(4)->name(), "heading");
    EXPECT_EQ(table().findRow(4)->child<Label>("name").text(), "4");
    EXPECT_EQ(table().findRow(6), nullptr);

    table().scrollToRow(800, 1);
    wait(1.5F);
    EXPECT_EQ(topOf(800), 400);
    EXPECT_EQ(table().findRow(801)->child<Label>("name").text(), "801");
    EXPECT_EQ(table().findRow(800)->name(), "heading");
    EXPECT_EQ(table().findRow(800)->screenBounds().height, 50);
    // Each holder keeps at most one row of each model.
    EXPECT_LE(made(), 14U);
}

TEST_F(RowTables, ARefreshKeepsThePlaceAndRefillsTheRowsInView) {
    show(100);
    table().scrollToRow(50);
    step();
    const int before = fills;
    count = 120;
    table().refresh();
    step();
    EXPECT_EQ(topOf(50), 400);
    EXPECT_GT(fills, before);
    EXPECT_EQ(table().findRow(52)->child<Label>("name").text(), "52");

    count = 3;
    table().refresh();
    step();
    EXPECT_EQ(topOf(0), 400);
    EXPECT_EQ(table().findRow(3), nullptr);
}

// However the rows came into view, their holders stand in the rows' order, as a flowing list's rows do.
TEST_F(RowTables, HoldersStandInTheRowsOrder) {
    show(40);
    table().scrollToRow(20);
    step();
    table().scrollToRow(18);  // two rows come in above those that stay
    step();
    std::vector<int> order;
    for (const auto& holder : table().content().children()) {
        if (holder->isVisible()) order.push_back(int(holder->tag()));
    }
    ASSERT_FALSE(order.empty());
    EXPECT_TRUE(std::ranges::is_sorted(order));
    EXPECT_EQ(order.front(), 19);
}

// A closing screen drops its rows, which stay away through any layout until it refreshes; a row in view is named by
// its holder's tag.
TEST_F(RowTables, DroppedRowsStayAwayUntilARefresh) {
    show(100);
    table().scrollToRow(50);
    step();
    EXPECT_EQ(table().findRow(50)->parent()->tag(), 51);
    table().dropRows();
    root->setSize({400, 300});
    step();
    EXPECT_EQ(made(), 0U);
    EXPECT_EQ(table().findRow(0), nullptr);
    root->setSize({400, 400});
    table().refresh();
    step();
    EXPECT_EQ(topOf(0), 400);
    EXPECT_EQ(table().findRow(1)->child<Label>("name").text(), "1");
}

TEST_F(RowTables, APullPastEitherEndIsToldOncePerPullEvenWhenShort) {
    std::vector<std::string> told;
    table().onBounceTop([&] { told.emplace_back("top"); });
    table().onBounceBottom([&] { told.emplace_back("bottom"); });
    const auto pullDown = [this] { drag({200, 300}, {200, 50}), wait(1); };
    const auto pullUp = [this] { drag({200, 100}, {200, 350}), wait(1); };
    show(2);
    pullDown();
    pullUp();
    show(40);
    pullUp();
    pullDown();
    pullDown();
    table().scrollToRow(40);
    step();
    pullUp();
    EXPECT_THAT(told, ElementsAre("top", "bottom", "top", "bottom"));
}

// The padding keeps the rows off the content's edges, as it does in a flowing list.
TEST_F(RowTables, PaddingInsetsTheRowsAndLengthensTheContent) {
    const Ref<Widget> padded = buildLayout(R"({"kit/table": "t", "size": 400, "pad": [6, 15, 4, 15], "gap": 6,
        "children": [{"row": "item", "h": 100, "children": [{"label": "name"}]}]})");
    scene().addChild(padded);
    padded->setPosition({});
    auto& rows = static_cast<RowTable&>(*padded);
    rows.setRows({.count = [] { return 5; }, .fill = nullptr});
    step();
    EXPECT_EQ(rows.findRow(0)->screenBounds(), (Rect{15, 400 - 106, 370, 100}));
    EXPECT_EQ(rows.innerSize().height, 6 + 5 * 100 + 4 * 6 + 4);
    rows.scrollToBottom();
    step();
    EXPECT_EQ(rows.findRow(4)->screenBounds().y, 4);
}

// A roomy row takes what the others, the gaps and the padding leave of the view, never less than its own length, and
// follows the view's height when the table is laid out again.
TEST_F(RowTables, ARoomyRowTakesTheRoomThatTheOthersLeave) {
    const Ref<Widget> padded = buildLayout(R"({"kit/table": "t", "size": 400, "pad": [6, 15, 4, 15], "gap": 6,
        "children": [{"row": "item", "h": 100, "children": [{"label": "name"}]}]})");
    scene().addChild(padded);
    padded->setPosition({});
    auto& rows = static_cast<RowTable&>(*padded);
    int shown = 2;
    rows.setRows({.count = [&] { return shown; }, .fill = nullptr, .roomy = [](int index) { return index == 0; }});
    step();
    EXPECT_EQ(rows.findRow(0)->screenBounds().height, 400 - 6 - 4 - 6 - 100);
    EXPECT_EQ(rows.findRow(1)->screenBounds().height, 100);
    padded->setSize({400, 600});
    step();
    EXPECT_EQ(rows.findRow(0)->screenBounds().height, 600 - 6 - 4 - 6 - 100);
    shown = 6;
    rows.refresh();
    step();
    EXPECT_EQ(rows.findRow(0)->screenBounds().height, 100) << "its own length, where the others fill the view";
}

// Rows fitted to their content stand as the same rows stand in a flowing list of that width, each as long as its
// text at the width that the table gives it, and measure again when the content or the width changes.
TEST_F(RowTables, FittedRowsAreAsLongAsTheirContentAsInAFlowingList) {
    const char* model = R"({"column": "note", "skin": "card", "pad": [10, 14], "gap": 4, "minH": 100, "children": [
        {"label": "title", "style": "bold"}, {"label": "text", "wrap": true}]})";
    const Ref<Widget> stage = buildLayout(fmt::format(R"({{"row": "", "size": [720, 600], "children": [
        {{"kit/table": "table", "w": 360, "h": 600, "pad": [6, 8], "gap": 10, "children": [
          {{"row": "head", "h": 50, "children": [{{"label": "title"}}]}}, {0}]}},
        {{"list": "list", "w": 360, "h": 600, "pad": [6, 8], "gap": 10}},
        {{"panel": "", "visible": false, "children": [{0}]}}]}})",
                                                      model));
    scene().addChild(stage);
    stage->setPosition({});
    std::vector<std::string> texts{"", "A short note.", "",
                                   "A note long enough to wrap onto a second line and then a third one."};
    const auto fill = [&](Widget& row, int index) {
        if (row.name() == "head") return row.setText("title", "Notes");
        row.setText("title", fmt::format("Note {}", index));
        row.setText("text", texts[std::size_t(index)]);
    };
    auto& table = stage->child<RowTable>("table");
    table.setRows({.count = [&] { return int(texts.size()); },
                   .fill = fill,
                   .model = [](int index) { return index == 0 ? "head" : "note"; },
                   .fitted = true});
    auto& list = stage->child<ListView>("list");
    const auto flow = [&] {
        list.removeAllChildren();
        list.addClone(table.model("head")).setText("title", "Notes");
        for (int index = 1; index < int(texts.size()); ++index)
            fill(list.addClone(stage->child<Widget>("note")), index);
        step();
    };
    const auto expectAlike = [&] {
        for (int index = 0; index < int(texts.size()); ++index) {
            SCOPED_TRACE(index);
            ASSERT_NE(table.findRow(index), nullptr);
            const Rect row = table.findRow(index)->screenBounds(),
                       flowing = list.item(std::size_t(index)).screenBounds();
            EXPECT_FLOAT_EQ(row.height, flowing.height);
            EXPECT_FLOAT_EQ(row.top(), flowing.top());
            EXPECT_FLOAT_EQ(row.width, flowing.width);
        }
        EXPECT_FLOAT_EQ(table.innerSize().height, list.innerSize().height);
    };
    flow();
    expectAlike();
    EXPECT_FLOAT_EQ(table.findRow(2)->screenBounds().height, 100) << "its least height";
    EXPECT_GT(table.findRow(3)->screenBounds().height, table.findRow(1)->screenBounds().height);

    texts[1] = texts[3];
    table.refresh();
    flow();
    expectAlike();

    const float tall = table.findRow(1)->screenBounds().height;
    table.setWidth(200);
    list.setWidth(200);
    step();
    expectAlike();
    EXPECT_GT(table.findRow(1)->screenBounds().height, tall);
    EXPECT_FLOAT_EQ(table.findRow(1)->screenBounds().width, 200 - 16);
}

TEST_F(RowTables, AModelWithoutAFixedHeightIsAMistake) {
    const Ref<Widget> loose =
        buildLayout(R"({"kit/table": "t", "size": 400, "children": [{"row": "item", "template": true}]})");
    auto& rows = static_cast<RowTable&>(*loose);
    EXPECT_THROW(rows.setRows({.count = [] { return 1; }, .fill = nullptr}), Error);
    EXPECT_THROW((void)rows.model("nothing"), Error);
}

// A row whose height follows its text is measured at the rows' width, filled for its index: a text that wraps to two
// lines makes a taller row than one of a single line, and the table places each at the height it then has.
TEST_F(RowTables, RowsMeasuredByTheirContentTakeTheHeightTheirTextGives) {
    const Ref<Widget> loose = buildLayout(R"({"kit/table": "t", "size": 400, "pad": [0, 20], "gap": 10, "children": [
        {"row": "item", "pad": 8, "children": [{"label": "text", "wrap": true, "lines": 2, "grow": 1}]}]})");
    scene().addChild(loose);
    loose->setPosition({});
    auto& rows = static_cast<RowTable&>(*loose);
    const std::vector<std::string> texts{"short", std::string(60, 'w') + " " + std::string(20, 'w'), "short"};
    rows.setRows({.count = [&] { return int(texts.size()); },
                  .fill = [&](Widget& row, int index) { row.setText("text", texts[std::size_t(index)]); },
                  .fitted = true});
    step();
    const float one = rows.findRow(0)->screenBounds().height, two = rows.findRow(1)->screenBounds().height;
    EXPECT_GT(two, one + 10) << "two lines";
    EXPECT_EQ(rows.findRow(2)->screenBounds().height, one);
    EXPECT_EQ(rows.findRow(0)->screenBounds().width, 360) << "measured at the rows' width";
    const auto top = [&](int index) { return rows.findRow(index)->screenBounds().top(); };
    EXPECT_EQ(top(0) - top(1), one + 10);
    EXPECT_EQ(top(1) - top(2), two + 10);
    EXPECT_EQ(rows.findRow(1)->child("text").screenBounds().height, two - 16) << "the text whole in its row";
    rows.dropRows();
    rows.refresh();
    step();
    EXPECT_EQ(top(1) - top(2), two + 10) << "measured again after the spares went";
}

}  // namespace
}  // namespace qelt

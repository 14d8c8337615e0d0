/*
 * Builds widgets from JSON on a stage of 720 by 1600 and checks where they end up, how children
 * are found, how texts are translated and what a mistake reports. Boxes are given from the bottom
 * left, while keys such as `top` and `y` count from the top. No test asks for a layout pass: a
 * size, position or bounds read after a change must already show the new arrangement. The tests of
 * figures, wrapping and fonts call the text measuring functions directly, without a stage, and the
 * last one covers a small cache.
 */
#include "engine/ui/layout.h"

#include <gmock/gmock.h>

#include "engine/text/recent_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/support/stage.h"

namespace qelt {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Layout : public testing::Test, public test::Stage {
protected:
    Layout() : Stage(720, 1600) {}

    // Adds the new tree to the scene, which keeps it alive behind the returned reference. A test
    // may call this repeatedly; the earlier trees stay, and the new one is still placed against
    // the whole stage.
    Widget& show(std::string_view json) {
        const Ref<Widget> root = buildLayout(json);
        scene().addChild(root);
        return *root;
    }
};

TEST_F(Layout, PlacesAChildOfAPanelByItsEdgesAndShares) {
    // Without edges a child is centred: (720 - 100) / 2 = 310. With `top` 20 and a height of 100
    // its bottom is at 1600 - 20 - 100 = 1480. A single edge overrides `inset`: 1600 - 100 - 10 =
    // 1490 high. `x` and `y` place the centre, whatever the anchor: 25% of 720 is 180, less half
    // the width gives 130, and 1600 - 100 - 50 = 1450. A missing width fills the parent up to
    // `maxW`.
    const std::pair<const char*, Rect> cases[] = {
        {R"("z": 0)", {0, 0, 720, 1600}},
        {R"("size": [100, 50])", {310, 775, 100, 50}},
        {R"("size": 100, "right": 10, "top": 20)", {610, 1480, 100, 100}},
        {R"("inset": 10, "top": 100)", {10, 10, 700, 1490}},
        {R"("w": "50%-20", "h": "25%", "left": 0, "bottom": "50%")", {0, 800, 340, 400}},
        {R"("size": 100, "x": "25%", "y": 100, "anchor": [1, 0.5])", {130, 1450, 100, 100}},
        {R"("h": 10, "maxW": 300, "bottom": 0)", {210, 0, 300, 10}},
    };
    for (const auto& [keys, box] : cases) {
        const auto json = fmt::format(R"({{"panel": "", "children": [{{"panel": "it", {}}}]}})", keys);
        EXPECT_EQ(show(json).child("it").screenBounds(), box) << keys;
    }
}

TEST_F(Layout, AColumnSharesWhatIsLeftAndClosesGaps) {
    Widget& root = show(R"({"column": "", "h": "100%", "pad": 10, "gap": 20, "children": [
        {"panel": "head", "h": 100},
        {"row": "", "grow": 1, "gap": 10, "align": "stretch", "children": [
            {"panel": "a", "w": 80}, {"panel": "b", "grow": 1}, {"panel": "c", "grow": 2}]},
        {"grid": "foot", "columns": 2, "gap": 4, "children": [
            {"panel": "", "h": 30}, {"panel": "", "h": 50}, {"panel": "last", "h": 26}]},
        {"panel": "badge", "size": 10, "right": 0, "top": 0}]})");
    // The row has 700 inside the padding; less 80 and two gaps of 10, 600 are shared one to two,
    // so "c" gets 400 and starts at 310. The foot is 50 + 4 + 26 = 80 high, as its first line
    // takes its taller cell, so the row starts at 10 + 80 + 20 = 110 and ends at 1600 - 10 - 100 -
    // 20 = 1470.
    EXPECT_EQ(root.child("c").screenBounds(), (Rect{310, 110, 400, 1360}));
    // Two columns share 700 - 4, hence 348 each.
    EXPECT_EQ(root.child("foot/last").screenBounds(), (Rect{10, 10, 348, 26}));
    // A child with edges of its own is out of the column's flow and ignores its padding.
    EXPECT_EQ(root.child("badge").screenBounds(), (Rect{710, 1590, 10, 10}));

    root.show("head", false);
    root.show("a", false);
    // Changes only the drawing order; "b" must still come before "c" in the row.
    root.child("b").setZOrder(5);
    // Hidden children give up their gap as well: 700 - 10 = 690, a third of which is 230, and the
    // height grows by the head's 100 and its gap of 20.
    EXPECT_EQ(root.child("b").screenBounds(), (Rect{10, 110, 230, 1480}));
}

// A least size given as a share of the room keeps the rest for the neighbours, and content above it still wins.
TEST_F(Layout, ALeastSizeMayLeaveTheRestOfTheRoomToTheNeighbours) {
    Widget& root = show(R"({"column": "", "h": "100%", "gap": 10, "children": [
        {"column": "top", "minH": "100%-1010", "children": [{"panel": "content", "h": 100}]},
        {"panel": "rest", "grow": 1, "maxH": 2000}]})");
    // 1600 - 1010 = 590 for the top; the gap of 10 leaves 1000 for the rest.
    EXPECT_EQ(root.child("top").screenBounds(), (Rect{0, 1010, 720, 590}));
    EXPECT_EQ(root.child("rest").screenBounds(), (Rect{0, 0, 720, 1000}));

    root.child<Widget>("top/content").setHeight(700);
    // The content's 700 now exceeds the least size of 590, so the top takes 700 and the rest keeps
    // 1600 - 700 - 10 = 890.
    EXPECT_EQ(root.child("top").screenBounds(), (Rect{0, 900, 720, 700}));
    EXPECT_EQ(root.child("rest").screenBounds(), (Rect{0, 0, 720, 890}));
}

TEST_F(Layout, WhatCodeSetsStaysWhileTheRestFollowsTheContent) {
    Widget& root = show(R"({"column": "", "w": 300, "top": 0, "children": [
        {"label": "text", "wrap": true}, {"panel": "moved", "h": 10}, {"panel": "sized", "h": 10}]})");
    const float before = root.size().height;
    root.child("moved").setPosition(33, 44);
    root.child("sized").setSize({50, 10});
    auto& pinned = root.add<Image>("⭐");
    // A position set by code takes the image out of the column, so the column's height stays as it
    // was.
    pinned.setPosition(5, 5);
    EXPECT_EQ(root.size().height, before);

    root.setText("text", "A text that is long enough to need several lines in so narrow a column");
    EXPECT_GT(root.size().height, 2 * before);
    // The column hangs from its top edge, so it grows downwards.
    EXPECT_EQ(root.screenBounds().top(), 1600);
    EXPECT_EQ(root.child("moved").position(), (Vec2{33, 44}));
    EXPECT_EQ(pinned.position(), (Vec2{5, 5}));
    // A size set by code leaves the panel in the flow, centred: (300 - 50) / 2 = 125.
    EXPECT_EQ(root.child("sized").bounds(), (Rect{125, 0, 50, 10}));
}

// A line of text that keeps its measure leaves its parent's arrangement alone; one that changes it moves the rest.
TEST_F(Layout, ALineOfTextMovesItsNeighboursOnlyWhenItsMeasureChanges) {
    Widget& root =
        show(R"({"row": "", "left": 0, "children": [{"label": "time", "text": "10"}, {"panel": "next", "w": 10}]})");
    auto& time = root.child<Label>("time");
    const float start = root.child("next").position().x;
    time.setText("01");
    // "01" has the same figures as "10" and so the same width, and the neighbour must not move by
    // even a fraction.
    EXPECT_EQ(root.child("next").position().x, start);
    EXPECT_EQ(time.size().width, measureText({.runs = {{"01"}}}).width);

    time.setText("1d 10:00:00");
    const float wider = measureText({.runs = {{"1d 10:00:00"}}}).width - measureText({.runs = {{"10"}}}).width;
    // Makes sure that the two texts differ enough for the checks below to mean something.
    EXPECT_GT(wider, 50);
    EXPECT_FLOAT_EQ(root.child("next").position().x, start + wider);
    EXPECT_FLOAT_EQ(root.size().width, time.size().width + 10);
}

TEST_F(Layout, ATextShrinksToItsBoxThenSpillsUnlessItIsCut) {
    Widget& root = show(R"({"column": "", "w": 150, "children": [{"label": "shrunk"}, {"label": "cut", "lines": 2}]})");
    auto& label = root.child<Label>("shrunk");
    label.setText("A little too long a text");
    // A label outside the column shows the text's natural width, which proves that the one in the
    // 150 wide column had to shrink.
    EXPECT_GT(makeNode<Label>(label.text())->size().width, 200);
    EXPECT_LE(label.textSize().width, 151);
    EXPECT_FALSE(label.spills());
    label.setText("Far, far too long a text for any size of type");
    // Shrinking has a limit; past it the text keeps its size and runs over its box.
    EXPECT_TRUE(label.spills());

    auto& cut = root.child<Label>("cut");
    cut.setText(label.text() + "\nand a second paragraph");
    // Two lines of the default style, 30 each. The second paragraph is cut with the rest, and a
    // cut text doesn't count as spilling.
    EXPECT_EQ(cut.size().height, 60);
    EXPECT_FALSE(cut.spills());
}

TEST_F(Layout, EveryScriptMeasuresOneLineAndMarkupAndBrokenBytesAreJustText) {
    // "<b></b>" would have no width if it were read as markup. The last text ends inside a
    // character of three bytes and must still measure as one line.
    for (const char* text : {"Hello", "你好", "안녕", "Привет", "مرحبا", "🌾", "<b></b>", "cut \xE4\xBD"}) {
        const Size size = measureText({.runs = {{text}}});
        EXPECT_GT(size.width, 20) << text;
        EXPECT_EQ(size.height, 30) << text;
    }
}

// A plain text measures as it would with each figure a zero, which spares measuring a countdown each second. That
// holds while the font's figures are as wide as a zero beside any other ASCII character, which the caret shows.
TEST(Figures, MeasureAsZerosBesideAnyPlainCharacter) {
    const auto endOf = [](const std::string& text, const TextStyle& style) {
        // The caret behind the last byte gives the text's whole advance, with any kerning between
        // its two characters.
        return caretAt({.runs = {{text}}, .style = style}, text.size()).x;
    };
    // The no-break space is outside ASCII, so the loop below would miss it.
    std::vector<std::string> plain{"\u00a0"};
    for (char other = ' '; other <= '~'; ++other) plain.emplace_back(1, other);
    for (const TextStyle& style : {TextStyle{.size = 17}, TextStyle{.size = 24, .bold = true}}) {
        for (const std::string& other : plain) {
            for (const char figure : std::string_view("123456789")) {
                EXPECT_EQ(endOf(other + figure, style), endOf(other + '0', style)) << other << figure;
                // Kerning depends on the order of a pair, so the figure is tried on either side.
                EXPECT_EQ(endOf(figure + other, style), endOf('0' + other, style)) << figure << other;
            }
        }
    }
    EXPECT_EQ(measureText({.runs = {{"2d 11:59:58"}}}), measureText({.runs = {{"0d 00:00:00"}}}));
}

// Each test runs in a process of its own, so here the fonts are loaded ahead before any text is measured.
// A run kept whole moves to the next line entire, at any width, where it would otherwise break after "X:" or ",".
TEST(Wrapping, NeverBreaksInsideARunKeptWhole) {
    const std::string before = "Share: Attack Kestrel's battle report ", place = "(X:212,Y:212)";
    for (float width = 200; width <= 480; width += 8) {
        const TextBlock block{.runs = {{before}, {place, std::nullopt, false, true}}, .wrapWidth = width};
        // Compares the line of the run's first character with that of its last; equal heights mean
        // that no break fell between them.
        EXPECT_EQ(caretAt(block, before.size()).y, caretAt(block, before.size() + place.size() - 1).y)
            << "at width " << width;
    }
}

// Chinese breaks between any two characters: at no width does a paragraph leave its last one alone on a line,
// with or without the full stop after it.
TEST(Wrapping, NeverLeavesOneCharacterAloneOnTheLastLine) {
    const std::string last = "位。";
    for (const std::string& paragraph :
         {std::string("点击这里，把新的建筑放到城里的空地上，然后选好它的位。"),
          std::string("第一行。\n建造完成后，兵营会训练更多的士兵守卫城墙和空地上的位。")}) {
        int wrapped = 0;
        for (float width = 120; width <= 600; width += 4) {
            const TextBlock block{.runs = {{paragraph}}, .style = {.size = 24}, .wrapWidth = width};
            // Offsets are in bytes, and `last` holds the final character with its full stop, so
            // this is where the character that must not stand alone begins.
            const std::size_t lone = paragraph.size() - last.size();
            const std::size_t before = paragraph.rfind("的", lone - 1);
            // Only the first paragraph can be skipped here: the second has a line break of its
            // own, so its start and its end are never on the same line.
            if (caretAt(block, 0).y == caretAt(block, lone).y) continue;  // one line
            ++wrapped;
            EXPECT_EQ(caretAt(block, before).y, caretAt(block, lone).y) << paragraph << " at width " << width;
            // Moving a character down to keep the last one company must not make any line too
            // long.
            EXPECT_LE(measureText(block).width, width) << paragraph << " at width " << width;
        }
        // Guards against a loop that skipped nearly everything: of the 121 widths tried, more than
        // 20 must have wrapped.
        EXPECT_GT(wrapped, 20) << paragraph;
    }
}

TEST(FontsAhead, MeasureAsTheMainThreadsOwnWould) {
    loadFontsAhead({{.size = 44, .bold = true}});
    for (const char* text : {"Hello", "你好"}) {
        // The default style wasn't among those asked for ahead and has to measure all the same.
        const Size size = measureText({.runs = {{text}}});
        EXPECT_GT(size.width, 20) << text;
        EXPECT_EQ(size.height, 30) << text;
        // A size looked up ahead measures as any other.
        const Size large = measureText({.runs = {{text}}, .style = {.size = 44, .bold = true}});
        EXPECT_GT(large.width, 1.9F * size.width) << text;
        EXPECT_EQ(large.height, 60) << text;
    }
}

TEST_F(Layout, LookUpSeesThroughUnnamedWidgetsOnly) {
    // `title` and `close` belong to the component: the first fills its "title" label, the second
    // gives the name by which its close button is found.
    Widget& root = show(R"({"kit/dialog": "", "title": "Hello", "close": "shut", "children": [
        {"row": "", "children": [{"button": "sure", "tag": 7, "text": "OK"}]},
        {"row": "named", "children": [{"label": "inner"}]}]})");
    EXPECT_EQ(root.child<Label>("title").text(), "Hello");
    EXPECT_TRUE(root.findChild<Button>("shut"));
    // The tag and the name lead to the same button, although an unnamed row lies between it and
    // the root.
    EXPECT_EQ(root.findChild(7), &root.child("sure"));
    EXPECT_TRUE(root.findChild("named/inner"));
    // A named widget closes off what is inside it, which can then be reached only by a path
    // through its name.
    EXPECT_FALSE(root.findChild("inner"));
    // The kind of a widget is not a name.
    EXPECT_FALSE(root.findChild("label"));
}

// A component may leave the class of one of its widgets to whoever uses it; left alone, the widget is of its own type.
TEST_F(Layout, AComponentsWidgetTakesTheClassThatItsUserGives) {
    struct Marked : Label {};
    // Has to be registered before a layout that names the class is built.
    registerWidgetClass("MarkedCaption", [] { return makeNode<Marked>(); });
    Widget& root = show(R"({"column": "", "children": [
        {"kit/progress": "plain", "caption": "time"},
        {"kit/progress": "marked", "caption": "time", "captionClass": "MarkedCaption"}]})");
    const Label& plain = root.child<Label>("plain/time");
    // `typeid` asks for exactly a Label, which a cast would not: a Marked is a Label too.
    EXPECT_EQ(typeid(plain), typeid(Label));
    EXPECT_NE(dynamic_cast<const Marked*>(&root.child<Label>("marked/time")), nullptr);
}

TEST_F(Layout, TranslatesAgainOnlyTheTextsThatCodeHasNotReplaced) {
    std::string language = "en";
    const auto translator = useTranslator([&](const std::string& source) { return language + ":" + source; });
    Widget& root = show(R"({"row": "", "children": [{"button": "a", "text": "one"}, {"label": "b", "text": "two"}]})");
    EXPECT_EQ(root.child<Widget>("a").text(), "en:one");
    // The same text that the translator gave. Setting it still counts as replacing it, so "b"
    // stays English below while "a" turns French.
    root.setText("b", "en:two");
    language = "fr";
    root.retranslate();
    EXPECT_EQ(root.child<Widget>("a").text(), "fr:one");
    EXPECT_EQ(root.child<Widget>("b").text(), "en:two");
}

// A title is translated as a title, also when the language changes, and a screen's title bar holds one.
TEST_F(Layout, ALabelMarkedAsATitleTranslatesAsOne) {
    std::string language = "en";
    const auto translator = useTranslator([&](const std::string& source) { return language + ":" + source; });
    // A different prefix for titles, so that each text shows which of the two translators it went
    // through.
    const auto titles = useTitleTranslator([&](const std::string& source) { return language + " title:" + source; });
    Widget& root = show(R"({"row": "", "children": [{"label": "a", "text": "one", "titleCase": true},
        {"label": "b", "text": "two"}, {"kit/screen": "c", "title": "three"}]})");
    // Only `titleCase` sends a plain label to the title translator; the screen's title goes there
    // without the key.
    EXPECT_EQ(root.child<Widget>("a").text(), "en title:one");
    EXPECT_EQ(root.child<Widget>("b").text(), "en:two");
    EXPECT_EQ(root.child<Widget>("c/title").text(), "en title:three");
    language = "fr";
    root.retranslate();
    EXPECT_EQ(root.child<Widget>("a").text(), "fr title:one");
    EXPECT_EQ(root.child<Widget>("b").text(), "fr:two");
}

TEST_F(Layout, OneFileAnswersToEachOfItsNamesAndLoadsIntoAWidget) {
    // The bare name, the name with its folder and the path with either ending all lead to one
    // layout.
    for (const char* name : {"loading", "loading/loading", "images/ui/loading.json", "images/ui/loading.ExportJson"}) {
        EXPECT_TRUE(hasLayout(name)) << name;
    }
    EXPECT_FALSE(hasLayout("images/ui/dialog.json"));
    EXPECT_THROW(loadLayout("nothing"), Error);

    auto& screen = scene().add<Widget>();
    // The widget exists already and takes on the layout's content and size, here the whole stage.
    loadLayoutInto(screen, "kit/screen");
    EXPECT_EQ(screen.screenBounds(), (Rect{0, 0, 720, 1600}));
    EXPECT_EQ(screen.child("close").screenBounds().top(), 1600);
}

TEST_F(Layout, AMistakeNamesItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"label": "it", "colour": "gold"})", "> it: a label has no key \"colour\""},
        {R"({"label": "it", "color": "golden"})", "> it: \"color\" must be a colour"},
        {R"({"label": "it", "w": "12px"})", "> it: \"w\" must be a length"},
        {R"({"label": "it", "style": "huge"})", "> it: there is no style \"huge\""},
        {R"({"kit/none": "it"})", "> it: there is no component"},
        {R"({"lable": "it"})", "exactly one"},
    };
    for (const auto& [widget, message] : cases) {
        // The faulty widget is nested in "top", because a message has to give the way to the
        // mistake: the panel's name, then "> it" where the widget has a name to show.
        const auto json = fmt::format(R"({{"panel": "top", "children": [{}]}})", widget);
        EXPECT_THAT([&] { buildLayout(json); }, ThrowsMessage<Error>(AllOf(HasSubstr("top"), HasSubstr(message))));
    }
    // A syntax error is found before there are any widgets to name, so the line is told instead.
    EXPECT_THAT([] { buildLayout("{\n\"panel\": }"); }, ThrowsMessage<Error>(HasSubstr("line 2")));
}

TEST(RecentCache, ForgetsWhatWentUnusedLongest) {
    RecentCache<int> cache(10);
    cache.add("a", 1, 4);
    cache.add("b", 2, 4);
    // Looking "a" up makes it the more recently used. The third entry would bring the total to 12
    // of 10, so "b" goes, and 8 remain.
    cache.find("a");
    cache.add("c", 3, 4);
    EXPECT_TRUE(cache.find("a"));
    EXPECT_FALSE(cache.find("b"));
}

}  // namespace
}  // namespace qelt

/*
 * Taps, drags and types into a column of widgets built from a layout, and checks what they report
 * and in which order. The fixture gathers the director's events and the touch phases in one log,
 * so that a single comparison covers the order between them, and takeLog() empties it for the next
 * step. Widgets are found by their names in the layout. Whether a disabled button can be read is
 * judged from the pixels of a screenshot.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/layout.h"
#include "engine/ui/progress.h"
#include "tests/support/stage.h"

namespace qelt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Widgets : public testing::Test, public test::Stage {
protected:
    Widgets() {
        scene().addChild(root);
        for (const std::string_view event : {kTouchBeganEvent, kTouchEndedEvent, kButtonSoundEvent, kNextInputEvent}) {
            _scope.add(director().events().listen(
                event, [this, event](const std::string& data) { log.push_back(fmt::format("{} {}", event, data)); }));
        }
    }

    void logTouches(Widget& widget) {
        widget.onTouch([this](Widget&, TouchPhase phase) {
            // Indexed by the phase's number, so the names must stay in the enum's order; the empty
            // one holds the place of Moved.
            if (phase != TouchPhase::Moved) log.push_back(std::array{"began", "", "ended", "cancelled"}[int(phase)]);
        });
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }
    Vec2 middleOf(std::string_view path) const { return root->child(path).screenBounds().centre(); }
    void type(const std::string& text) { director().handle(input::Text{text}); }
    void key(Key pressed) { director().handle(input::KeyPress{pressed}); }

    std::vector<std::string> log;
    // The panel of 900 makes the list longer than its height of 200, so that it has something to
    // scroll.
    Ref<Widget> root = buildLayout(R"({"column": "", "gap": 20, "children": [
        {"button": "go", "text": "Go"}, {"check": "check"}, {"edit": "edit", "tag": 9},
        {"list": "list", "h": 200, "children": [
            {"slider": "slider"}, {"button": "inner"}, {"panel": "", "h": 900}]},
        {"row": "item", "template": true, "children": [{"button": "buy"}]}]})");

private:
    // Declared last and so destroyed first: the listeners it holds write to log.
    Scope _scope;
};

TEST_F(Widgets, AButtonRaisesItsEventsBeforeItsHandlerAndIsCancelledBySlidingOff) {
    logTouches(root->child<Button>("go"));
    root->onTap("go", [&] { log.push_back("tap"); });
    tap(root->child("go"));
    EXPECT_THAT(takeLog(), ElementsAre("fbegan go", "began", "checkend go", "sound go", "ended", "tap"));
    // A finger that slides off leaves a cancel alone, without the end event, the sound or the tap.
    drag(middleOf("go"), {5, 5});
    EXPECT_THAT(takeLog(), ElementsAre("fbegan go", "began", "cancelled"));
}

TEST_F(Widgets, OnlyTouchableAndEnabledDecideWhetherItIsTapped) {
    auto& go = root->child<Button>("go");
    int taps = 0;
    go.onTap([&] { ++taps; });
    go.setBright(false);
    go.setGrey(true);
    tap(go);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(go.child("label").look(), Look::Grey);

    go.setTouchable(false);
    tap(go);
    // Touchable again, so that only the disabled parent can stop the next tap. In the last case
    // the button is switched off between press and release, which must stop it too.
    go.setTouchable(true);
    root->setEnabled(false);
    tap(go);
    root->setEnabled(true);
    press(middleOf("go"));
    go.setTouchable(false);
    release(middleOf("go"));
    EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, ACloneKeepsItsHandlersAndMayRemoveItselfInThem) {
    root->child<Button>("item/buy").onTap([&](Widget& sender) {
        // The row leaves the tree while its button's handler runs, and the handler is then
        // replaced, yet sender is read afterwards, so the button must outlive the call. Assigning
        // log drops the touch events before it. Tag 5 is set on the clone alone, which shows that
        // the sender is not the template's button.
        sender.parent()->removeFromParent();
        sender.onTap(std::function<void()>());
        log = {std::to_string(sender.tag())};
    });
    const Handle<Widget> row = root->addClone(root->child<Widget>("item"));
    row->child("buy").setTag(5);
    tap(row->child("buy"));
    EXPECT_THAT(log, ElementsAre("5"));
    EXPECT_FALSE(row);
}

TEST_F(Widgets, ACheckBoxTurnsOverAfterItsHandler) {
    auto& check = root->child<CheckBox>("check");
    check.setChecked(true);
    // The handler unchecks the box and the turn then checks it: true, false, true. Turned over
    // before its handler, it would end unchecked.
    check.onTap([&] { check.setChecked(false); });
    std::optional<bool> told;
    check.onToggle([&](CheckBox&, bool checked) { told = checked; });
    tap(check);
    EXPECT_TRUE(check.isChecked());
    EXPECT_EQ(told, true);
}

// A page's dot shows by its skin which page is up; a tick on it would read as "done".
TEST_F(Widgets, ACheckThatDoesNotTickDrawsItsCheckedSkinAlone) {
    // With the other widgets gone, the two counts differ only by what the box itself draws.
    root->removeFromParent();
    const auto quadsOf = [this](std::string_view layout) {
        const Ref<Widget> shown = buildLayout(layout);
        dynamic_cast<CheckBox&>(*shown).setChecked(true);
        scene().addChild(shown);
        const std::size_t quads = director().buildDrawList().quads().size();
        shown->removeFromParent();
        return quads;
    };
    const std::size_t ticked = quadsOf(R"({"check": "dot", "size": 24})");
    EXPECT_EQ(quadsOf(R"({"check": "dot", "size": 24, "tick": false})"), ticked - 1);
}

TEST_F(Widgets, InAListASliderKeepsItsDragAndAButtonLosesIt) {
    auto& slider = root->child<Slider>("list/slider");
    std::optional<double> told;
    slider.onChange([&](Slider&, double percent) { told = percent; });
    slider.setPercent(12.5);
    EXPECT_FALSE(told);

    const Vec2 start = middleOf("list/slider");
    // The 500 upwards would scroll the list if the slider let go of the finger; the 400 to the
    // right runs it to its end.
    drag(start, start + Vec2{400, 500});
    EXPECT_EQ(told, 100);
    EXPECT_EQ(middleOf("list/slider"), start);

    logTouches(root->child<Button>("list/inner"));
    // Drops what the slider's drag logged.
    takeLog();
    drag(middleOf("list/inner"), middleOf("list/inner") + Vec2{0, 25});
    EXPECT_THAT(takeLog(), ElementsAre("fbegan inner", "began", "cancelled"));
}

TEST_F(Widgets, AnEditBoxCountsCharactersAndFiltersWhatIsPasted) {
    auto& edit = root->child<EditBox>("edit");
    edit.setMaxLength(4);
    tap(edit);
    director().handle(input::Composition{"ni"});
    EXPECT_EQ(edit.text(), "");
    // The limit counts characters, not bytes, so four fit. Two steps left put the caret before the
    // a, and Backspace takes 好. The paste then has room for one character, the line break, which
    // goes in as a space.
    type("你好a🌾世界");
    EXPECT_EQ(edit.text(), "你好a🌾");
    key(Key::Left);
    key(Key::Left);
    key(Key::Backspace);
    director().window().setClipboard("\nxyz");
    key(Key::Paste);
    EXPECT_EQ(edit.text(), "你 a🌾");
    director().screenshot();

    edit.setNumeric(true);
    key(Key::SelectAll);
    // Nothing of "x" passes the filter, so the selected text stays. Of "-1.5" the digits pass and
    // replace it.
    type("x");
    EXPECT_EQ(edit.text(), "你 a🌾");
    type("-1.5");
    EXPECT_EQ(edit.text(), "15");
}

// A name travels in 15 bytes: a character that would be cut in two is refused whole.
TEST_F(Widgets, AnEditBoxWithAByteLimitTakesOnlyWholeCharactersThatFit) {
    auto& edit = root->child<EditBox>("edit");
    edit.setMaxLength(15);
    edit.setMaxBytes(15);
    tap(edit);
    // Four characters of 3 bytes and three of 1 make 15. After the Backspaces 12 are left: the
    // emoji's 4 would make 16 and are refused, while another 城 makes 15 and leaves no room for x.
    type("王者之城abc");
    EXPECT_EQ(edit.text(), "王者之城abc");
    type("d");
    EXPECT_EQ(edit.text(), "王者之城abc");
    for (int i = 0; i < 3; ++i) key(Key::Backspace);
    type("🌾");
    EXPECT_EQ(edit.text(), "王者之城");
    type("城x");
    EXPECT_EQ(edit.text(), "王者之城城");
}

TEST_F(Widgets, EditingEndsByReturnByATouchElsewhereAndByLeaving) {
    auto& edit = root->child<EditBox>("edit");
    edit.onEdit([&](EditBox&, EditEvent event) {
        log.push_back(std::array{"began", "changed", "ended", "return"}[int(event)]);
    });
    edit.setText("quiet");
    EXPECT_THAT(log, IsEmpty());

    edit.setMultiLine(true);
    edit.beginEditing();
    key(Key::Return);
    EXPECT_EQ(edit.text(), "quiet\n");
    // With this type set, Return ends the editing instead of adding a line, even in a box of many
    // lines, and the event for the next input carries the box's tag, 9.
    edit.setReturnType(3000 + kReturnNext);
    key(Key::Return);
    EXPECT_THAT(takeLog(), ElementsAre("began", "changed", "ended", "return", "nextInput 9"));

    edit.beginEditing();
    // Editing must be over before the touched widget hears of the touch.
    root->child<Widget>("list/inner").onTouch([&](Widget&, TouchPhase) { EXPECT_FALSE(edit.isEditing()); });
    tap(root->child("list/inner"));

    edit.beginEditing();
    root->setVisible(false);
    // Hiding an ancestor may take these steps to end the focus, while removal, below, must end it
    // at once.
    step(2);
    EXPECT_FALSE(director().hasTextFocus());

    edit.beginEditing();
    root->removeFromParent();
    EXPECT_FALSE(director().hasTextFocus());
}

// The contrast of two colours as the eye sees them, from 1 (the same) to 21 (black on white).
float contrast(Color a, Color b) {
    const auto luminance = [](Color c) {
        // Takes a channel from sRGB back to linear light, as the luminance weights apply to light
        // and not to stored values. The 0.05 added further down keeps black from dividing by zero:
        // white on black is 1.05 / 0.05 = 21.
        const auto linear = [](std::uint8_t v) {
            const double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    return float((std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05));
}

// A button that can't be used stays readable, whether it is dimmed or greyed, and with the grey caption that some
// screens give it: its caption stands out from its face at least as much as large type needs.
TEST(Buttons, ADisabledOneKeepsItsCaptionReadable) {
    test::Stage stage(720, 1280);
    const Ref<Widget> buttons = buildLayout(R"({"column": "", "gap": 20, "children": [
        {"button": "dimmed", "text": "Upgrade", "skin": "green", "size": [260, 84]},
        {"button": "greyed", "text": "Upgrade", "skin": "green", "size": [260, 84]},
        {"button": "greyCaption", "text": "Upgrade", "skin": "green", "size": [260, 84]},
        {"button": "dimmedGreyCaption", "text": "Upgrade", "size": [260, 84]}]})");
    stage.scene().addChild(buttons);
    buttons->child<Widget>("dimmed").setActive(false);
    buttons->child<Widget>("greyed").setGrey(true);
    buttons->child<Widget>("greyCaption").setGrey(true);
    buttons->child<Widget>("dimmedGreyCaption").setActive(false);
    for (const char* grey : {"greyCaption", "dimmedGreyCaption"})
        buttons->child(grey).child("label").setColor({116, 123, 125});
    const Bitmap shot = director().screenshot();
    // The shot may have more or fewer pixels than the stage's 720 units, so the boxes are scaled
    // to it.
    const float scale = float(shot.width) / 720;

    for (const char* name : {"dimmed", "greyed", "greyCaption", "dimmedGreyCaption"}) {
        const Rect box = buttons->child(name).screenBounds();
        std::vector<Color> pixels;
        for (int y = int((box.y + 8) * scale); y < int((box.top() - 8) * scale); ++y) {
            for (int x = int((box.x + 8) * scale); x < int((box.right() - 8) * scale); ++x) {
                // The shot's rows run down from the top, while y runs up.
                pixels.push_back(
                    shot.pixels[std::size_t(shot.height - 1 - y) * std::size_t(shot.width) + std::size_t(x)]);
            }
        }
        ASSERT_FALSE(pixels.empty()) << name;
        const auto brightness = [](Color c) { return c.r * 77 + c.g * 150 + c.b * 29; };
        std::ranges::sort(pixels, {}, brightness);
        // The median stands for the face, as long as the face fills over half of the box, and the
        // brightest pixel for the caption, as long as captions are lighter than faces. A skin or a
        // colour that breaks either makes this measure the wrong pair.
        const Color face = pixels[pixels.size() / 2], caption = pixels.back();
        EXPECT_GE(contrast(face, caption), 3.5F) << name;
    }
}

}  // namespace
}  // namespace qelt

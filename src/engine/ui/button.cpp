/*
 * Builds pressable buttons, and check boxes and tabs on top of them. A button is a centred row
 * whose caption label is made when first asked for and whose icon is an added child. Configuring
 * sets default skins before the properties are passed on, measuring gives a skinned button a least
 * size, and drawing picks the skin from the state and shrinks a pressed button. CheckBox builds on
 * these steps and adds a checked state.
 */
#include "engine/ui/button.h"

#include "engine/scene/director.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_properties.h"

namespace qelt {
namespace {

constexpr float kButtonHeight = 72;
constexpr float kWidthPerHeight = 2.25F;
constexpr float kFontSize = 25;
constexpr float kIconPerFontSize = 1.35F;
constexpr float kPressedScale = 0.95F;
constexpr float kBoxSide = 44;
constexpr float kTabHeight = 66;
constexpr std::string_view kTick = "✔\uFE0E";  // as a glyph, not as an emoji

}  // namespace

Button::Button() {
    setAnchor(kAnchorCentre);
    setTouchable(true);
    setFlow({.direction = Direction::Row, .gap = 8, .padding = {12, 0, 12, 0}, .justify = Align::Centre});
}

Button::Button(std::string_view text, std::string_view skin) : Button() {
    setSkin(skin);
    setText(text);
}

Label& Button::label() {
    if (auto* existing = findChild<Label>("label")) return *existing;
    auto& made = add<Label>("", kFontSize);
    made.setName("label");
    made.setBold();
    made.setAlign(TextAlign::Centre);
    return made;
}

void Button::applyText(std::string_view text) {
    label().setText(text);
}

void Button::configure(const LayoutProperties& properties) {
    if (!properties.has("picture") && skin() == Skin{}) setSkin("blue");
    setPictureFit(PictureFit::Contain);
    Widget::configure(properties);
    const float fontSize = properties.number("font").value_or(kFontSize);
    if (const auto icon = properties.string("icon")) {
        // Added before label() first makes the caption: a row keeps its children in order of
        // arrival, so the icon stands ahead of the text.
        auto& image = add<Image>(*icon);
        image.setName("icon");
        image.setSize(Size{fontSize, fontSize} * kIconPerFontSize);
    }
    if (const auto text = properties.string("text")) {
        label().setFontSize(fontSize);
        label().setSourceText(*text);
    }
}

Size Button::naturalSize(std::optional<float> width) {
    const Size content = Widget::naturalSize(width);
    if (pictureSize().width > 0 || skin() == Skin{}) return content;
    const auto& given = placement().down.size;
    // Only a height in fixed units is known here; a share falls back on 72. The least width
    // follows the height: 72 gives 162, and a set height of 40 gives 90.
    const float height = given && given->share == 0 ? given->units : kButtonHeight;
    return {std::max(content.width, height * kWidthPerHeight), std::max(content.height, height)};
}

// A dimmed or greyed button is drawn on the disabled skin, darker than what it stands on, so that its caption, muted
// or in a grey of its own, stays readable on it.
const Skin& Button::shownSkin() const {
    if ((isBright() && !isGrey()) || skin() == Skin{}) return skin();
    // The reference returned points at this one member, which the next call may write anew.
    _dimmed = themeSkin("disabled");
    _dimmed.radius = skin().radius;
    return _dimmed;
}

void Button::touched(TouchPhase phase) {
    if (phase == TouchPhase::Ended) director().events().emit(kButtonSoundEvent, name());
    Widget::touched(phase);
}

// Only the drawing sinks: the scale and the touchable area stay the caller's.
void Button::drawTree(DrawList& list, const Pen& inherited) {
    if (!isPressed()) return Widget::drawTree(list, inherited);
    const Vec2 centre = bounds().centre();
    Pen sunk = inherited;
    // Scaling alone would pull the button towards the origin; the shift keeps its centre still, as
    // 100 goes to 100 * 0.95 + 5.
    sunk.transform = inherited.transform * Transform::of(centre * (1 - kPressedScale), {kPressedScale, kPressedScale});
    Widget::drawTree(list, sunk);
}

CheckBox::CheckBox() : _checkedSkin(themeSkin("green")) {
    setSkin("well");
}

void CheckBox::configure(const LayoutProperties& properties) {
    if (properties.type() == "tab" || properties.has("text")) {
        setSkin("off");
        _checkedSkin = themeSkin("blue");
        _ticks = false;
    }
    Button::configure(properties);
    // Comes after Button::configure, which sets the caption to 25 when no font is given; here it
    // becomes 23.
    if (!_ticks && properties.has("text") && !properties.has("font")) label().setFontSize(kFontSize - 2);
    _checkedSkin = properties.skin("checkedSkin").value_or(_checkedSkin);
    _checked = properties.flag("checked").value_or(false);
    _marked = properties.flag("tick").value_or(_ticks);
}

Size CheckBox::naturalSize(std::optional<float> width) {
    if (_ticks) return {kBoxSide, kBoxSide};
    return {Button::naturalSize(width).width, kTabHeight};
}

const Skin& CheckBox::shownSkin() const {
    return _checked && isBright() ? _checkedSkin : Button::shownSkin();
}

void CheckBox::touched(TouchPhase phase) {
    Button::touched(phase);
    if (phase != TouchPhase::Ended || !_toggles) return;
    _checked = !_checked;
    // The state changes first, and the handler runs from a copy, so it may replace _toggled while
    // it runs.
    if (const auto handler = _toggled) handler(*this, _checked);
}

void CheckBox::draw(DrawList& list) {
    Button::draw(list);
    if (!_checked || !_marked) return;
    const float side = size().height;
    // The tick's square is as high as the box: in one 100 wide and 66 high it begins 17 from the
    // left.
    list.picture(emojiFrame(kTick, side, director().pixelsPerUnit()), {(size().width - side) / 2, 0, side, side});
}

}  // namespace qelt

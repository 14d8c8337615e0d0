/*
 * Handles a widget's touches, draws its skin and picture, and tells the Arranger when its layout
 * may have changed. Setters record the new state first and then call `Arranger::update`, with
 * `Placement` for sizes and places and `Content` for what the widget holds. A touch starts in
 * `touchBegan`, is followed while it moves, and ends as either `Ended` or `Cancelled`; all phases
 * reach the handlers through `touched`.
 */
#include "engine/ui/widget.h"

#include "engine/gfx/pictures.h"
#include "engine/scene/director.h"
#include "engine/text/text.h"
#include "engine/ui/arranger.h"

namespace qelt {
namespace {

constexpr float kEmojiSide = 48;
constexpr Color kDimmed = Color::hex(0x808080);

// Picture files have ASCII names.
bool isEmoji(std::string_view picture) {
    // In UTF-8 a character outside ASCII starts with a byte of 0x80 or more, so the first byte
    // decides.
    return !picture.empty() && (picture.front() & 0x80) != 0;
}

Rect contained(Size picture, Size box) {
    // The tighter side sets the scale: 100 by 50 in a box of 60 by 60 becomes 60 by 30, placed 15
    // up. The picture's sides must not be zero.
    const Size size = picture * std::min(box.width / picture.width, box.height / picture.height);
    return {(box.width - size.width) / 2, (box.height - size.height) / 2, size.width, size.height};
}

void forTree(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (const Ref<Node>& child : node.children()) forTree(*child, visit);
}

bool enabledWithAncestors(const Node* node) {
    for (; node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && !widget->isEnabled()) return false;
    }
    return true;
}

}  // namespace

void Widget::onTap(std::function<void()> handler) {
    // Wrapped in the lambda below, an empty handler would no longer count as empty, and a tap
    // would call it.
    if (!handler) return onTap(std::function<void(Widget&)>());
    onTap([handler = std::move(handler)](Widget&) { handler(); });
}

void Widget::onTap(std::function<void(Widget&)> handler) {
    _tapHandler = std::move(handler);
    // This holds for an empty handler too: the widget then still takes touches but does nothing on
    // a tap.
    _touchable = true;
}

void Widget::onTouch(TouchHandler handler) {
    _touchHandler = std::move(handler);
    _touchable = true;
}

void Widget::setGrey(bool grey) {
    forTree(*this, [grey](Node& node) { node.setLook(grey ? Look::Grey : Look::Normal); });
}

void Widget::setActive(bool active) {
    _touchable = active;
    _bright = active;
}

void Widget::setPicture(std::string_view picture) {
    _frame = picture.empty() || isEmoji(picture) ? Frame() : pictures().get(picture);
    _pictureName = picture;
    // No side matches 0, so the next draw makes an emoji's frame at the size it then has.
    _emojiSide = 0;
    contentChanged();
}

void Widget::setFrame(Frame frame) {
    _frame = std::move(frame);
    _pictureName.clear();
    contentChanged();
}

Size Widget::pictureSize() const {
    // An emoji has no frame before it is first drawn, so the layout reckons with a fixed side.
    return isEmoji(_pictureName) ? Size{kEmojiSide, kEmojiSide} : _frame.size();
}

std::string Widget::text() const {
    const auto* label = findChild<Widget>("label");
    return label ? label->text() : "";
}

void Widget::applyText(std::string_view text) {
    child<Widget>("label").setText(text);
}

void Widget::retranslate() {
    forTree(*this, [](Node& node) {
        if (auto* widget = dynamic_cast<Widget*>(&node)) widget->applyTranslation();
    });
}

Color Widget::inheritedTextColor() const {
    for (const Node* node = this; node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (!widget) continue;
        const Skin& skin = widget->shownSkin();
        if (skin.text) return *skin.text;
        // A visible skin without a text colour ends the search, so a label on a "card" inside a
        // "green" panel gets `kText`, not the panel's colour.
        if (skin.top.a > 0) break;
    }
    return palette::kText;
}

Ref<Widget> Widget::cloneWidget() const {
    const auto made = std::static_pointer_cast<Widget>(cloneTree());
    if (std::exchange(made->_template, false)) made->setVisible(true);
    return made;
}

void Widget::setSize(Size size) {
    fixSize(size.width, size.height);
}

void Widget::setWidth(float width) {
    fixSize(width, std::nullopt);
}

void Widget::setHeight(float height) {
    fixSize(std::nullopt, height);
}

void Widget::fixSize(std::optional<float> width, std::optional<float> height) {
    bool changed = false;
    const auto fix = [&](Extent& extent, std::optional<float> size, Direction along) {
        // Setting the same fixed size again changes nothing and asks for no new layout.
        if (!size || (extent.size && extent.size->share == 0 && extent.size->units == *size)) return;
        extent.size = Length{*size};
        extent.min = 0;
        extent.minShare = 0;
        extent.max.reset();
        const auto* holder = dynamic_cast<const Widget*>(parent());
        // Growth works along the parent's direction, and would stretch the size just fixed.
        if (holder && holder->_flow.direction == along) _placement.grow = 0;
        changed = true;
    };
    fix(_placement.across, width, Direction::Row);
    fix(_placement.down, height, Direction::Column);
    // Recorded before `Node::setSize`, so that `sizeChanged` finds no difference and doesn't fix
    // the size again.
    _laid.size = {width.value_or(size().width), height.value_or(size().height)};
    Node::setSize(_laid.size);
    if (changed) Arranger::update(*this, Arranger::Change::Placement);
}

void Widget::setPosition(Vec2 position) {
    Node::setPosition(position);
    // Only a widget with no placement, and not yet floating, gets past here. Under a `Manual`
    // parent the mark is taken back at once; under a row or column both parent and widget are
    // measured again.
    if (_laid.placed || std::exchange(_laid.floating, true)) return;
    auto* holder = dynamic_cast<Widget*>(parent());
    if (holder && holder->_flow.direction == Direction::Manual) _laid.floating = false;
    if (!holder || holder->_flow.direction == Direction::Free || !_laid.floating) return;
    holder->contentChanged();
    contentChanged();
}

void Widget::setPlacement(const Placement& placement) {
    _placement = placement;
    _laid.placed = true;
    _laid.position = position();
    Arranger::update(*this, Arranger::Change::Placement);
}

void Widget::setFlow(const Flow& flow) {
    _flow = flow;
    Arranger::update(*this, Arranger::Change::Placement);
}

void Widget::contentChanged() {
    Arranger::update(*this, Arranger::Change::Content);
}

Size Widget::naturalSize(std::optional<float> width) {
    const Size content = Arranger::contentSize(*this, width);
    // A nine-slice stretches to any box, so its picture asks for no room.
    const Size picture = _slice ? Size{} : pictureSize();
    return {std::max(content.width, picture.width), std::max(content.height, picture.height)};
}

bool Widget::fillsWidth(Direction) const {
    return true;
}

bool Widget::fillsHeight(Direction) const {
    return _flow.direction == Direction::Free;
}

void Widget::cloned(const Node& original) {
    Node::cloned(original);
    _building.value = false;
    // The original may be copied in the middle of a layout pass or under a finger, and neither
    // state holds for the clone.
    _laid.busy = false;
    _pressed = false;
    ready();
}

void Widget::sizeChanged() {
    const auto ifMoved = [](float now, float laid) { return now != laid ? std::optional(now) : std::nullopt; };
    // A difference means the size was set past the layout, and only the side that moved is fixed:
    // from 100 by 40 to 120 by 40 fixes the width alone.
    if (size() != _laid.size)
        fixSize(ifMoved(size().width, _laid.size.width), ifMoved(size().height, _laid.size.height));
    Arranger::arrange(*this);
}

void Widget::childrenChanged() {
    if (!_laid.busy) contentChanged();
}

void Widget::draw(DrawList& list) {
    drawSkin(list, shownSkin(), localBounds());
    drawPicture(list);
}

void Widget::drawPicture(DrawList& list) {
    const bool emoji = isEmoji(_pictureName);
    const float side = std::min(size().width, size().height);
    if (side <= 0) return;
    if (emoji && side != _emojiSide) {
        _frame = emojiFrame(_pictureName, side, director().pixelsPerUnit());
        _emojiSide = side;
    }
    if (!_frame) return;
    const Color tint = _bright ? Color{} : kDimmed;
    if (_slice) return list.nineSlice(_frame, localBounds(), *_slice, tint);
    list.picture(_frame, emoji || _fit == PictureFit::Contain ? contained(_frame.size(), size()) : localBounds(), tint);
}

bool Widget::covers(Vec2 screenPoint) const {
    return _touchable && _swallows && containsScreenPoint(screenPoint) && enabledWithAncestors(this);
}

Claim Widget::touchBegan(const Touch& touch) {
    if (!_touchable || !containsScreenPoint(touch.point) || !enabledWithAncestors(this)) return Claim::Decline;
    _touch = touch;
    _pressed = true;
    director().events().emit(kTouchBeganEvent, name());
    touched(TouchPhase::Began);
    return _swallows ? Claim::Swallow : Claim::Take;
}

void Widget::touchMoved(const Touch& touch) {
    _touch = touch;
    // A finger that slides off and back on presses again; one lifted outside ends as `Cancelled`,
    // with no tap.
    _pressed = containsScreenPoint(touch.point);
    touched(TouchPhase::Moved);
}

void Widget::touchEnded(const Touch& touch) {
    // What was switched off or hidden under the finger must not act.
    if (!_pressed || !_touchable || !isShown() || !enabledWithAncestors(this)) return touchCancelled(touch);
    _touch = touch;
    _pressed = false;
    director().events().emit(kTouchEndedEvent, name());
    touched(TouchPhase::Ended);
}

void Widget::touchCancelled(const Touch& touch) {
    _touch = touch;
    _pressed = false;
    touched(TouchPhase::Cancelled);
}

// Handlers run as copies, since one may replace itself.
void Widget::touched(TouchPhase phase) {
    if (const auto handler = _touchHandler) guarded([&] { handler(*this, phase); });
    if (phase != TouchPhase::Ended) return;
    // Read only now, so a tap handler that the touch handler has just replaced already counts.
    if (const auto handler = _tapHandler) guarded([&] { handler(*this); });
}

}  // namespace qelt

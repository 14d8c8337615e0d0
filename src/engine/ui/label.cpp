/*
 * Measures and draws runs of text, shrinking the font where the box is too small. _block holds the
 * style that was asked for; fitted() derives from it the block that is really drawn and caches it
 * in _fitted until the text, style or box changes. draw keeps its texture in the same cache. Text
 * set through setSourceText also remembers its source, so that applyTranslation can produce it
 * anew.
 */
#include "engine/ui/label.h"

#include "engine/scene/director.h"
#include "engine/ui/arranger.h"
#include "engine/ui/label_watch.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_properties.h"
#include "engine/ui/text_drawing.h"

namespace qelt {
namespace {

constexpr float kSmallestShare = 0.6F;
constexpr float kTolerance = 1;

// A line's height includes room above and below its glyphs, which a tight box may take.
bool fitsIn(Size text, Size box, const TextStyle& style) {
    const float leading = style.size * std::max(style.lineHeight - 1, 0.0F);
    return text.width <= box.width + kTolerance && text.height - leading <= box.height + kTolerance;
}

std::function<void(const Label&)>& labelWatcher() {
    static std::function<void(const Label&)> watcher;
    return watcher;
}

}  // namespace

Label::Label(std::string_view text, float fontSize) {
    setAnchor(kAnchorCentre);
    _block.style.size = fontSize;
    _block.runs = {{std::string(text)}};
    textChanged();
    // The constructor does not go through showRuns, so it tells the watcher itself.
    if (labelWatcher() && !text.empty()) labelWatcher()(*this);
}

std::string Label::text() const {
    std::string whole;
    for (const TextRun& run : _block.runs) whole += run.text;
    return whole;
}

void Label::applyText(std::string_view text) {
    showRuns({{std::string(text)}});
}

void Label::showRuns(std::vector<TextRun> runs) {
    // Directly set text must not be replaced at the next translation. setSourceText therefore
    // stores its source only after this has run.
    _source.clear();
    if (runs == _block.runs) return;
    _block.runs = std::move(runs);
    _fitted.reset();
    // Only a wrapped text's measure depends on the width that it is given.
    const bool wrapped = _wrap || _block.maxLines > 0;
    // A line limit counts as wrapping because blockAt applies the width for it as well.
    Arranger::update(*this, wrapped ? Arranger::Change::Content : Arranger::Change::SameAtAnyWidth);
    if (labelWatcher()) labelWatcher()(*this);
}

void Label::setSourceText(std::string_view source) {
    // The copy is needed: applyTranslation passes _source itself, which showRuns clears while the
    // view would still point at it.
    std::string kept(source);
    applyText(_title ? translateTitle(kept) : translate(kept));
    _source = std::move(kept);
}

void Label::applyTranslation() {
    if (!_source.empty()) setSourceText(_source);
}

void Label::setFontSize(float size) {
    _block.style.size = size;
    textChanged();
}

void Label::setBold(bool bold) {
    _block.style.bold = bold;
    textChanged();
}

void Label::setOutline(float width, Color color) {
    _block.style.outline = width;
    _block.style.outlineColor = color;
    // The fitted block has its own copy of the style, so it must be made again, but no content
    // change is reported.
    _fitted.reset();
}

void Label::setAlign(TextAlign align) {
    _block.style.align = align;
    _fitted.reset();
}

void Label::setWrap(bool wrap) {
    _wrap = wrap;
    textChanged();
}

void Label::setWrapWidth(float width) {
    setWrap(true);
    setWidth(width);
}

void Label::setMaxLines(int lines) {
    _block.maxLines = lines;
    textChanged();
}

void Label::textChanged() {
    _fitted.reset();
    contentChanged();
}

void Label::sizeChanged() {
    _fitted.reset();
    Widget::sizeChanged();
}

void Label::configure(const LayoutProperties& properties) {
    Widget::configure(properties);
    TextStyle& style = _block.style;
    style.size = properties.number("font").value_or(style.size);
    style.bold = properties.flag("bold").value_or(style.bold);
    style.outline = properties.number("outline").value_or(style.outline);
    style.outlineColor = properties.color("outlineColor").value_or(style.outlineColor);
    style.lineHeight = properties.number("lineHeight").value_or(style.lineHeight);
    style.align = properties.choice<TextAlign>("align", {"left", "centre", "right"}).value_or(style.align);
    _verticalAlign = properties.choice<Align>("valign", {"top", "centre", "bottom"}).value_or(_verticalAlign);
    _wrap = properties.flag("wrap").value_or(_wrap);
    _block.maxLines = int(properties.number("lines").value_or(0));
    // Must be known before the text is set, as it decides which translation is used.
    _title = properties.flag("titleCase").value_or(_title);
    if (const auto text = properties.string("text")) setSourceText(*text);
    // The style was changed directly, and showRuns returns early for equal runs, so the change is
    // reported here in any case.
    textChanged();
}

TextBlock Label::blockAt(std::optional<float> width) const {
    TextBlock block = _block;
    // Padding can exceed the width: 10 less 12 gives -2, which is raised to 1 so that the text
    // still has a positive width to wrap at.
    if (width && (_wrap || block.maxLines > 0)) block.wrapWidth = std::max(*width, 1.0F);
    return block;
}

// The padding comes off before measuring and goes back on after. With 10 on each side, a width of
// 100 wraps the text at 80.
Size Label::naturalSize(std::optional<float> width) {
    const Insets& padding = flow().padding;
    if (width) *width -= padding.left + padding.right;
    const Size text = measureText(blockAt(width));
    return {text.width + padding.left + padding.right, text.height + padding.top + padding.bottom};
}

bool Label::fillsWidth(Direction parent) const {
    return parent != Direction::Free || _wrap;
}

Rect Label::textBox() const {
    return inside(localBounds(), flow().padding);
}

// Lowers the font size by 1 until the text fits or the smallest size is reached: from 24 the floor
// is ceil(14.4) = 15. With a line limit the floor is the size itself, so nothing shrinks. The
// result may still be too large, which spills reports.
Label::Fitted& Label::fitted() const {
    if (_fitted) return *_fitted;
    const Size box = textBox().size();
    TextBlock block = blockAt(box.width);
    Size size = measureText(block);
    const float smallest = block.maxLines > 0 ? block.style.size : std::ceil(block.style.size * kSmallestShare);
    while (!fitsIn(size, box, block.style) && block.style.size > smallest) {
        block.style.size -= 1;
        size = measureText(block);
    }
    return _fitted.emplace(Fitted{std::move(block), size});
}

Size Label::textSize() const {
    return fitted().size;
}

float Label::drawnFontSize() const {
    return fitted().block.style.size;
}

// Uses the fitted block, so the breaks are those of the drawn size.
std::vector<std::size_t> Label::lineStarts() const {
    return qelt::lineStarts(fitted().block);
}

bool Label::spills() const {
    const Fitted& text = fitted();
    return text.size.width > 0 && _block.maxLines == 0 && !fitsIn(text.size, textBox().size(), text.block.style);
}

void Label::draw(DrawList& list) {
    const Color color = takeTextColor(list, isBright() ? inheritedTextColor() : palette::kMuted);
    Widget::draw(list);
    // Returning before fitted() spares labels out of view the measuring.
    if (!list.visibleArea().intersects(localBounds())) return;
    Fitted& text = fitted();
    if (text.size.width == 0) return;

    const float density = director().pixelsPerUnit();
    // The texture is not owned here and may have gone since the last frame. Density and colour are
    // part of it, so a change in either also asks for a new one.
    if (text.texture.expired() || text.density != density || text.block.style.color != color) {
        text.block.style.color = color;
        text.density = density;
        text.texture = textTexture(text.block, density);
    }
    const Rect box = textBox();
    // Negative when the text is too tall: a box of 20 and a text of 26 give -6, and centring then
    // lets 3 stick out at each end.
    const float spare = box.height - text.size.height;
    const float above = _verticalAlign == Align::Start ? 0 : _verticalAlign == Align::End ? spare : spare / 2;
    const Vec2 topLeft{box.x + alignedOffset(style().align, box.width - text.size.width), box.top() - above};
    drawText(list, text.texture.lock(), density, style(), topLeft);
}

RichText::RichText() {
    setWrap(true);
}

void RichText::append(TextRun run) {
    // Works on a copy because showRuns compares the new runs with the present ones to detect a
    // change.
    std::vector<TextRun> all = runs();
    all.push_back(std::move(run));
    showRuns(std::move(all));
}

Subscription watchLabelTexts(std::function<void(const Label&)> watcher) {
    // The new watcher is installed while the capture is built, and the earlier one returns when
    // the subscription ends. Nested watches must therefore end in reverse order.
    return Subscription([previous = std::exchange(labelWatcher(), std::move(watcher))] { labelWatcher() = previous; });
}

}  // namespace qelt

/*
 * Turns touches, typed text and keys into edits of one UTF-8 string, and draws it with its caret,
 * selection and unfinished composition. beginEditing fills _session with the keyboard focus and a
 * touch listener; endEditing resets the whole session at once. What the player enters goes through
 * replace, which filters it with admit, moves the caret and then raises Changed, whereas applyText
 * skips both the filter and the event. Hit testing and drawing share shownBlock and topLeftOf, so
 * a tap finds the character that is drawn under it.
 */
#include "engine/ui/edit_box.h"

#include "engine/scene/director.h"
#include "engine/text/utf8.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_properties.h"
#include "engine/ui/text_drawing.h"

namespace qelt {
namespace {

constexpr Size kLineSize{240, 56};
constexpr float kMultiLineHeight = 160;
constexpr Insets kTextInsets{12, 8, 12, 8};
constexpr float kCaretWidth = 2;
// One full blink: the caret shows during the first half and is hidden during the second.
constexpr float kBlinkSeconds = 1;
constexpr int kReturnOffsetUnit = 100;
constexpr Color kSelection = Color::hex(0x3d84c6, 140);

}  // namespace

EditBox::EditBox() {
    setAnchor(kAnchorCentre);
    setSkin("well");
    setTouchable(true);
    contentChanged();
}

void EditBox::configure(const LayoutProperties& properties) {
    enum class Role { Done, Next };
    Widget::configure(properties);
    _style.size = properties.number("font").value_or(_style.size);
    _style.align = properties.choice<TextAlign>("align", {"left", "centre", "right"}).value_or(_style.align);
    // Unlike the font and the alignment, which keep their present values when absent, these fall
    // back to off, 0 or empty text.
    _multiLine = properties.flag("multiLine").value_or(false);
    _numeric = properties.flag("numeric").value_or(false);
    _maxLength = int(properties.number("maxLength").value_or(0));
    _maxBytes = int(properties.number("maxBytes").value_or(0));
    if (const auto role = properties.choice<Role>("return", {"done", "next"})) {
        _returnType = role == Role::Next ? kReturnNext : kReturnDone;
    }
    _text = properties.string("text").value_or("");
    _placeholderSource = properties.string("placeholder").value_or("");
    applyTranslation();
}

Size EditBox::naturalSize(std::optional<float>) {
    return {kLineSize.width, _multiLine ? kMultiLineHeight : kLineSize.height};
}

// Forgetting the source keeps a later applyTranslation from overwriting this text with the
// layout's.
void EditBox::setPlaceholder(std::string_view text) {
    _placeholder = text;
    _placeholderSource.clear();
}

void EditBox::applyTranslation() {
    if (!_placeholderSource.empty()) _placeholder = translate(_placeholderSource);
}

// An equal text returns early, so the caret and a composition in progress stay undisturbed. The
// length limits are not applied here.
void EditBox::applyText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _session.composition.clear();
    moveCaret(_text.size());
}

void EditBox::beginEditing() {
    if (_session.active || !isRunning()) return;
    _session.scope.add(director().focusText(*this, screenBounds()));
    // This comes before the touched widget's own handler, which therefore finds the editing finished.
    _session.scope.add(director().events().listen(kTouchBeganEvent, [this](const std::string&) {
        if (!isPressed()) endEditing();
    }));
    // The session is complete before Began is raised, since the handler may query the box or end
    // the editing again.
    _session.active = true;
    moveCaret(_text.size());
    setTicking(true);
    raise(EditEvent::Began);
}

// Several paths lead here, often for the same cause, so a second call does nothing. The members
// are assigned in declaration order: active is already false when scope is replaced, and a
// focusLost arriving at that point would return at once. Ended is raised last, so its handler may
// begin a new session.
void EditBox::endEditing() {
    if (!_session.active) return;
    _session = {};
    setTicking(false);
    raise(EditEvent::Ended);
}

// The handler is copied first, so it may call onEdit to replace itself while it runs.
void EditBox::raise(EditEvent event) {
    if (const auto handler = _handler) guarded([&] { handler(*this, event); });
}

Claim EditBox::touchBegan(const Touch& touch) {
    const Claim claim = Widget::touchBegan(touch);
    if (claim == Claim::Decline) endEditing();
    return claim;
}

void EditBox::touched(TouchPhase phase) {
    Widget::touched(phase);
    if (phase != TouchPhase::Ended) return;
    if (_session.active) {
        const TextBlock shown = shownBlock();
        // Local y grows upwards, while offsets in a text block grow downwards from its top left.
        // With the corner at (12, 40), a tap at (30, 25) gives (18, -15), which is passed on as
        // (18, 15).
        const Vec2 offset = toLocal(touch().point) - topLeftOf(shown);
        // During a composition the shown block holds bytes that _text lacks, so an offset found in
        // it would not fit _text; the caret then stays put.
        if (_session.composition.empty()) moveCaret(offsetAt(shown, {offset.x, -offset.y}));
    } else {
        // The Began handler runs inside this call and may end the editing, hence the second look
        // at active below. The selection is set afterwards because moveCaret clears it.
        beginEditing();
        // A number is as a rule replaced, not amended.
        _session.allSelected = _session.active && _numeric;
    }
}

void EditBox::handleEvent(NodeEvent event) {
    if (event == NodeEvent::Exit) endEditing();
}

// Runs only during a session, since beginEditing and endEditing switch the ticking. Hiding or
// disabling the box is noticed here, at the next tick.
void EditBox::tick(float seconds) {
    _session.blink = std::fmod(_session.blink + seconds, kBlinkSeconds);
    if (!isShown() || !isEnabled()) endEditing();
}

// Returns the part of `typed` that may join `kept`, the text that remains once the replaced range
// is gone. Characters are filtered first and the two limits then cut the end off, so the limits
// count only what would really be inserted.
std::string EditBox::admit(std::string_view typed, std::string_view kept) const {
    std::string admitted;
    for (const char c : typed) {
        // The cast matters where char is signed: bytes of multi-byte characters would be negative
        // there and pass for control characters.
        const bool control = static_cast<unsigned char>(c) < ' ';
        if (_numeric && (c < '0' || c > '9')) continue;
        if (!control) admitted += c;
        // A line break was held back as a control character; a single-line box gets a space in its
        // place. Tabs and carriage returns are dropped, and a numeric box has already skipped the
        // break.
        if (c == '\n') admitted += _multiLine ? '\n' : ' ';
    }
    if (_maxLength > 0) {
        const std::size_t limit = _maxLength, keptLength = utf8::length(kept);
        // The inner minimum stops the unsigned subtraction from wrapping: with a limit of 5 and 8
        // characters kept, 5 - 5 leaves room for 0.
        admitted = std::string(utf8::prefix(admitted, limit - std::min(keptLength, limit)));
    }
    // Advances by whole characters while their end still fits. With a limit of 10 and 8 bytes
    // kept, a two-byte character fits exactly; with 9 kept it does not, and nothing after it is
    // tried.
    if (_maxBytes > 0) {
        const std::size_t room = std::size_t(_maxBytes) - std::min(kept.size(), std::size_t(_maxBytes));
        std::size_t fits = 0;
        while (fits < admitted.size() && utf8::next(admitted, fits) <= room) fits = utf8::next(admitted, fits);
        admitted.resize(fits);
    }
    return admitted;
}

// A full selection overrides the given range, so typing, Backspace and Paste all replace the whole
// text.
void EditBox::replace(std::size_t from, std::size_t to, std::string_view typed) {
    if (_session.allSelected) {
        from = 0;
        to = _text.size();
    }
    std::string changed = _text;
    changed.erase(from, to - from);
    // Measured against the text after the erasure, so the replaced part gives its room back.
    const std::string admitted = admit(typed, changed);
    // Input that was refused entirely changes nothing, not even the selection. An empty `typed` is
    // a plain deletion and goes on.
    if (admitted.empty() && !typed.empty()) return;
    changed.insert(from, admitted);
    // After the swap `changed` holds the old text, which the last line compares, so Backspace at
    // the very start raises no event.
    changed.swap(_text);
    moveCaret(from + admitted.size());
    if (changed != _text) raise(EditEvent::Changed);
}

void EditBox::moveCaret(std::size_t offset) {
    // The clamp matters because erase, insert and substr throw for an offset beyond the end.
    _session.caret = std::min(offset, _text.size());
    _session.allSelected = false;
    _session.blink = 0;
}

// Aims at the caret's centre moved by whole line heights. With a caret 20 high on the first line,
// Down looks at y = 10 + 20 = 30, inside the second line.
void EditBox::moveCaretByLines(int lines) {
    const TextBlock shown = block(_text);
    const Rect caret = caretAt(shown, _session.caret);
    moveCaret(offsetAt(shown, caret.centre() + Vec2{0, float(lines) * caret.height}));
}

void EditBox::textTyped(const std::string& text) {
    _session.composition.clear();
    replace(_session.caret, _session.caret, text);
}

// A composition is only shown; it joins _text, and meets the limits, when textTyped delivers the
// final text.
void EditBox::textComposed(const std::string& text) {
    _session.composition = text;
}

void EditBox::keyPressed(Key key) {
    const std::size_t caret = _session.caret;
    switch (key) {
        case Key::Escape: return endEditing();
        case Key::Return: return pressReturn();
        case Key::Backspace: return replace(utf8::previous(_text, caret), caret, "");
        case Key::Delete: return replace(caret, utf8::next(_text, caret), "");
        case Key::Left: return moveCaret(utf8::previous(_text, caret));
        case Key::Right: return moveCaret(utf8::next(_text, caret));
        case Key::Up: return moveCaretByLines(-1);
        case Key::Down: return moveCaretByLines(1);
        case Key::Home: return moveCaret(0);
        case Key::End: return moveCaret(_text.size());
        case Key::SelectAll: _session.allSelected = true; return;
        // Copy and Cut take the whole text, selected or not, as there are no partial selections.
        case Key::Copy: return director().window().setClipboard(_text);
        case Key::Cut: director().window().setClipboard(_text); return replace(0, _text.size(), "");
        case Key::Paste: return replace(caret, caret, director().window().clipboard());
    }
}

void EditBox::pressReturn() {
    // The remainder drops a phone's offset: 305 % 100 is 5, which is kReturnNext.
    const int role = _returnType % kReturnOffsetUnit;
    if (_multiLine && role == kReturnNewLine) return replace(_session.caret, _session.caret, "\n");
    endEditing();
    raise(EditEvent::Return);
    if (role == kReturnNext) director().events().emit(kNextInputEvent, std::to_string(tag()));
}

Rect EditBox::textArea() const {
    return inside(localBounds(), kTextInsets);
}

TextBlock EditBox::block(std::string text) const {
    return {.runs = {{std::move(text)}}, .style = _style, .wrapWidth = _multiLine ? textArea().width : 0};
}

// The placeholder shows only while the box is empty and not being edited. A composition is put in
// at the caret as a run of its own, so offsets after the caret are larger than in _text by its
// size.
TextBlock EditBox::shownBlock() const {
    if (_text.empty() && !_session.active) {
        TextBlock hint = block(_placeholder);
        hint.runs.front().color = palette::kMuted;
        return hint;
    }
    if (_session.composition.empty()) return block(_text);
    TextBlock composing = block(_text.substr(0, _session.caret));
    composing.runs.push_back({_session.composition, palette::kGold});
    composing.runs.push_back({_text.substr(_session.caret)});
    return composing;
}

// A text too large for the box slides, so that the caret stays in sight.
Vec2 EditBox::topLeftOf(const TextBlock& shown) const {
    const Rect area = textArea();
    const Size text = measureText(shown);
    Vec2 corner{area.x + alignedOffset(_style.align, std::max(area.width - text.width, 0.0F)),
                _multiLine ? area.top() : area.centre().y + text.height / 2};
    // Without a caret to follow, a long text shows its beginning.
    if (!_session.active) return corner;
    const Rect caret = caretAt(shown, _session.caret + _session.composition.size());
    // In a box 240 wide the area ends at 228. With the corner at 12 and the caret at 300, the
    // excess is 84, so the corner moves to -72 and the caret lands on 228.
    corner.x -= std::max(corner.x + caret.x - area.right(), 0.0F);
    // Caret positions count downwards from the text's top, so top() is the caret's lower edge on
    // screen.
    if (_multiLine) corner.y += std::max(caret.top() - area.height, 0.0F);
    return corner;
}

void EditBox::draw(DrawList& list) {
    const Color color = takeTextColor(list, isBright() ? palette::kText : palette::kMuted);
    Widget::draw(list);
    if (_session.active && skin().borderWidth > 0) {
        drawSkin(list, {.radius = skin().radius, .border = palette::kAction, .borderWidth = skin().borderWidth},
                 localBounds());
    }
    TextBlock shown = shownBlock();
    shown.style.color = color;
    const Vec2 corner = topLeftOf(shown);
    const Size text = measureText(shown);

    const Rect clip = list.clip();
    // Half the text's side insets, so that a caret standing at the area's right edge is not cut
    // off.
    const Insets rim{kTextInsets.left / 2, kCaretWidth, kTextInsets.right / 2, kCaretWidth};
    // Overlapping with the clip already in force keeps the text inside any clipping parent; the
    // old clip is put back at the end.
    list.setClip(overlap(clip, list.pen.transform.bounds(inside(localBounds(), rim))));
    if (_session.allSelected) list.fill({corner.x, corner.y - text.height, text.width, text.height}, kSelection);
    const float density = director().pixelsPerUnit();
    if (text.width > 0) drawText(list, textTexture(shown, density), density, _style, corner);
    // moveCaret sets blink to 0, so the caret is visible right after each move.
    if (_session.active && _session.blink < kBlinkSeconds / 2) {
        const Rect caret = caretAt(shown, _session.caret + _session.composition.size());
        list.fill({corner.x + caret.x, corner.y - caret.top(), kCaretWidth, caret.height}, palette::kGold);
    }
    list.setClip(clip);
}

}  // namespace qelt

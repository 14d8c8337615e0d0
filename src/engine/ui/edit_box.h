// A box that the player types into.
#pragma once

#include "engine/platform/input.h"
#include "engine/text/text.h"
#include "engine/ui/widget.h"

namespace qelt {

// The return key ends the editing: `Ended` comes first, then `Return`.
enum class EditEvent { Began, Changed, Ended, Return };

// The return key's roles. A phone may add an offset in the hundreds, which the box keeps and ignores.
inline constexpr int kReturnNewLine = 0;
inline constexpr int kReturnDone = 1;
inline constexpr int kReturnNext = 5;

// A custom event with the box's tag in decimal, raised after `Return` by a box whose key is `kReturnNext`.
inline constexpr std::string_view kNextInputEvent = "nextInput";

// A tap starts the editing; a touch elsewhere, Escape, hiding or leaving the scene ends it.
// `setText` raises no event. `setColor` is the colour of the text.
class EditBox : public Widget, private TextSink {
public:
    EditBox();

    std::string text() const override { return _text; }
    void onEdit(std::function<void(EditBox& sender, EditEvent event)> handler) { _handler = std::move(handler); }

    void setPlaceholder(std::string_view text);
    const std::string& placeholder() const { return _placeholder; }
    float fontSize() const { return _style.size; }
    void setFontSize(float size) { _style.size = size; }
    void setAlign(TextAlign align) { _style.align = align; }
    bool isMultiLine() const { return _multiLine; }
    void setMultiLine(bool multiLine) { _multiLine = multiLine; }
    void setNumeric(bool numeric) { _numeric = numeric; }
    // In characters; 0 for no limit. It holds for what the player enters.
    void setMaxLength(int characters) { _maxLength = characters; }
    // For a text that travels in a field of so many bytes: only whole characters that fit are taken.
    void setMaxBytes(int bytes) { _maxBytes = bytes; }
    int returnType() const { return _returnType; }
    void setReturnType(int type) { _returnType = type; }

    bool isEditing() const { return _session.active; }
    void beginEditing();
    void endEditing();

protected:
    Ref<Node> copy() const override { return makeNode<EditBox>(*this); }
    void configure(const LayoutProperties& properties) override;
    Size naturalSize(std::optional<float> width) override;
    bool fillsHeight(Direction) const override { return false; }
    void applyText(std::string_view text) override;
    void applyTranslation() override;
    void touched(TouchPhase phase) override;
    Claim touchBegan(const Touch& touch) override;
    void handleEvent(NodeEvent event) override;
    void tick(float seconds) override;
    void draw(DrawList& list) override;

private:
    // One spell of editing. A copy of the box starts without.
    struct Session {
        Session() = default;
        Session(const Session&) {}
        Session& operator=(Session&&) = default;

        bool active = false;
        bool allSelected = false;
        std::size_t caret = 0;
        std::string composition;
        float blink = 0;
        Scope scope;
    };

    void textTyped(const std::string& text) override;
    void textComposed(const std::string& text) override;
    void keyPressed(Key key) override;
    void focusLost() override { endEditing(); }

    std::string admit(std::string_view typed, std::string_view kept) const;
    void replace(std::size_t from, std::size_t to, std::string_view typed);
    void moveCaret(std::size_t offset);
    void moveCaretByLines(int lines);
    void pressReturn();
    void raise(EditEvent event);

    Rect textArea() const;
    TextBlock block(std::string text) const;
    TextBlock shownBlock() const;
    Vec2 topLeftOf(const TextBlock& shown) const;

    std::function<void(EditBox&, EditEvent)> _handler;
    std::string _text;
    std::string _placeholder;
    std::string _placeholderSource;
    TextStyle _style;
    int _maxLength = 0;
    int _maxBytes = 0;
    int _returnType = kReturnNewLine;
    bool _multiLine = false;
    bool _numeric = false;
    Session _session;
};

}  // namespace qelt

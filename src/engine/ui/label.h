// Text on the screen: a label in one colour, and rich text made of coloured runs.
#pragma once

#include "engine/text/text.h"
#include "engine/ui/widget.h"

namespace qelt {

// Its size is known as soon as its text is set. In a box too small for it, the text shrinks, to 60% at most.
// `setColor` is the colour of the text and spares emoji; white, the default, means that of the skin beneath.
class Label : public Widget {
public:
    explicit Label(std::string_view text = {}, float fontSize = TextStyle{}.size);

    std::string text() const override;
    // Shows the text translated, and remembers it for `retranslate` until `setText` is called. A label marked
    // "titleCase" in its layout is a title, and translates its source text as one.
    void setSourceText(std::string_view source);
    const std::string& sourceText() const { return _source; }

    const TextStyle& style() const { return _block.style; }
    void setFontSize(float size);
    void setBold(bool bold = true);
    void setOutline(float width, Color color = palette::kInk);
    void setAlign(TextAlign align);
    // Breaks lines at the width that the layout gives it, or at `width`.
    void setWrap(bool wrap);
    void setWrapWidth(float width);
    // What needs more lines is cut with an ellipsis, and never shrunk; 0 for no limit.
    void setMaxLines(int lines);

    // The text as it is drawn, and whether that sticks out of the label's box.
    Size textSize() const;
    bool spills() const;
    // The type size it is drawn at: its own, or less where its box makes it shrink.
    float drawnFontSize() const;
    // Where its lines but the first begin as it is drawn, in bytes of `text()`.
    std::vector<std::size_t> lineStarts() const;

protected:
    Ref<Node> copy() const override { return makeNode<Label>(*this); }
    void configure(const LayoutProperties& properties) override;
    Size naturalSize(std::optional<float> width) override;
    bool fillsWidth(Direction parent) const override;
    bool fillsHeight(Direction) const override { return false; }
    bool givesWay() const override { return true; }
    void applyText(std::string_view text) override;
    void applyTranslation() override;
    void sizeChanged() override;
    void draw(DrawList& list) override;

    const std::vector<TextRun>& runs() const { return _block.runs; }
    void showRuns(std::vector<TextRun> runs);

private:
    struct Fitted {
        TextBlock block;
        Size size;
        std::weak_ptr<Texture> texture;
        float density = 0;
    };

    TextBlock blockAt(std::optional<float> width) const;
    Rect textBox() const;
    Fitted& fitted() const;
    void textChanged();

    TextBlock _block;
    std::string _source;
    bool _title = false;
    bool _wrap = false;
    Align _verticalAlign = Align::Centre;
    mutable std::optional<Fitted> _fitted;
};

// Wraps from the start.
class RichText : public Label {
public:
    RichText();

    using Label::runs;
    void setRuns(std::vector<TextRun> runs) { showRuns(std::move(runs)); }
    void append(TextRun run);

protected:
    Ref<Node> copy() const override { return makeNode<RichText>(*this); }
};

}  // namespace qelt

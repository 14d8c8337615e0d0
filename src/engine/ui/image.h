// Widgets that show pictures: one picture, emoji or nine-slice, and a line of picture glyphs.
#pragma once

#include <map>

#include "engine/ui/widget.h"

namespace qelt {

// Given no size it takes that of each new picture; given one, the picture is fitted into it.
class Image : public Widget {
public:
    explicit Image(std::string_view picture = {});

protected:
    Ref<Node> copy() const override { return makeNode<Image>(*this); }
    Size naturalSize(std::optional<float> width) override;
    bool fillsWidth(Direction) const override { return false; }
    bool fillsHeight(Direction) const override { return false; }
};

// A text in a font of pictures, such as "00011" for three full stars and two empty ones.
class GlyphLabel : public Widget {
public:
    GlyphLabel();

    // A strip of equally wide glyphs, one for each of `characters`. It sets the glyph size.
    void setStrip(std::string_view picture, std::string_view characters);
    void setGlyph(char character, Frame frame, Color color = {});
    void setGlyphSize(Size size);
    std::string text() const override { return _text; }

protected:
    Ref<Node> copy() const override { return makeNode<GlyphLabel>(*this); }
    void configure(const LayoutProperties& properties) override;
    Size naturalSize(std::optional<float> width) override;
    bool fillsWidth(Direction) const override { return false; }
    bool fillsHeight(Direction) const override { return false; }
    void applyText(std::string_view text) override;
    void draw(DrawList& list) override;

private:
    struct Glyph {
        Frame frame;
        Color color;
    };

    std::map<char, Glyph> _glyphs;
    Size _glyphSize{24, 24};
    std::string _text;
};

}  // namespace qelt

/*
 * Sizes single pictures in proportion, and draws text as a row of equal cells whose pictures are
 * looked up by character. Glyphs cut from a strip and glyphs made from symbols share one map, so
 * the later one for a character replaces the earlier. Each byte of the text takes one cell.
 */
#include "engine/ui/image.h"

#include "engine/gfx/pictures.h"
#include "engine/text/text.h"
#include "engine/ui/layout_properties.h"

namespace qelt {
namespace {

constexpr float kGlyphDensity = 1.5F;

}  // namespace

Image::Image(std::string_view picture) {
    setAnchor(kAnchorCentre);
    setPictureFit(PictureFit::Contain);
    setPicture(picture);
}

// A given width wins, then a fixed height from the placement, then the picture's own size. A
// picture of 200 by 100 given a width of 50 becomes 50 by 25. A height with a share is not a plain
// number of units, so it is passed over.
Size Image::naturalSize(std::optional<float> width) {
    const Size picture = pictureSize();
    if (picture.width == 0) return Widget::naturalSize(width);
    if (width) return picture * (*width / picture.width);
    const auto& height = placement().down.size;
    return height && height->share == 0 ? picture * (height->units / picture.height) : picture;
}

GlyphLabel::GlyphLabel() {
    setAnchor(kAnchorCentre);
}

void GlyphLabel::setStrip(std::string_view picture, std::string_view characters) {
    const Frame strip = pictures().get(picture);
    // Leaves the present glyphs alone, and keeps the division below from meeting a count of zero.
    if (!strip || characters.empty()) return;
    const Size glyph{strip.size().width / float(characters.size()), strip.size().height};
    for (std::size_t i = 0; i < characters.size(); ++i) {
        setGlyph(characters[i], strip.part({float(i) * glyph.width, 0, glyph.width, glyph.height}));
    }
    setGlyphSize(glyph);
}

void GlyphLabel::setGlyph(char character, Frame frame, Color color) {
    _glyphs[character] = {std::move(frame), color};
}

void GlyphLabel::setGlyphSize(Size size) {
    _glyphSize = size;
    contentChanged();
}

void GlyphLabel::configure(const LayoutProperties& properties) {
    Widget::configure(properties);
    const std::string characters = properties.string("characters").value_or("0123456789");
    if (const auto strip = properties.string("strip")) setStrip(*strip, characters);
    // Comes after the strip, whose cell size it overrides, and before the symbols, which are made
    // at this height.
    if (const auto size = properties.lengths("glyphSize")) _glyphSize = {size->first.units, size->second.units};
    const auto glyphs = properties.strings("symbols");
    const auto colors = properties.colors("colors");
    // Surplus symbols or characters are ignored; a symbol without a colour gets the default one.
    for (std::size_t i = 0; i < std::min(glyphs.size(), characters.size()); ++i) {
        setGlyph(characters[i], emojiFrame(glyphs[i], _glyphSize.height, kGlyphDensity),
                 i < colors.size() ? colors[i] : Color{});
    }
    _text = properties.string("text").value_or("");
}

Size GlyphLabel::naturalSize(std::optional<float>) {
    return {_glyphSize.width * float(_text.size()), _glyphSize.height};
}

void GlyphLabel::applyText(std::string_view text) {
    _text = text;
    contentChanged();
}

void GlyphLabel::draw(DrawList& list) {
    Widget::draw(list);
    Rect cell{0, (size().height - _glyphSize.height) / 2, _glyphSize.width, _glyphSize.height};
    for (const char character : _text) {
        const auto glyph = _glyphs.find(character);
        // An unknown character leaves its cell blank, in step with naturalSize, which counts it
        // too.
        if (glyph != _glyphs.end()) list.picture(glyph->second.frame, cell, glyph->second.color);
        cell.x += cell.width;
    }
}

}  // namespace qelt

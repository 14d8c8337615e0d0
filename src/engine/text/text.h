// Shaped text: measuring it, and making pictures of it. Any script, either direction, and colour emoji.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/texture.h"

namespace qelt {

enum class TextAlign { Left, Centre, Right };

// Always plain text, never markup.
struct TextRun {
    std::string text;
    std::optional<Color> color;  // the style's when absent
    bool bold = false;
    bool whole = false;  // wrapping never breaks inside it, as a pair of coordinates

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct TextStyle {
    float size = 22;
    bool bold = false;
    Color color;
    float outline = 0;
    Color outlineColor = Color::hex(0x000000);
    TextAlign align = TextAlign::Left;
    float lineHeight = 1.36F;  // times the size, whatever the script

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextBlock {
    std::vector<TextRun> runs;
    TextStyle style;
    float wrapWidth = 0;  // 0: lines end only at line breaks
    int maxLines = 0;     // with a wrap width, what does not fit is cut with an ellipsis; 0: no limit
};

// A size that texts are set in, regular or bold.
struct TypeSize {
    float size = TextStyle{}.size;
    bool bold = false;
};

// Finds and opens the fonts on a thread of their own, so that the first text measured, while a window opens for one,
// needn't wait for them. Each size of type is looked up among the fonts when a text first uses it, which costs about a
// millisecond: `sizes` are looked up ahead too. Only before any text is measured.
void loadFontsAhead(std::vector<TypeSize> sizes = {});
// The same look-up for one size, on the calling thread, as the first text in it would make it: a size at a time in
// quiet frames, for those that the start needn't wait for.
void lookUpTypeSize(const TypeSize& type);

// Cached, and needs no window. An empty text is one line high.
Size measureText(const TextBlock& block);

// Where each line but the first begins, as a byte offset: after a line break in the text, or where wrapping broke it.
std::vector<std::size_t> lineStarts(const TextBlock& block);

// Glyphs may reach outside their lines, so a text's picture is larger than its measure by this on every side.
float textMargin(const TextStyle& style);
// At `density` pixels per unit, painted when first shown. A cache of bounded size owns it: hold it weakly.
Ref<Texture> textTexture(const TextBlock& block, float density);

// One emoji, or any other glyph, that fills a square.
Frame emojiFrame(std::string_view emoji, float side, float density);
// Paints it now, for a frame that will show it at that size: the first emoji also opens the colour font, which costs
// about ten milliseconds, and each one more.
void paintEmojiAhead(std::string_view emoji, float side, float density);

// For editing. Places are measured from the top left of the measured box, y downwards; offsets are in bytes.
Rect caretAt(const TextBlock& block, std::size_t offset);
std::size_t offsetAt(const TextBlock& block, Vec2 place);

}  // namespace qelt

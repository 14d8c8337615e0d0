/*
 * Shapes styled text with Pango, measures it, and paints it and emoji into textures. A block
 * becomes a layout in shape; the measuring, line, caret and offset calls read that layout, while
 * textTexture takes its size from the measure and leaves the painting to a callback. Layouts are
 * not kept: sizes and textures are cached instead, under keys that spell out what affects them.
 * All of it shares one Pango context, so calls must not overlap between threads. loadFontsAhead
 * may build that context on another thread, provided it is called before the first use.
 */
#include "engine/text/text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <future>
#include <utility>

#include "engine/text/canvas.h"
#include "engine/text/line_breaks.h"
#include "engine/text/recent_cache.h"
#include "engine/text/utf8.h"
#include "engine/text/words.h"

#ifdef __SANITIZE_ADDRESS__
// Fontconfig reaches its tables by offsets instead of pointers, so the leak checker takes them for lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
// Keeps the leak checker from listing the suppressions it matched at the end of a run.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace qelt {
namespace {

constexpr const char* kFamilies = "Noto Sans,Noto Sans CJK SC,Noto Sans Arabic,Noto Sans Symbols2";
constexpr std::string_view kAsEmoji = "\uFE0F";
constexpr std::size_t kMeasuresKept = 8192;
constexpr std::size_t kPixelsKept = 12'000'000;
constexpr int kLargestSide = 8192;

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using Shaped = std::unique_ptr<PangoLayout, Unref>;

// Pango counts in whole numbers, PANGO_SCALE (1024) to the unit: 1.5 units become 1536.
int toPango(float units) {
    return int(std::lround(units * PANGO_SCALE));
}

float fromPango(int units) {
    return float(units) / PANGO_SCALE;
}

// Without hinting a text measures the same at every density, so one shaping serves any window.
PangoContext* makeContext() {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    // Otherwise Pango would snap glyph positions to whole units, which shows as uneven gaps once
    // the canvas scales them by the density.
    pango_context_set_round_glyph_positions(made, false);
    pango_context_set_language(made, pango_language_from_string("en"));
    return made;
}

std::future<PangoContext*>& contextAhead() {
    static std::future<PangoContext*> ahead;
    return ahead;
}

// Made on the thread that loads the fonts ahead, when there is one: used by one thread at a time, pango's objects
// needn't stay on the thread that made them.
PangoContext* context() {
    // A future can be read only once, and the static's initialiser runs only once. It waits for
    // the loading thread to finish. The context is never released.
    static PangoContext* const shared = contextAhead().valid() ? contextAhead().get() : makeContext();
    return shared;
}

// Joins the runs into one text and turns their styling into attributes over byte ranges of it. The
// list owns each attribute once it is inserted.
void setRuns(PangoLayout* layout, const TextBlock& block, const std::vector<TextSpan>& keptWhole) {
    // Spreads 8 bits over the 16 that Pango wants: 255 * 257 = 65535, so full stays full.
    constexpr int kTo16Bits = 257;
    PangoAttrList* attributes = pango_attr_list_new();
    // An attribute that is given no range covers the whole text.
    pango_attr_list_insert(attributes,
                           pango_attr_line_height_new_absolute(toPango(block.style.size * block.style.lineHeight)));
    std::string text;
    for (const TextRun& run : block.runs) {
        const auto mark = [&](PangoAttribute* attribute) {
            // The text's length so far is where this run begins, so the marks must be made before
            // the run is appended.
            attribute->start_index = text.size();
            attribute->end_index = text.size() + run.text.size();
            pango_attr_list_insert(attributes, attribute);
        };
        if (const auto c = run.color)
            mark(pango_attr_foreground_new(c->r * kTo16Bits, c->g * kTo16Bits, c->b * kTo16Bits));
        if (run.bold) mark(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        if (run.whole) mark(pango_attr_allow_breaks_new(false));
        text += utf8::wellFormed(run.text);
    }
    for (const TextSpan& word : keptWhole) {
        PangoAttribute* whole = pango_attr_allow_breaks_new(false);
        whole->start_index = guint(word.begin);
        whole->end_index = guint(word.end);
        pango_attr_list_insert(attributes, whole);
    }
    pango_layout_set_text(layout, text.data(), int(text.size()));
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference to the list; this gives up ours.
    pango_attr_list_unref(attributes);
}

Shaped shapeIn(PangoContext* context, const TextBlock& block, const std::vector<TextSpan>& keptWhole = {}) {
    Shaped shaped(pango_layout_new(context));
    PangoLayout* layout = shaped.get();

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, kFamilies);
    pango_font_description_set_absolute_size(font, toPango(block.style.size));
    pango_font_description_set_weight(font, block.style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    // Indexed by the value of block.style.align, so the two orders must agree.
    constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout, kAlignments[int(block.style.align)]);
    if (block.wrapWidth > 0) {
        pango_layout_set_width(layout, toPango(block.wrapWidth));
        // Breaks between words, and inside a word only where it is too long for a line. Without a
        // wrap width, lines end only where the text itself breaks them.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    if (block.wrapWidth > 0 && block.maxLines > 0) {
        // A limit in lines would count each paragraph apart; a height counts them together.
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        // The half line leaves room for rounding either way: 2 lines of size 20 and line height
        // 1.2 allow 60 units, so the second, ending at 48, fits and a third, ending at 72, does
        // not.
        pango_layout_set_height(layout, toPango((block.maxLines + 0.5F) * block.style.size * block.style.lineHeight));
    }
    setRuns(layout, block, keptWhole);
    // Has to come after setRuns: it reads the lines as they fell and adds to the attributes
    // already set.
    if (block.wrapWidth > 0) keepLastWordsCompany(layout);
    return shaped;
}

Shaped shape(const TextBlock& block) {
    return shapeIn(context(), block, wordsKeptWhole(block, pango_context_get_language(context())));
}

// Every line counts as equally high, an empty one too; y is downwards.
Rect extents(PangoLayout* layout, const TextStyle& style) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    // Taken from the number of lines and not from Pango's own height, which varies with the fonts
    // used: 3 lines of size 20 and line height 1.2 are 72 high.
    const float height = pango_layout_get_line_count(layout) * style.size * style.lineHeight;
    return {fromPango(logical.x), fromPango(logical.y), std::ceil(fromPango(logical.width)), std::ceil(height)};
}

// Holds what decides the shape and size of a text. Colours, outline and alignment are left out, as
// they don't change its measure; pictureKey adds them.
std::string shapeKey(const TextBlock& block) {
    std::string key;
    appendToKey(key, block.style.size, block.style.bold, block.style.lineHeight, block.wrapWidth, block.maxLines);
    // The words kept whole affect only wrapped text, so other entries survive a change of the word
    // list.
    if (block.wrapWidth > 0) appendToKey(key, wholeWords().version());
    for (const TextRun& run : block.runs) {
        // The length goes before the text so that runs can't blur together: "ab" and "c" get
        // another key than "a" and "bc".
        appendToKey(key, run.bold, run.whole, run.text.size());
        key += run.text;
    }
    return key;
}

std::string pictureKey(const TextBlock& block, float density) {
    const TextStyle& style = block.style;
    std::string key = shapeKey(block);
    appendToKey(key, density, style.color, style.outline, style.outlineColor, style.align);
    // The colour that takes effect is what counts: a run that names the style's own colour shares
    // its picture with one that names none.
    for (const TextRun& run : block.runs) appendToKey(key, run.color.value_or(style.color));
    return key;
}

// The first family's figures are as wide as a zero, whatever plain character stands beside them, so a plain text
// measures as it does with every figure a zero: a countdown is measured once rather than each second.
std::string measureKey(const TextBlock& block) {
    if (!std::ranges::all_of(block.runs, [](const TextRun& run) { return utf8::isPlain(run.text); }))
        return shapeKey(block);
    // So "1:45" and "1:38" both look up "0:00". The copy serves the key alone; what gets shaped is
    // the real text.
    TextBlock zeros = block;
    for (TextRun& run : zeros.runs)
        std::ranges::replace_if(
            run.text, [](char c) { return c >= '1' && c <= '9'; }, '0');
    return shapeKey(zeros);
}

// With the words kept whole when it was measured, should the language change before it is painted.
Bitmap paintText(const TextBlock& block, const std::vector<TextSpan>& keptWhole, int width, int height, float density) {
    const TextStyle& style = block.style;
    const Shaped shaped = shapeIn(context(), block, keptWhole);
    const Rect box = extents(shaped.get(), style);
    // Moves the layout's box to the margin. A text 80 wide, centred in a wrap width of 200, starts
    // at x 60; with a margin of 5 the origin is -55, and the text lands at 5.
    const Vec2 origin = Vec2{textMargin(style), textMargin(style)} - box.origin();

    Canvas canvas(width, height, density);
    cairo_t* cairo = canvas.cairo();
    if (style.outline > 0) {
        cairo_move_to(cairo, origin.x, origin.y);
        pango_cairo_layout_path(cairo, shaped.get());
        canvas.setColor(style.outlineColor);
        // A stroke runs along the middle of the glyph's edge, so twice the outline leaves the
        // wanted width outside. The inner half is covered by the fill, which is why the fill comes
        // second.
        cairo_set_line_width(cairo, 2 * style.outline);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    }
    // Needed again, because stroking clears the path and the current point with it.
    cairo_move_to(cairo, origin.x, origin.y);
    canvas.setColor(style.color);
    pango_cairo_show_layout(cairo, shaped.get());
    // The colour at the outer rim, which the transparent pixels beside it should share.
    return canvas.finish(style.outline > 0 ? style.outlineColor : style.color);
}

Bitmap paintEmoji(const std::string& emoji, int side) {
    constexpr float kSizePerSide = 0.8F;  // an emoji is about a quarter larger than its font size
    const Shaped shaped = shape({.runs = {{emoji}}, .style = {.size = side * kSizePerSide}});
    PangoRectangle ink;
    pango_layout_get_extents(shaped.get(), &ink, nullptr);

    Canvas canvas(side, side, 1);
    // Centres the visible ink, not the line box, whose spare room above and below would push the
    // emoji off centre. Ink that starts at 3 and is 60 wide has its middle at 33, so in a side of
    // 64 drawing starts at -1.
    cairo_move_to(canvas.cairo(), side / 2.0 - fromPango(ink.x + ink.width / 2),
                  side / 2.0 - fromPango(ink.y + ink.height / 2));
    canvas.setColor({});
    pango_cairo_show_layout(canvas.cairo(), shaped.get());
    // An emoji has no single edge colour, so its clear pixels get a middle grey.
    return canvas.finish(Color::hex(0x808080));
}

// Shared by texts and emoji. An entry costs its pixels, not 1 as in measureText: a picture of 1000
// by 100 takes 100,000 of the budget.
RecentCache<Ref<Texture>>& textures() {
    static RecentCache<Ref<Texture>> cache(kPixelsKept);
    return cache;
}

// Rounds up so that nothing is cut off: 40.2 units at density 1.5 are 60.3, so 61 pixels. Even a
// side of zero gets one pixel.
int pixelsFor(float units, float density) {
    return std::clamp(int(std::ceil(units * density)), 1, kLargestSide);
}

// Finds the fonts of a size of type, and their metrics, as the first text in it would.
void lookUpIn(PangoContext* context, const TypeSize& type) {
    const TextBlock sample{.runs = {{.text = "Power 1.2M 0123456789"}},
                           .style = {.size = type.size, .bold = type.bold}};
    // Pango lays a text out only when asked for a result, so the extents are requested though
    // neither is wanted.
    pango_layout_get_extents(shapeIn(context, sample).get(), nullptr, nullptr);
}

}  // namespace

// The context belongs to the new thread until context() collects it. After context() has run once,
// a call here no longer changes which context is used.
void loadFontsAhead(std::vector<TypeSize> sizes) {
    // The default size, regular and bold, goes first, ahead of the sizes the caller names.
    sizes.insert(sizes.begin(), {TypeSize{}, TypeSize{.bold = true}});
    contextAhead() = std::async(std::launch::async, [sizes = std::move(sizes)] {
        PangoContext* made = makeContext();
        // The fonts of most texts, found and opened; any other is found when a text first needs it.
        for (const TypeSize& type : sizes) lookUpIn(made, type);
        return made;
    });
}

void lookUpTypeSize(const TypeSize& type) {
    lookUpIn(context(), type);
}

// Gives the size without the margin that a texture adds around it. The cache counts entries, since
// each costs 1.
Size measureText(const TextBlock& block) {
    static RecentCache<Size> measures(kMeasuresKept);
    std::string key = measureKey(block);
    if (const Size* known = measures.find(key)) return *known;
    return measures.add(std::move(key), extents(shape(block).get(), block.style).size());
}

// Byte offsets where the second and later lines begin; a single line gives an empty list. "hello
// world" broken after the space gives 6.
std::vector<std::size_t> lineStarts(const TextBlock& block) {
    const Shaped shaped = shape(block);
    std::vector<std::size_t> starts;
    GSList* lines = pango_layout_get_lines_readonly(shaped.get());
    for (GSList* at = lines ? lines->next : nullptr; at; at = at->next)
        starts.push_back(std::size_t(static_cast<const PangoLayoutLine*>(at->data)->start_index));
    return starts;
}

// Room on each side for the outline and for strokes that reach past the line box: size 20 with
// outline 2 gives 7. textTexture and paintText must both use it, or the text shifts within its
// picture.
float textMargin(const TextStyle& style) {
    return std::ceil(style.size / 4 + style.outline);
}

Ref<Texture> textTexture(const TextBlock& block, float density) {
    std::string key = pictureKey(block, density);
    if (const auto* known = textures().find(key)) return *known;
    const Size size = measureText(block);
    const int width = pixelsFor(size.width + 2 * textMargin(block.style), density);
    const int height = pixelsFor(size.height + 2 * textMargin(block.style), density);
    // Everything is captured by value, since the painting may happen after this call has returned.
    // It shapes in the shared context, so it must not run beside other text work.
    auto texture =
        Texture::painted(width, height, [=, kept = wordsKeptWhole(block, pango_context_get_language(context()))] {
            return paintText(block, kept, width, height, density);
        });
    return textures().add(std::move(key), std::move(texture), std::size_t(width) * height);
}

Frame emojiFrame(std::string_view emoji, float side, float density) {
    const int pixels = pixelsFor(side, density);
    std::string text(emoji);
    // The added selector asks for the coloured form of characters that also have a plain one, such
    // as the heart. Longer sequences are left as they are.
    if (utf8::length(text) == 1) text += kAsEmoji;
    // Keyed by pixels, so a side of 20 at density 2 and one of 40 at density 1 share a picture.
    std::string key = fmt::format("emoji {} {}", pixels, text);
    const Ref<Texture>* texture = textures().find(key);
    if (!texture) {
        auto made = Texture::painted(pixels, pixels, [=] { return paintEmoji(text, pixels); });
        texture = &textures().add(std::move(key), std::move(made), std::size_t(pixels) * pixels);
    }
    // Uses the rounded pixels instead of the density, so that the frame keeps the side asked for:
    // 25 at 1.5 makes 38 pixels, 1.52 to the unit. The lower bound of 1 avoids dividing by zero.
    return {*texture, pixels / std::max(side, 1.0F)};
}

void paintEmojiAhead(std::string_view emoji, float side, float density) {
    const Frame frame = emojiFrame(emoji, side, density);
    Texture& texture = *frame.texture();
    // Skipped once the texture was uploaded or primed, so repeated calls don't prepare the same
    // emoji again.
    if (texture.uploads() == 0 && !texture.primed()) texture.prime(texture.pixels());
}

Rect caretAt(const TextBlock& block, std::size_t offset) {
    const Shaped shaped = shape(block);
    int line = 0;
    pango_layout_index_to_line_x(shaped.get(), int(offset), false, &line, nullptr);
    PangoRectangle caret;
    pango_layout_get_cursor_pos(shaped.get(), int(offset), &caret, nullptr);
    const float lineHeight = block.style.size * block.style.lineHeight;
    // Measured from the text's own left edge, as extents gives it, with no width. Its y counts
    // equal lines as extents does: on the third line, at a line height of 24, it is 48.
    return {fromPango(caret.x) - extents(shaped.get(), block.style).x, line * lineHeight, 0, lineHeight};
}

std::size_t offsetAt(const TextBlock& block, Vec2 place) {
    const Shaped shaped = shape(block);
    // Goes from the text's box back to the layout's coordinates, the reverse of what caretAt does
    // for x.
    place += extents(shaped.get(), block.style).origin();
    int index = 0;
    int trailing = 0;
    pango_layout_xy_to_index(shaped.get(), toPango(place.x), toPango(place.y), &index, &trailing);
    const std::string_view text = pango_layout_get_text(shaped.get());
    // Pango names the character that was hit and how many characters lie between its start and the
    // nearer edge. For the right half of a two-byte "é" at 3 that is 1 character, so the offset is
    // 3 + 2 = 5.
    return index + utf8::prefix(text.substr(index), trailing).size();
}

}  // namespace qelt

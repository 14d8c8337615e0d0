/*
 * Finds colours and skins by name, and draws skins as pictures that stretch. A skin with neither
 * radius nor border goes to the draw list as a plain quad. For others `drawSkin` picks a small
 * plate, `frameOf` finds it in a shared cache or has `paint` make it with cairo, and a nine-slice
 * spreads it over the box. `skinFrame` shares that cache and painter, but asks for the full size
 * with no rim.
 */
#include "engine/ui/theme.h"

#include <charconv>
#include <numbers>

#include "engine/gfx/draw_list.h"
#include "engine/text/canvas.h"
#include "engine/text/recent_cache.h"

namespace qelt {
namespace {

using namespace palette;

constexpr float kDensity = 1.5F;  // two texels to a pixel in the default window
constexpr float kMiddleHeight = 64;
constexpr float kMiddleWidth = 4;
constexpr float kPadding = 2;  // a clear rim, so that the edges are filtered too
constexpr std::size_t kSkinsKept = 512;

constexpr Skin gradient(std::uint32_t top, std::uint32_t bottom, float radius, std::optional<Color> text = {}) {
    return {.top = Color::hex(top), .bottom = Color::hex(bottom), .radius = radius, .text = text};
}

constexpr Skin flat(Color color, float radius) {
    return {.top = color, .bottom = color, .radius = radius};
}

constexpr Skin bordered(Skin skin, Color border = kLine, float width = 2) {
    skin.border = border;
    skin.borderWidth = width;
    return skin;
}

constexpr Skin openBelow(Skin skin) {
    skin.squareBottom = true;
    return skin;
}

constexpr float kCorner = 12;
constexpr float kRound = Skin::kRound;

// Names must match in full. `findSkin` hands out pointers into this table, which stay valid for
// the whole run.
constexpr std::pair<std::string_view, Skin> kSkins[] = {
    {"green", gradient(0x5acd5f, 0x3e9042, kCorner, kText)},
    {"gold", gradient(0xffc545, 0xc78b30, kCorner, kInk)},
    {"blue", gradient(0x489be8, 0x326ca3, kCorner, kText)},
    {"red", gradient(0xfb625d, 0xb34441, kCorner, kText)},
    {"purple", gradient(0x9c52cf, 0x62308a, kCorner, kText)},
    {"dark", bordered(gradient(0x2e3b4a, 0x202934, kCorner, kText))},
    {"off", bordered(gradient(0x2e3b4a, 0x202934, kCorner, kMuted))},
    // A button that can't be used: sunk below the surfaces around it, so that a grey caption still stands out.
    {"disabled", bordered(gradient(0x19212b, 0x10151b, kCorner, kMuted))},

    {"none", {}},
    {"screen", flat(kInk, 0)},
    {"bar", gradient(0x2e3b4a, 0x202934, 0)},
    {"card", bordered(gradient(0x202935, 0x171d26, kCorner))},
    {"dialog", bordered(gradient(0x202935, 0x171d26, 18), kGold)},
    {"header", openBelow(gradient(0x2e3b4a, 0x202934, 16))},
    {"stripe", gradient(0x2c3846, 0x222c37, 8)},
    {"stripe2", gradient(0x1f2833, 0x181f28, 8)},
    {"well", bordered(flat(kInk, 10))},
    {"glass", flat(Color::hex(0x10151b, 210), kCorner)},
    {"shade", flat(Color::hex(0x000000, 160), 0)},

    {"pill", bordered(flat(kInk, kRound))},
    {"notice", bordered(flat(Color::hex(0x10151b, 235), 32), kGold)},
    {"toast", bordered(flat(Color::hex(0x000000, 235), 32))},
    {"badge", gradient(0xf2605b, 0xc0433f, kRound, kText)},
    {"level", bordered(gradient(0x489be8, 0x326ca3, kRound, kText), kText)},
    {"disc", bordered(gradient(0x2e3b4a, 0x202934, kRound, kText))},
    {"knob", gradient(0xffffff, 0xc4c9ce, kRound, kInk)},

    {"track", bordered(flat(kInk, kRound))},
    {"fillGreen", gradient(0x5acd5f, 0x3e9042, kRound)},
    {"fillBlue", gradient(0x489be8, 0x326ca3, kRound)},
    {"fillGold", gradient(0xffc545, 0xc78b30, kRound)},
    {"fillRed", gradient(0xfb625d, 0xb34441, kRound)},

    {"quality0", bordered(gradient(0x6b7684, 0x434b56, kCorner))},
    {"quality1", bordered(gradient(0x4aab58, 0x2c6c38, kCorner))},
    {"quality2", bordered(gradient(0x4189db, 0x28568f, kCorner))},
    {"quality3", bordered(gradient(0x984dca, 0x5d2d82, kCorner))},
    {"quality4", bordered(gradient(0xee9826, 0x985e14, kCorner))},
    {"quality5", bordered(gradient(0xdb4842, 0x8c2b28, kCorner))},
};

constexpr std::pair<std::string_view, Color> kColors[] = {
    {"ink", kInk},     {"panel", kPanel},   {"raised", kRaised}, {"line", kLine},    {"text", kText},
    {"muted", kMuted}, {"gold", kGold},     {"action", kAction}, {"good", kGood},    {"bad", kBad},
    {"sky", kSky},     {"purple", kPurple}, {"clear", kClear},   {"white", Color{}}, {"black", Color::hex(0)},
};

// In cairo y grows downwards, so `box.y` is the upper edge here and `box.top()` the lower one,
// where `squareBottom` takes the rounding away. The sides need no calls of their own, since cairo
// joins each arc to the one before with a straight line.
void tracePath(cairo_t* cairo, const Rect& box, float radius, bool squareBottom) {
    constexpr double kQuarter = std::numbers::pi / 2;
    // `paint` takes half the border off the radius, so a square box with a border of 2 arrives
    // with -1.
    const float upper = std::max(radius, 0.0F);
    const float lower = squareBottom ? 0 : upper;
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, box.right() - upper, box.y + upper, upper, -kQuarter, 0);
    cairo_arc(cairo, box.right() - lower, box.top() - lower, lower, 0, kQuarter);
    cairo_arc(cairo, box.x + lower, box.top() - lower, lower, kQuarter, 2 * kQuarter);
    cairo_arc(cairo, box.x + upper, box.y + upper, upper, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cairo);
}

// A skin at one size. The gradient leaves out `margin` at both ends, so that it stays even when the middle is
// stretched.
struct Plate {
    Size size;
    float radius = 0;
    float margin = 0;
    float padding = 0;

    Size outer() const { return {size.width + 2 * padding, size.height + 2 * padding}; }
};

Bitmap paint(const Skin& skin, const Plate& plate, int width, int height) {
    Canvas canvas(width, height, 1);
    cairo_t* cairo = canvas.cairo();
    // The bitmap's sides were rounded up to whole texels, so the scale comes from them and not
    // from `kDensity`: 33 units make 49.5 texels, and the plate is spread over all 50.
    cairo_scale(cairo, width / plate.outer().width, height / plate.outer().height);
    cairo_translate(cairo, plate.padding, plate.padding);

    // Beyond its ends a cairo gradient keeps the end colours. On a plate 88 high with a margin of
    // 12 it runs from 12 to 76.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, plate.margin, 0, plate.size.height - plate.margin);
    for (const auto& [stop, c] : {std::pair{0.0, skin.top}, std::pair{1.0, skin.bottom}}) {
        cairo_pattern_add_color_stop_rgba(fill, stop, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
    }
    // A stroke lies half on each side of its path, so the path moves in by half the border to keep
    // the line inside the box.
    const float inset = skin.borderWidth / 2;
    const Rect box{inset, inset, plate.size.width - 2 * inset, plate.size.height - 2 * inset};
    tracePath(cairo, box, plate.radius - inset, skin.squareBottom);
    cairo_set_source(cairo, fill);
    cairo_fill_preserve(cairo);
    cairo_pattern_destroy(fill);

    canvas.setColor(skin.border);
    cairo_set_line_width(cairo, skin.borderWidth);
    cairo_stroke(cairo);
    return canvas.finish(skin.borderWidth > 0 ? skin.border : skin.bottom);
}

const Frame& frameOf(const Skin& skin, const Plate& plate) {
    static RecentCache<Frame> frames(kSkinsKept);
    std::string key;
    // The key must hold all that `paint` reads. The skin's own radius and text colour stay out,
    // because the plate brings the radius and the text colour isn't painted; skins that differ
    // only there share a picture.
    appendToKey(key, skin.top, skin.bottom, skin.border, skin.borderWidth, skin.squareBottom, plate);
    if (const Frame* known = frames.find(key)) return *known;
    const int width = int(std::ceil(plate.outer().width * kDensity));
    const int height = int(std::ceil(plate.outer().height * kDensity));
    auto texture = Texture::painted(width, height, [=] { return paint(skin, plate, width, height); });
    return frames.add(std::move(key), Frame(std::move(texture), kDensity));
}

float radiusWithin(const Skin& skin, Size size) {
    // This is what turns `kRound` into a pill: in a box of 200 by 45, 1000 shrinks to 22.5 and
    // then to 22.
    return std::floor(std::min({skin.radius, size.width / 2, size.height / 2}));
}

// Whole numbers of texels keep a nine-slice's cuts where they belong.
float evenAbove(float units) {
    // At a density of 1.5 two units make three texels, so 23 goes up to 24, which is 36 texels
    // instead of 34.5.
    return 2 * std::ceil(units / 2);
}

}  // namespace

std::optional<Color> findColor(std::string_view name) {
    for (const auto& [known, color] : kColors) {
        if (known == name) return color;
    }
    const bool hasAlpha = name.size() == std::string_view("#rrggbbaa").size();
    if (!name.starts_with('#') || (!hasAlpha && name.size() != std::string_view("#rrggbb").size())) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = name.data() + name.size();
    // `from_chars` stops at the first character that is no hex digit, so "#12345g" ends early and
    // is refused.
    if (std::from_chars(name.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#11223380" splits into the colour 0x112233 and, from the lowest byte, an alpha of 128.
    return hasAlpha ? Color::hex(value >> 8, std::uint8_t(value)) : Color::hex(value);
}

const Skin* findSkin(std::string_view name) {
    for (const auto& [known, skin] : kSkins) {
        if (known == name) return &skin;
    }
    return nullptr;
}

const Skin& themeSkin(std::string_view name) {
    if (const Skin* skin = findSkin(name)) return *skin;
    throw Error("there is no skin \"{}\"", name);
}

void drawSkin(DrawList& list, const Skin& skin, const Rect& where) {
    const bool blank = skin.top.a == 0 && skin.bottom.a == 0 && skin.borderWidth == 0;
    if (blank || where.width <= 0 || where.height <= 0) return;
    if (skin.radius == 0 && skin.borderWidth == 0) {
        // On the screen y grows upwards, unlike in cairo, so the bottom colour belongs to the
        // corners at `where.y`.
        list.quad(nullptr, {{{where.origin(), skin.bottom},
                             {{where.right(), where.y}, skin.bottom},
                             {{where.right(), where.top()}, skin.top},
                             {{where.x, where.top()}, skin.top}}});
        return;
    }
    const float radius = radiusWithin(skin, where.size());
    const float corner = evenAbove(std::max(radius, skin.borderWidth));
    // With a corner of 12, every box higher than 88 shares a plate of 28 by 88, whose middle
    // stretches. A lower box, say 45 high, gets a plate of 46 with no cuts across, since its
    // gradient runs over the full height and must be scaled as a whole.
    const bool tall = where.height > 2 * corner + kMiddleHeight;
    const Size size{2 * corner + kMiddleWidth, tall ? 2 * corner + kMiddleHeight : evenAbove(where.height)};
    const Frame& frame = frameOf(skin, {size, radius, tall ? corner : 0, kPadding});
    const float side = corner + kPadding;
    const float end = tall ? side : 0;
    // The box grows by the clear rim on each side, so that the skin's own edge lands on `where`.
    list.nineSlice(frame,
                   {where.x - kPadding, where.y - kPadding, where.width + 2 * kPadding, where.height + 2 * kPadding},
                   {side, end, side, end});
}

Frame skinFrame(const Skin& skin, Size size) {
    if (size.width <= 0 || size.height <= 0) return {};
    return frameOf(skin, {size, radiusWithin(skin, size)});
}

}  // namespace qelt

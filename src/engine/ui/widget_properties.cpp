// The layout keys that every widget has.
#include "engine/ui/layout_properties.h"
#include "engine/ui/widget.h"

namespace qelt {
namespace {

constexpr float kBorderWidth = 2;

// The key names of one axis, so that one reader serves both. They are filled by position, so a new
// field must go in at the same place in both lists of `readPlacement`.
struct ExtentKeys {
    std::string_view size, start, end, centre, min, max;
};

// A key of its own beats the shared one: with `inset` 10 and `left` 4, the start is 4 and the end
// 10. `size` is this axis's half of the pair under the "size" key, and gives way to "w" or "h" in
// the same manner.
Extent readExtent(const LayoutProperties& properties, const ExtentKeys& keys, std::optional<Length> size) {
    const auto inset = properties.length("inset");
    const auto either = [&](std::string_view key, std::optional<Length> otherwise) {
        const auto own = properties.length(key);
        return own ? own : otherwise;
    };
    const Length least = properties.length(keys.min).value_or(Length{});
    return {.size = either(keys.size, size),
            .start = either(keys.start, inset),
            .end = either(keys.end, inset),
            .centre = properties.length(keys.centre),
            .min = least.units,
            .minShare = least.share,
            .max = properties.number(keys.max)};
}

Placement readPlacement(const LayoutProperties& properties) {
    std::optional<Length> width;
    std::optional<Length> height;
    if (const auto size = properties.lengths("size")) std::tie(width, height) = *size;
    // A "space" with no size of its own takes a share of 1 in the growing. A minimum or maximum
    // doesn't count as a size here, and an explicit `grow` wins, even 0.
    const bool spacer = properties.type() == "space" && !width && !properties.has("w") && !properties.has("h");
    return {.across = readExtent(properties, {"w", "left", "right", "x", "minW", "maxW"}, width),
            .down = readExtent(properties, {"h", "top", "bottom", "y", "minH", "maxH"}, height),
            .grow = properties.number("grow").value_or(spacer ? 1 : 0),
            .keepsRoom = properties.flag("keepRoom").value_or(false)};
}

// The order decides: a named skin replaces the whole of the one passed in, and the single keys
// then change parts of it.
Skin readSkin(const LayoutProperties& properties, Skin skin) {
    skin = properties.skin("skin").value_or(skin);
    // One colour fills both ends and so gives a flat fill; of three, the middle one goes unused.
    if (const auto fill = properties.colors("fill"); !fill.empty()) {
        skin.top = fill.front();
        skin.bottom = fill.back();
    }
    // A border colour alone brings the default width of 2, over that of the skin. `borderWidth` is
    // read after it, so a border with width 5 gets 5.
    if (const auto border = properties.color("border")) {
        skin.border = *border;
        skin.borderWidth = kBorderWidth;
    }
    skin.borderWidth = properties.number("borderWidth").value_or(skin.borderWidth);
    skin.radius = properties.number("radius").value_or(skin.radius);
    return skin;
}

}  // namespace

void Widget::configure(const LayoutProperties& properties) {
    _placement = readPlacement(properties);
    _laid.placed = true;
    _laid.position = position();
    if (const auto anchor = properties.lengths("anchor")) setAnchor({anchor->first.units, anchor->second.units});
    if (const auto tag = properties.number("tag")) setTag(Tag(*tag));
    if (const auto z = properties.number("z")) setZOrder(int(*z));

    _template = properties.flag("template").value_or(false);
    // A template starts hidden unless `visible` says otherwise. Unlike the flags below, which keep
    // their value when the key is absent, this is set afresh on each call.
    setVisible(properties.flag("visible").value_or(!_template));
    _touchable = properties.flag("touch").value_or(_touchable);
    _enabled = properties.flag("enabled").value_or(_enabled);
    _bright = properties.flag("bright").value_or(_bright);
    _goesBack = properties.flag("goesBack").value_or(_goesBack);
    configureAppearance(properties);
}

void Widget::configureAppearance(const LayoutProperties& properties) {
    _skin = readSkin(properties, _skin);
    _fit = properties.choice<PictureFit>("fit", {"stretch", "contain"}).value_or(_fit);
    if (const auto slice = properties.insets("slice")) _slice = slice;
    if (const auto picture = properties.string("picture")) setPicture(*picture);
    if (const auto color = properties.color("color")) setColor(*color);
    // Clamped before the cast, since a float outside the byte's range has no defined conversion:
    // 300 becomes 255 and -5 becomes 0.
    if (const auto opacity = properties.number("opacity")) setOpacity(std::uint8_t(std::clamp(*opacity, 0.0F, 255.0F)));
    if (const auto scale = properties.number("scale")) setScale(*scale);
    if (const auto rotation = properties.number("rotation")) setRotation(*rotation);
    if (const auto flipped = properties.flag("flipX")) setFlippedX(*flipped);
    if (const auto clips = properties.flag("clip")) setClipsChildren(*clips);
}

}  // namespace qelt

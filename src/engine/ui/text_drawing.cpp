/*
 * Sets a text's painted picture on the pixel grid, and splits the pen's tint into a text colour
 * and an opacity.
 */
#include "engine/ui/text_drawing.h"

namespace qelt {

void drawText(DrawList& list, const Ref<Texture>& texture, float density, const TextStyle& style, Vec2 topLeft) {
    const float margin = textMargin(style);
    Vec2 corner = topLeft + Vec2{-margin, margin};
    const Transform& toScreen = list.pen.transform;
    if (toScreen.xAxis == Vec2{1, 0} && toScreen.yAxis == Vec2{0, 1}) {
        // Texels that fall on whole pixels stay sharp.
        const Vec2 pixel = toScreen.apply(corner) * density;
        corner += (Vec2{std::round(pixel.x), std::round(pixel.y)} - pixel) / density;
    }
    const Frame frame(texture, density);
    list.picture(frame, {corner.x, corner.y - frame.size().height, frame.size().width, frame.size().height});
}

Color takeTextColor(DrawList& list, Color plain) {
    Color color = list.pen.tint;
    // The alpha moves out before the comparison, so white at 128 still means `plain`, and the pen
    // goes on with white at 128.
    list.pen.tint = {.a = std::exchange(color.a, 255)};
    return color == Color{} ? plain : color;
}

}  // namespace qelt

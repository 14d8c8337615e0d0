// Puts a text's picture on the screen, for the widgets that show text.
#pragma once

#include "engine/gfx/draw_list.h"
#include "engine/text/text.h"

namespace qelt {

// `texture` is the text's, at `density`; `topLeft` is the corner of its measured box in the pen's space.
void drawText(DrawList& list, const Ref<Texture>& texture, float density, const TextStyle& style, Vec2 topLeft);

// How far from the left a text starts when `spare` is left over beside it.
constexpr float alignedOffset(TextAlign align, float spare) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? spare / 2 : spare;
}

// A text is painted in its node's colour, so the pen must pass on only the opacity. White means `plain`.
Color takeTextColor(DrawList& list, Color plain);

}  // namespace qelt

// Shows a draw list in memory, for screenshots: filtered as a graphics card would, and the same on every machine.
#pragma once

#include "engine/gfx/bitmap.h"
#include "engine/gfx/pen.h"

namespace qelt {

class DrawList;
class Texture;

Bitmap rasterize(const DrawList& list, float pixelsPerUnit);

// What a window and the rasterizer must agree on.

// Greyed for the grey look. Clear pixels take their neighbours' colour, so that filtering leaves no dark fringe.
Bitmap pixelsToShow(const Texture& texture, Look look);
// What `pixelsToShow` does to every bitmap, and it notes whether all of it is opaque. Suits any thread, so that a
// picture decoded ahead of its use costs the frame that shows it nothing more.
void prepareToShow(Bitmap& bitmap);

// From the top left.
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;
};
PixelBox toPixels(const Rect& rect, Size screen, float pixelsPerUnit);

}  // namespace qelt

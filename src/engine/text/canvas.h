// A Cairo surface that ends as a Bitmap. For the engine's own sources only: it brings Cairo's header with it.
#pragma once

#include <cairo.h>

#include "engine/gfx/bitmap.h"

namespace qelt {

// Drawn on in design units from the top left.
class Canvas {
public:
    Canvas(int width, int height, float density);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    cairo_t* cairo() const { return _cairo; }
    void setColor(Color color);
    // Untouched pixels get the hue of `edge`, so that filtering draws no dark fringe around the shapes.
    Bitmap finish(Color edge) const;

private:
    int _width;
    int _height;
    cairo_surface_t* _surface;
    cairo_t* _cairo;
};

}  // namespace qelt

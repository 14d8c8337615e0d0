/*
 * Wraps a Cairo image surface that is drawn on in design units and read out in pixels. Cairo keeps
 * colours multiplied by their alpha, and finish divides that out again to fill a Bitmap.
 */
#include "engine/text/canvas.h"

#include <cstring>

#include "engine/base/diagnostics.h"

namespace qelt {

Canvas::Canvas(int width, int height, float density)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _cairo(cairo_create(_surface)) {
    cairo_scale(_cairo, density, density);
}

Canvas::~Canvas() {
    cairo_destroy(_cairo);
    cairo_surface_destroy(_surface);
}

void Canvas::setColor(Color color) {
    cairo_set_source_rgba(_cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

Bitmap Canvas::finish(Color edge) const {
    cairo_surface_flush(_surface);
    const unsigned char* data = cairo_image_surface_get_data(_surface);
    // Cairo answers a size it refuses with an inert error surface instead of null, so the failure
    // first shows here, as missing data.
    if (!data) throw Error("cannot paint a picture of {} by {} pixels", _width, _height);
    const std::size_t stride = cairo_image_surface_get_stride(_surface);

    Bitmap bitmap = Bitmap::filled(_width, _height, {edge.r, edge.g, edge.b, 0});
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, data + y * stride + x * sizeof argb, sizeof argb);
            const std::uint32_t alpha = argb >> 24;
            if (alpha == 0) continue;
            // Divides by alpha, rounding to nearest: a stored 64 at alpha 128 gives (64 * 255 +
            // 64) / 128 = 128. Alpha 0 was skipped above, so nothing divides by zero.
            const auto straight = [&](int shift) {
                return std::uint8_t(std::min(255U, ((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha));
            };
            bitmap.at(x, y) = {straight(16), straight(8), straight(0), std::uint8_t(alpha)};
        }
    }
    return bitmap;
}

}  // namespace qelt

/*
 * Holds pictures as Cairo surfaces, and finds, cuts, compares and saves their pixels. The context
 * owns the surface, and Cairo stores each pixel as a 32-bit value with its colour multiplied by
 * its alpha. Reading goes through pixels(), which checks for errors and flushes pending drawing
 * first. Saving works on a copy, which is converted to straight alpha and then has its edges bled,
 * in that order.
 */
#include "standin/art/image.h"

#include <png.h>

#include <algorithm>
#include <vector>

#include "engine/base/diagnostics.h"

namespace qelt::art {
namespace {

constexpr std::uint32_t kAlphaBits = 0xff000000;

std::uint32_t straightAlpha(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    // Divides the alpha back out: a channel of 64 under alpha 128 becomes 127. The limit keeps a
    // channel that exceeds its alpha from spilling into the bits above.
    const auto channel = [&](int shift) { return std::min((pixel >> shift & 255) * 255 / alpha, 255u) << shift; };
    return (pixel & kAlphaBits) | channel(16) | channel(8) | channel(0);
}

// Clear pixels take a neighbour's colour; left black, they would give a scaled picture a dark fringe.
void bleedEdges(std::vector<std::uint32_t>& pixels, std::size_t width) {
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] & kAlphaBits) continue;
        // Before the first pixel the unsigned index wraps to a huge value, which the size test
        // rejects. A filled pixel keeps alpha 0 and so never serves as a neighbour itself; colour
        // spreads by one pixel only.
        for (const std::size_t neighbour : {i - 1, i + 1, i - width, i + width}) {
            if (neighbour < pixels.size() && (pixels[neighbour] & kAlphaBits))
                pixels[i] = pixels[neighbour] & ~kAlphaBits;
        }
    }
}

}  // namespace

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Image::Image(cairo_surface_t* surface) : _context(cairo_create(surface), cairo_destroy) {
    // The context holds its own reference, so this one is given up. A surface that failed, such as
    // a PNG that could not be read, shows in the context's status below.
    cairo_surface_destroy(surface);
    if (const cairo_status_t status = cairo_status(context())) throw Error("{}", cairo_status_to_string(status));
}

Image Image::load(const Path& png) {
    return Image(cairo_image_surface_create_from_png(png.c_str()));
}

const std::uint32_t* Image::pixels() const {
    if (const cairo_status_t status = cairo_status(context())) throw Error("{}", cairo_status_to_string(status));
    cairo_surface_flush(surface());
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface()));
}

// Right and bottom lie one past the last drawn pixel, so bottom stays 0 only if no row had any
// ink.
Area Image::ink() const {
    const int columns = width(), rows = height();
    int left = columns, right = 0, top = rows, bottom = 0;
    const std::uint32_t* row = pixels();
    for (int y = 0; y < rows; ++y, row += columns) {
        int first = 0, last = columns;
        while (first < last && row[first] == 0) ++first;
        if (first == last) continue;
        while (row[last - 1] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return bottom == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

// Parts of the area outside the picture come out clear, and an empty area gives one clear pixel.
Image Image::cut(Area area) const {
    Image piece(std::max(area.width, 1), std::max(area.height, 1));
    piece.paste(*this, -area.x, -area.y);
    return piece;
}

void Image::paste(const Image& image, int x, int y) {
    const SavedState saved(context());
    cairo_set_source_surface(context(), image.surface(), x, y);
    cairo_paint(context());
}

bool Image::samePixels(const Image& other) const {
    return width() == other.width() && height() == other.height() &&
           std::equal(pixels(), pixels() + width() * height(), other.pixels());
}

void Image::save(const Path& path) const {
    std::vector<std::uint32_t> straight(std::size_t(width()) * height());
    std::transform(pixels(), pixels() + straight.size(), straight.begin(), straightAlpha);
    bleedEdges(straight, width());

    // Cairo's own writer compresses hard, which would take most of the tool's time.
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(width()),
                  .height = png_uint_32(height()),
                  .format = PNG_FORMAT_BGRA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&png, path.c_str(), 0, straight.data(), 0, nullptr)) {
        throw Error("cannot write {}: {}", path.string(), png.message);
    }
}

}  // namespace qelt::art

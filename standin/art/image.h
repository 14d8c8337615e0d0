// A picture in memory, with the Cairo context that draws on it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace qelt::art {

using Path = std::filesystem::path;

// In pixels from the top left.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Copies share their pixels.
class Image {
public:
    Image(int width, int height);
    static Image load(const Path& png);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_t* context() const { return _context.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(context()); }

    // The smallest area that holds everything drawn; empty when nothing is.
    Area ink() const;
    Image cut(Area area) const;
    void paste(const Image& image, int x, int y);
    bool samePixels(const Image& other) const;

    // Always as PNG, whatever the ending: the game tells a picture's format by its content.
    void save(const Path& path) const;

private:
    explicit Image(cairo_surface_t* surface);
    const std::uint32_t* pixels() const;

    std::shared_ptr<cairo_t> _context;
};

// Undoes, as it goes out of scope, what was done to a context's state.
class SavedState {
public:
    explicit SavedState(cairo_t* context) : _context(context) { cairo_save(context); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState() { cairo_restore(_context); }

private:
    cairo_t* _context;
};

}  // namespace qelt::art

// Textures and the frames cut from them. Both know their size at once; pixels are made only when they are needed.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/handle.h"
#include "engine/gfx/bitmap.h"

namespace qelt {

// Never changes: to show other pixels, make another texture.
class Texture {
public:
    using Painter = std::function<Bitmap()>;

    // `paint` runs when the texture is first shown, and may run again; it must own all that it uses.
    static Ref<Texture> painted(int width, int height, Painter paint);
    static Ref<Texture> fromBitmap(Bitmap bitmap);
    // Throws when the file is no picture.
    static Ref<Texture> fromFile(const Path& file);

    Texture(int width, int height, Painter paint);

    int width() const { return _width; }
    int height() const { return _height; }
    std::uint64_t id() const { return _id; }  // never given out twice

    // Transparent, after an error report, when the pixels cannot be made.
    Bitmap pixels() const;
    // Pixels made ahead of time, which the next `pixels` hands on.
    void prime(Bitmap bitmap);
    bool primed() const { return !_primed.pixels.empty(); }
    // The picture file that the pixels are read from; null when they are painted.
    const Path* file() const { return _file ? &*_file : nullptr; }

    // Kept by a window: how many of its uploads hold these pixels. A window may let go of a texture that nothing has
    // drawn for a while, and uploads it again when it is next drawn.
    int uploads() const { return _uploads; }
    void countUpload(int change) const { _uploads += change; }
    // Counted from the top left; 0 outside. The first call keeps the alpha channel in memory.
    std::uint8_t alphaAt(int x, int y) const;

private:
    int _width;
    int _height;
    std::uint64_t _id;
    Painter _paint;
    std::optional<Path> _file;
    mutable Bitmap _primed;
    mutable int _uploads = 0;
    mutable std::vector<std::uint8_t> _alpha;
};

// A picture: a rectangle of a texture. An empty frame has no size and draws nothing.
class Frame {
public:
    Frame() = default;
    // `density` is pixels per design unit.
    Frame(Ref<Texture> texture, float density = 1);
    // `pixels` is measured from the texture's top left.
    Frame(Ref<Texture> texture, const Rect& pixels, float density = 1);

    explicit operator bool() const { return bool(_texture); }
    const Ref<Texture>& texture() const { return _texture; }
    Size size() const { return _size; }  // in design units
    // Texture coordinates, 0 to 1 from the top left.
    const Rect& uv() const { return _uv; }

    // A rectangle of this frame, in design units from its bottom left.
    Frame part(const Rect& rect) const;
    // At a point given as fractions of the width and height, from the bottom left; 0 outside.
    std::uint8_t alphaAt(Vec2 fraction) const;

private:
    Ref<Texture> _texture;
    Rect _uv;
    Size _size;
};

}  // namespace qelt

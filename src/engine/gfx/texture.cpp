/*
 * Textures hold a size, an id and a recipe for their pixels, and frames are rectangles of them in
 * texture coordinates. The factories all end in the constructor, and nothing is painted until
 * `pixels` or `alphaAt` asks. Frames count y from the bottom and textures from the top, so `part`
 * and `Frame::alphaAt` turn it over.
 */
#include "engine/gfx/texture.h"

#include <algorithm>
#include <atomic>

namespace qelt {
namespace {

std::atomic<std::uint64_t> lastId = 0;

}  // namespace

// Sides are at least 1, so a frame can divide by them.
Texture::Texture(int width, int height, Painter paint)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _id(++lastId), _paint(std::move(paint)) {}

Ref<Texture> Texture::painted(int width, int height, Painter paint) {
    return std::make_shared<Texture>(width, height, std::move(paint));
}

// The size is read first, because the lambda's capture empties `bitmap`. The painter returns a
// copy, so it can run again.
Ref<Texture> Texture::fromBitmap(Bitmap bitmap) {
    const int width = bitmap.width;
    const int height = bitmap.height;
    return painted(width, height, [bitmap = std::move(bitmap)] { return bitmap; });
}

Ref<Texture> Texture::fromFile(const Path& file) {
    const Size size = readPictureSize(file);
    auto texture = painted(int(size.width), int(size.height), [file] { return loadBitmap(file); });
    texture->_file = file;
    return texture;
}

void Texture::prime(Bitmap bitmap) {
    _primed = std::move(bitmap);
}

Bitmap Texture::pixels() const {
    // Primed pixels serve one call; the next runs the painter.
    Bitmap bitmap = std::exchange(_primed, {});
    if (bitmap.pixels.empty()) guarded([&] { bitmap = _paint(); });
    return bitmap.pixels.empty() ? Bitmap::filled(_width, _height, {0, 0, 0, 0}) : std::move(bitmap);
}

std::uint8_t Texture::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    if (_alpha.empty()) {
        // Pixels made ahead are left for the window that will show them.
        const Bitmap bitmap = primed() ? _primed : pixels();
        _alpha.resize(std::size_t(_width) * _height);
        // The bitmap may differ in size from the texture: rows and columns it lacks keep alpha 0,
        // and extra ones are ignored.
        for (int row = 0; row < std::min(_height, bitmap.height); ++row) {
            for (int column = 0; column < std::min(_width, bitmap.width); ++column) {
                _alpha[std::size_t(row) * _width + column] = bitmap.at(column, row).a;
            }
        }
    }
    return _alpha[std::size_t(y) * _width + x];
}

Frame::Frame(Ref<Texture> texture, float density) {
    if (texture) *this = Frame(texture, {0, 0, float(texture->width()), float(texture->height())}, density);
}

Frame::Frame(Ref<Texture> texture, const Rect& pixels, float density) : _texture(std::move(texture)) {
    if (!_texture) return;
    const auto width = float(_texture->width());
    const auto height = float(_texture->height());
    _uv = {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
    // At density 2, 100 pixels become 50 units.
    _size = pixels.size() * (1 / density);
}

Frame Frame::part(const Rect& rect) const {
    if (_size.width <= 0 || _size.height <= 0) return {};
    const Vec2 perUnit{_uv.width / _size.width, _uv.height / _size.height};
    Frame cut = *this;
    // In a whole-texture frame 50 units high, a rect with y 5 and height 10 has its top at 15, so
    // its v starts at (50 - 15) / 50 = 0.7 and spans 0.2.
    cut._uv = {_uv.x + rect.x * perUnit.x, _uv.y + (_size.height - rect.top()) * perUnit.y, rect.width * perUnit.x,
               rect.height * perUnit.y};
    cut._size = rect.size();
    return cut;
}

std::uint8_t Frame::alphaAt(Vec2 fraction) const {
    if (!_texture || !Rect{0, 0, 1, 1}.contains(fraction)) return 0;
    // The far edges belong to the frame's last pixels, not to its neighbour on the sheet.
    const auto pixel = [](float start, float length, float along, int total) {
        const int count = int(std::lround(length * float(total)));
        // With 4 pixels, `along` 1 would give 4, and is held to 3.
        return int(std::lround(start * float(total))) + std::min(int(along * float(count)), count - 1);
    };
    return _texture->alphaAt(pixel(_uv.x, _uv.width, fraction.x, _texture->width()),
                             pixel(_uv.y, _uv.height, 1 - fraction.y, _texture->height()));
}

}  // namespace qelt

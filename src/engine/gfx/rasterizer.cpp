/*
 * Draws a list's batches in order onto an opaque black image, each quad as two triangles. Corners
 * become whole sub-pixel positions, integer edge tests choose the pixels, and the same edge values
 * then weight colours and texture coordinates before the result is blended in. Textures come
 * through `pixelsToShow`, and a canvas keeps the converted copies for the one call it serves.
 */
#include "engine/gfx/rasterizer.h"

#include <algorithm>
#include <map>

#include "engine/gfx/draw_list.h"

namespace qelt {
namespace {

// Corners snap to this fraction of a pixel, which makes the inside test exact: a shared edge is drawn only once.
constexpr std::int64_t kSubPixels = 256;
// Bounds the products in `turn`: corners stay within 2.56e8 sub-pixels of zero, so each product is
// at most about 2.6e17 and fits in 64 bits.
constexpr float kFarthestPixel = 1e6F;

struct Shade {
    float r, g, b, a;

    static Shade of(Color c) { return {float(c.r), float(c.g), float(c.b), float(c.a)}; }
    Shade operator+(const Shade& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Shade operator*(const Shade& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Shade operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

struct Point {
    std::int64_t x, y;
};

// Twice the area of the triangle, positive for one sense of turning.
std::int64_t turn(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A pixel centre right on an edge belongs to only one of the edge's two directions.
bool inside(std::int64_t side, Point from, Point to) {
    // Swapping the ends reverses the comparison, and two triangles on either side of an edge, both
    // turned positive by `triangle`, run along it in opposite directions. With y downwards, a
    // rising edge, or a level one running right, keeps its centres.
    return side > 0 || (side == 0 && std::pair(to.y, from.x) < std::pair(from.y, to.x));
}

// Bilinear, with texel centres at halves: in a texture 4 wide, u = 0.5 gives x = 1.5, an even mix
// of texels 1 and 2. Beyond the outer centres the edge texel repeats. The bitmap needs at least
// one pixel each way, or the clamp's bounds would cross.
Shade sample(const Bitmap& texture, Vec2 uv) {
    const float x = std::clamp(uv.x * float(texture.width) - 0.5F, 0.0F, float(texture.width - 1));
    const float y = std::clamp(uv.y * float(texture.height) - 0.5F, 0.0F, float(texture.height - 1));
    const int left = int(x);
    const int top = int(y);
    const int right = std::min(left + 1, texture.width - 1);
    const float across = x - float(left);
    const float down = y - float(top);
    const auto row = [&](int at) {
        return Shade::of(texture.at(left, at)) * (1 - across) + Shade::of(texture.at(right, at)) * across;
    };
    return row(top) * (1 - down) + row(std::min(top + 1, texture.height - 1)) * down;
}

class Canvas {
public:
    Canvas(Size screen, float scale) : _screen(screen), _scale(scale) {
        const PixelBox whole = toPixels({0, 0, screen.width, screen.height}, screen, scale);
        _image = Bitmap::filled(whole.right, whole.bottom, {0, 0, 0, 255});
    }

    void draw(const Batch& batch, std::span<const Quad> quads) {
        const Bitmap* texture = batch.texture ? &pixelsOf(*batch.texture, batch.look) : nullptr;
        for (const Quad& quad : quads) {
            // Both triangles share the diagonal from 0 to 2, and the tie rule in `inside` keeps a
            // translucent quad from blending twice along it.
            triangle(batch, texture, quad[0], quad[1], quad[2]);
            triangle(batch, texture, quad[0], quad[2], quad[3]);
        }
    }

    Bitmap take() { return std::move(_image); }

private:
    const Bitmap& pixelsOf(const Texture& texture, Look look) {
        // Only grey needs pixels of its own; a highlight uses the normal ones, as `blend` applies
        // its gain. An empty entry is one not converted yet.
        Bitmap& pixels = _textures[{texture.id(), look == Look::Grey}];
        if (pixels.pixels.empty()) pixels = pixelsToShow(texture, look);
        return pixels;
    }

    Point snap(Vec2 position) const {
        const auto fixed = [&](float v) {
            return std::llround(std::clamp(v * _scale, -kFarthestPixel, kFarthestPixel) * kSubPixels);
        };
        // Units count y from the bottom and the image from the top. With a height of 100 and a
        // scale of 2, (10.25, 90) becomes (5248, 5120).
        return {fixed(position.x), fixed(_screen.height - position.y)};
    }

    void triangle(const Batch& batch, const Bitmap* texture, const Vertex& u, const Vertex& v, const Vertex& w) {
        const Point a = snap(u.position), b = snap(v.position), c = snap(w.position);
        const std::int64_t area = turn(a, b, c);
        // Exchanging two corners reverses the sign and draws the same triangle, since each vertex
        // carries its own colour and uv. A zero area covers nothing and would divide by zero
        // below.
        if (area < 0) return triangle(batch, texture, u, w, v);
        if (area == 0) return;

        const PixelBox clip = toPixels(batch.clip, _screen, _scale);
        const int left = std::max({0, clip.left, int(std::min({a.x, b.x, c.x}) / kSubPixels)});
        const int top = std::max({0, clip.top, int(std::min({a.y, b.y, c.y}) / kSubPixels)});
        // The far bounds are exclusive, hence the 1: corners from x = 300 to 1000 give pixels 1 to
        // 3. The box may be a little too wide, as `inside` has the last word.
        const int right = std::min({_image.width, clip.right, int(std::max({a.x, b.x, c.x}) / kSubPixels) + 1});
        const int bottom = std::min({_image.height, clip.bottom, int(std::max({a.y, b.y, c.y}) / kSubPixels) + 1});
        const float perArea = 1 / float(area);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Point centre{x * kSubPixels + kSubPixels / 2, y * kSubPixels + kSubPixels / 2};
                // Each value is twice the area of the part opposite its corner. The three add up
                // to `area` exactly, so the last comes by subtraction.
                const std::int64_t toU = turn(b, c, centre), toV = turn(c, a, centre), toW = area - toU - toV;
                if (!inside(toU, b, c) || !inside(toV, c, a) || !inside(toW, a, b)) continue;
                const float ku = float(toU) * perArea, kv = float(toV) * perArea, kw = float(toW) * perArea;
                Shade shade = Shade::of(u.color) * ku + Shade::of(v.color) * kv + Shade::of(w.color) * kw;
                if (texture) shade = shade * sample(*texture, u.uv * ku + v.uv * kv + w.uv * kw) * (1.0F / 255);
                blend(_image.at(x, y), shade, batch);
            }
        }
    }

    static void blend(Color& pixel, const Shade& shade, const Batch& batch) {
        const float alpha = shade.a / 255;
        const float gain = batch.look == Look::Highlight ? 1 + kHighlightGain : 1;
        // The source is weighted by its alpha here, and adding leaves the old pixel whole. Sums
        // may pass 255, so `byte` caps them before the cast.
        const Shade sum = shade * (alpha * gain) + Shade::of(pixel) * (batch.blend == Blend::Add ? 1 : 1 - alpha);
        const auto byte = [](float value) { return std::uint8_t(std::min(value + 0.5F, 255.0F)); };
        pixel = {byte(sum.r), byte(sum.g), byte(sum.b), 255};
    }

    Size _screen;
    float _scale;
    Bitmap _image;
    std::map<std::pair<std::uint64_t, bool>, Bitmap> _textures;
};

// Filtering mixes colour apart from alpha, so a clear black texel would darken its neighbour's
// edge. Alpha stays 0, so a pixel that borrowed a colour cannot lend it on, and colour travels
// only one pixel, up, down or sideways. Where several neighbours lend, the last one visited wins.
void bleedIntoClearPixels(Bitmap& bitmap) {
    const auto lend = [](Color& a, Color& b) {
        if (a.a == 0 && b.a > 0) a = {b.r, b.g, b.b, 0};
        if (b.a == 0 && a.a > 0) b = {a.r, a.g, a.b, 0};
    };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (x > 0) lend(bitmap.at(x, y), bitmap.at(x - 1, y));
            if (y > 0) lend(bitmap.at(x, y), bitmap.at(x, y - 1));
        }
    }
}

}  // namespace

void prepareToShow(Bitmap& bitmap) {
    // A bitmap prepared ahead, on whatever thread, passes straight through here.
    if (bitmap.readyToShow) return;
    bleedIntoClearPixels(bitmap);
    bitmap.opaque = std::ranges::all_of(bitmap.pixels, [](Color pixel) { return pixel.a == 255; });
    bitmap.readyToShow = true;
}

Bitmap pixelsToShow(const Texture& texture, Look look) {
    Bitmap bitmap = texture.pixels();
    prepareToShow(bitmap);
    // Comes after the bleeding, so that the colours lent to clear pixels are greyed too.
    if (look == Look::Grey) std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), greyed);
    return bitmap;
}

PixelBox toPixels(const Rect& rect, Size screen, float pixelsPerUnit) {
    // Edges are rounded, not sizes, so rectangles that share an edge meet without gap or overlap.
    // At a scale of 1.5, x from 1 to 4 becomes pixels 2 up to 6.
    const auto pixel = [&](float units) { return int(std::lround(units * pixelsPerUnit)); };
    return {pixel(rect.x), pixel(screen.height - rect.top()), pixel(rect.right()), pixel(screen.height - rect.y)};
}

Bitmap rasterize(const DrawList& list, float pixelsPerUnit) {
    Canvas canvas(list.screen(), pixelsPerUnit);
    for (const Batch& batch : list.batches()) canvas.draw(batch, list.quads(batch));
    return canvas.take();
}

}  // namespace qelt

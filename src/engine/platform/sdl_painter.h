// Shows draw lists through SDL's renderer, and keeps the textures it has uploaded.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gfx/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace qelt {

// Where the screen lies in a window: as large as fits, in the middle.
struct Letterbox {
    Letterbox(Size window, Size screen);

    Vec2 toWindow(Vec2 point) const { return corner + Vec2{point.x, screenHeight - point.y} * scale; }
    Vec2 toScreen(Vec2 pixel) const {
        return {(pixel.x - corner.x) / scale, screenHeight - (pixel.y - corner.y) / scale};
    }

    float screenHeight;
    float scale;
    Vec2 corner;  // top left
};

class SdlPainter {
public:
    // The renderer must outlive the painter.
    explicit SdlPainter(SDL_Renderer& renderer) : _renderer(renderer) {}

    void paint(const DrawList& list, const Letterbox& box);
    // For when the graphics device has lost its textures.
    void forgetTextures() { _uploads.clear(); }

private:
    struct Upload {
        std::weak_ptr<Texture> source;
        std::shared_ptr<SDL_Texture> texture;
        bool opaque = false;
    };

    const Upload& upload(const Ref<Texture>& texture, Look look);
    void paintBatch(const Batch& batch, std::span<const Quad> quads, const Letterbox& box);
    void submit(SDL_Texture* texture, int blendMode);

    SDL_Renderer& _renderer;
    std::unordered_map<std::uint64_t, Upload> _uploads;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace qelt

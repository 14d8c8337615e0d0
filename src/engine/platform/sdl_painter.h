// Shows draw lists through SDL's renderer, and keeps the textures it has uploaded.
#pragma once

#include <cstdint>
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

// How much a painter keeps of what it has uploaded but not drawn lately. Without a graphics card the driver holds
// every texture in the process's own memory, so a scene left behind would otherwise stay there.
struct UploadBudget {
    std::size_t bytes = std::size_t(24) << 20;     // beyond this, idle uploads go
    std::uint64_t idleFrames = 600;                // since a texture was last drawn
    std::size_t smallest = std::size_t(64) << 10;  // smaller ones, such as texts, cost too little to go
};

// An upload that may go, for `idleUploads`.
struct HeldUpload {
    std::uint64_t key = 0;
    std::size_t bytes = 0;
    std::uint64_t lastDrawn = 0;
};

// The keys of the uploads to let go in frame `frame`: the longest idle first, until what stays fits the budget. Uploads
// drawn within the last `idleFrames` always stay.
std::vector<std::uint64_t> idleUploads(std::vector<HeldUpload> held, std::uint64_t frame, const UploadBudget& budget);

class SdlPainter {
public:
    // The renderer must outlive the painter.
    explicit SdlPainter(SDL_Renderer& renderer, UploadBudget budget = {}) : _renderer(renderer), _budget(budget) {}
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    void paint(const DrawList& list, const Letterbox& box);
    // For when the graphics device has lost its textures.
    void forgetTextures();

    // Uploads a texture as if it were drawn now.
    void preload(const Ref<Texture>& texture) { upload(texture, Look::Normal); }

    // What is uploaded now, in bytes of pixels.
    std::size_t heldBytes() const;

private:
    struct Upload {
        std::weak_ptr<Texture> source;
        std::shared_ptr<SDL_Texture> texture;
        bool opaque = false;
        std::size_t bytes = 0;
        std::uint64_t lastDrawn = 0;
    };

    const Upload& upload(const Ref<Texture>& texture, Look look);
    void paintBatch(const Batch& batch, std::span<const Quad> quads, const Letterbox& box);
    void submit(SDL_Texture* texture, int blendMode);
    void letGo(std::unordered_map<std::uint64_t, Upload>::iterator upload);
    void letIdleUploadsGo();

    SDL_Renderer& _renderer;
    UploadBudget _budget;
    std::uint64_t _frame = 0;
    std::unordered_map<std::uint64_t, Upload> _uploads;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace qelt

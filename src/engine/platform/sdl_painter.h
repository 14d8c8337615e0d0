// Shows draw lists through SDL's renderer, and keeps the textures it has uploaded.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/platform/window.h"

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
    std::size_t bytes = std::size_t(24) << 20;  // beyond this, idle uploads go
    std::uint64_t idleFrames = 600;             // since a texture was last drawn
    // Or this long, whichever comes first: at a slower frame rate, as on a busy machine or a slower phone, a count of
    // frames alone would hold a scene left behind for longer.
    double idleSeconds = 10;
    std::size_t smallest = std::size_t(64) << 10;  // smaller ones, such as texts, cost too little to go
    // A larger texture is held as several, each a band of its rows about this large. Without a graphics card the driver
    // clears all of a texture's memory when it makes it, at several milliseconds for a large sheet, and bands can be
    // made over several frames as their rows go up.
    std::size_t bandBytes = std::size_t(2) << 20;
    // An upload larger than this in one piece counts as one that a frame had to make at once.
    std::size_t partBytes = std::size_t(1) << 20;
};

// Rows of a texture that one of its bands holds: its own, from `top` to `bottom`, and with a row of each neighbour's
// beside them, from `first` to `end`, so that a picture drawn from its own rows is filtered as from the whole texture.
struct BandRows {
    int top = 0;
    int bottom = 0;
    int first = 0;
    int end = 0;
};

// The bands of a texture `height` rows high, each with `rows` rows of its own but the last; one band when that is all.
std::vector<BandRows> bandsOf(int height, int rows);

// One band's part of a batch: corners in the band's own texture coordinates, and the triangles that join them.
struct BandShare {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

// Shares out quads, four corners each in the coordinates of the whole texture of `height` rows, among its bands, and
// cuts those that cross from one band into another at the edge between them, so that each part draws from its band's
// own rows and shows what the whole would. `shares` holds one for each band, emptied first.
void shareAmongBands(std::span<const Vertex> quads, std::span<const BandRows> bands, int height,
                     std::vector<BandShare>& shares);

// An upload that may go, for `idleUploads`.
struct HeldUpload {
    std::uint64_t key = 0;
    std::size_t bytes = 0;
    std::uint64_t lastDrawn = 0;
    double drawnAt = 0;  // in seconds, on the clock of `idleUploads`
    bool kept = false;   // never goes
};

// The keys of the uploads to let go in frame `frame`, at `seconds`: the longest idle first, until what stays fits the
// budget. Uploads drawn within the last `idleFrames` and `idleSeconds`, and kept ones, always stay.
std::vector<std::uint64_t> idleUploads(std::vector<HeldUpload> held, std::uint64_t frame, double seconds,
                                       const UploadBudget& budget);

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
    // Uploads about `bytes` more of a texture whose pixels were made ahead, in bands of whole rows, so that a large one
    // needn't go up in one frame; less where that would make a second of its bands. Drawing uses it once it is whole,
    // and finishes it first when it is drawn before. Nothing goes up when it is up already, or its pixels were not made
    // ahead. The texture counts as uploaded from the first part, since the pixels are then here.
    PartUploaded preloadPart(const Ref<Texture>& texture, std::size_t bytes);
    // What the next `preloadPart` of the texture will make of its bands.
    std::size_t nextPartMakes(const Texture& texture) const;
    // Uploads what the list would draw, and draws nothing: what a frame costs a window besides the drawing.
    void uploadOnly(const DrawList& list, const Letterbox& box);

    // What is uploaded now, in bytes of pixels.
    std::size_t heldBytes() const;
    // What the uploads since the last call cost.
    UploadTally takeTally();

private:
    struct Upload {
        std::weak_ptr<Texture> source;
        // A band's texture is made when its first row goes up. None when the renderer could not make them.
        std::vector<BandRows> bands;
        std::vector<std::shared_ptr<SDL_Texture>> textures;
        int height = 0;
        bool opaque = false;
        std::size_t bytes = 0;
        std::uint64_t lastDrawn = 0;
        double drawnAt = 0;
        // While it goes up in parts: the pixels, and how many of their rows are in the bands.
        Bitmap pending;
        int rowsDone = 0;

        bool whole() const { return pending.pixels.empty(); }
    };

    const Upload& upload(const Ref<Texture>& texture, Look look);
    // Lays out the bands for these pixels and makes the first, without filling it.
    bool begin(Upload& upload, const Texture& texture, Bitmap bitmap);
    // Makes a band's texture, unfilled; null when the renderer cannot.
    std::shared_ptr<SDL_Texture> make(int width, int height);
    // Fills up to `rows` more rows, making the bands that they reach; the upload is whole once the last is in.
    void fill(Upload& upload, int rows);
    // Frame by frame: the uploads whose source has gone go, and then those idle for long.
    void startFrame();
    void endFrame();
    void paintBatch(const Batch& batch, std::span<const Quad> quads, const Letterbox& box);
    void submit(SDL_Texture* texture, int blendMode, std::span<const Vertex> vertices, std::span<const int> indices);
    void letGo(std::unordered_map<std::uint64_t, Upload>::iterator upload);
    void letIdleUploadsGo();
    void count(const Texture& texture, double painting, double uploading, double ownUploading, std::size_t bytes);

    SDL_Renderer& _renderer;
    UploadBudget _budget;
    std::uint64_t _frame = 0;
    std::chrono::steady_clock::time_point _made = std::chrono::steady_clock::now();
    double _seconds = 0;  // when this frame began, since the painter was made
    std::unordered_map<std::uint64_t, Upload> _uploads;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;  // of quads, two triangles each
    std::vector<BandShare> _bandShares;
    UploadTally _tally;
};

}  // namespace qelt

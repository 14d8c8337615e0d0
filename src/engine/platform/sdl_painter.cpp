#include "engine/platform/sdl_painter.h"

#include <SDL.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <tuple>

#include "engine/gfx/kept_uploads.h"
#include "engine/gfx/rasterizer.h"

namespace qelt {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

Letterbox::Letterbox(Size window, Size screen)
    : screenHeight(screen.height),
      scale(std::min(window.width / screen.width, window.height / screen.height)),
      corner{std::round((window.width - screen.width * scale) / 2),
             std::round((window.height - screen.height * scale) / 2)} {}

std::vector<std::uint64_t> idleUploads(std::vector<HeldUpload> held, std::uint64_t frame, const UploadBudget& budget) {
    std::size_t total = 0;
    for (const HeldUpload& upload : held) total += upload.bytes;
    std::vector<std::uint64_t> going;
    if (total <= budget.bytes) return going;
    std::erase_if(held, [&](const HeldUpload& upload) {
        return upload.kept || upload.bytes < budget.smallest || frame - upload.lastDrawn < budget.idleFrames;
    });
    std::ranges::sort(held, [](const HeldUpload& a, const HeldUpload& b) {
        return std::tie(a.lastDrawn, b.bytes, a.key) < std::tie(b.lastDrawn, a.bytes, b.key);
    });
    for (const HeldUpload& upload : held) {
        if (total <= budget.bytes) break;
        going.push_back(upload.key);
        total -= upload.bytes;
    }
    return going;
}

SdlPainter::~SdlPainter() {
    forgetTextures();
}

void SdlPainter::forgetTextures() {
    while (!_uploads.empty()) letGo(_uploads.begin());
}

std::size_t SdlPainter::heldBytes() const {
    std::size_t total = 0;
    for (const auto& [key, upload] : _uploads) total += upload.bytes;
    return total;
}

void SdlPainter::letGo(std::unordered_map<std::uint64_t, Upload>::iterator upload) {
    if (const Ref<Texture> source = upload->second.source.lock(); source && upload->second.texture) {
        source->countUpload(-1);
    }
    _uploads.erase(upload);
}

void SdlPainter::letIdleUploadsGo() {
    std::vector<HeldUpload> held;
    held.reserve(_uploads.size());
    for (const auto& [key, upload] : _uploads) {
        const Ref<Texture> source = upload.source.lock();
        held.push_back({key, upload.bytes, upload.lastDrawn, source && isUploadKept(*source)});
    }
    const std::vector<std::uint64_t> going = idleUploads(std::move(held), _frame, _budget);
    for (const std::uint64_t key : going) letGo(_uploads.find(key));
#ifdef __GLIBC__
    // The driver's smaller textures came from the heap, and free pages in its middle stay with the process until then.
    if (!going.empty()) malloc_trim(0);
#endif
}

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

UploadTally SdlPainter::takeTally() {
    return std::exchange(_tally, {});
}

void SdlPainter::count(const Texture& texture, double painting, double uploading, std::size_t bytes) {
    _tally.paintingMillis += painting;
    _tally.uploadingMillis += uploading;
    _tally.bytes += bytes;
    ++_tally.textures;
    if (painting + uploading <= _tally.longestMillis) return;
    _tally.longestMillis = painting + uploading;
    _tally.longest = texture.file() ? texture.file()->filename().string()
                                    : fmt::format("{} by {}", texture.width(), texture.height());
}

const SdlPainter::Upload& SdlPainter::upload(const Ref<Texture>& texture, Look look) {
    const auto [entry, fresh] = _uploads.try_emplace(texture->id() * 2 + (look == Look::Grey));
    Upload& upload = entry->second;
    upload.lastDrawn = _frame;
    if (!fresh && upload.whole()) return upload;
    const auto start = Clock::now();
    double painting = 0;
    const int rowsBefore = upload.rowsDone;
    if (fresh) {
        upload.source = texture;
        Bitmap pixels = pixelsToShow(*texture, look);
        painting = millisSince(start);
        if (!begin(upload, *texture, std::move(pixels))) return upload;
    }
    // Begun ahead in parts, and drawn before they are all in.
    const std::size_t rowBytes = std::size_t(upload.pending.width) * sizeof(Color);
    if (!upload.whole()) fill(upload, upload.pending.height);
    count(*texture, painting, millisSince(start) - painting, std::size_t(upload.rowsDone - rowsBefore) * rowBytes);
    return upload;
}

PartUploaded SdlPainter::preloadPart(const Ref<Texture>& texture, std::size_t bytes) {
    const auto start = Clock::now();
    const auto [entry, fresh] = _uploads.try_emplace(texture->id() * 2);
    Upload& upload = entry->second;
    if (fresh) {
        // Pixels made here would hold up the frame more than any upload.
        if (!texture->primed()) {
            _uploads.erase(entry);
            return {};
        }
        upload.source = texture;
        upload.lastDrawn = _frame;
        if (!begin(upload, *texture, pixelsToShow(*texture, Look::Normal))) return {};
    }
    if (upload.whole()) return {};
    const std::size_t rowBytes = std::size_t(upload.pending.width) * sizeof(Color);
    const int rows = int(std::clamp<std::size_t>(bytes / rowBytes, 1, std::size_t(upload.pending.height)));
    const int before = upload.rowsDone;
    fill(upload, rows);
    const std::size_t sent = std::size_t(upload.rowsDone - before) * rowBytes;
    count(*texture, 0, millisSince(start), sent);
    return {.bytes = sent, .more = !upload.whole()};
}

bool SdlPainter::begin(Upload& upload, const Texture& texture, Bitmap bitmap) {
    SDL_Texture* made =
        SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!made) {
        diagnose("no texture of {} by {}: {}", bitmap.width, bitmap.height, SDL_GetError());
        return false;
    }
    upload.texture.reset(made, SDL_DestroyTexture);
    upload.opaque = bitmap.opaque;
    upload.bytes = bitmap.pixels.size() * sizeof(Color);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    _tally.madeBytes += upload.bytes;
    texture.countUpload(1);
    upload.pending = std::move(bitmap);
    upload.rowsDone = 0;
    if (upload.pending.pixels.empty()) upload.pending = {};
    return true;
}

void SdlPainter::fill(Upload& upload, int rows) {
    Bitmap& pixels = upload.pending;
    rows = std::min(rows, pixels.height - upload.rowsDone);
    const SDL_Rect band{0, upload.rowsDone, pixels.width, rows};
    SDL_UpdateTexture(upload.texture.get(), &band, &pixels.pixels[std::size_t(upload.rowsDone) * pixels.width],
                      pixels.width * int(sizeof(Color)));
    upload.rowsDone += rows;
    if (upload.rowsDone == pixels.height) pixels = {};
}

namespace {

// In the window's pixels; empty when the batch draws nothing.
SDL_Rect clipOf(const Batch& batch, const DrawList& list, const Letterbox& box) {
    const auto [left, top, right, bottom] = toPixels(batch.clip, list.screen(), box.scale);
    return {left + int(box.corner.x), top + int(box.corner.y), right - left, bottom - top};
}

}  // namespace

void SdlPainter::startFrame() {
    ++_frame;
    std::erase_if(_uploads, [](const auto& entry) { return entry.second.source.expired(); });
}

void SdlPainter::endFrame() {
    letIdleUploadsGo();
}

void SdlPainter::paint(const DrawList& list, const Letterbox& box) {
    startFrame();
    SDL_RenderSetClipRect(&_renderer, nullptr);
    SDL_SetRenderDrawColor(&_renderer, 0, 0, 0, 255);
    SDL_RenderClear(&_renderer);
    for (const Batch& batch : list.batches()) {
        const SDL_Rect clip = clipOf(batch, list, box);
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(&_renderer, &clip);
        paintBatch(batch, list.quads(batch), box);
    }
    endFrame();
}

void SdlPainter::uploadOnly(const DrawList& list, const Letterbox& box) {
    startFrame();
    for (const Batch& batch : list.batches()) {
        const SDL_Rect clip = clipOf(batch, list, box);
        if (batch.texture && !SDL_RectEmpty(&clip)) upload(batch.texture, batch.look);
    }
    endFrame();
}

void SdlPainter::paintBatch(const Batch& batch, std::span<const Quad> quads, const Letterbox& box) {
    const Upload* uploaded = batch.texture ? &upload(batch.texture, batch.look) : nullptr;
    if (uploaded && !uploaded->texture) return;
    SDL_Texture* texture = uploaded ? uploaded->texture.get() : nullptr;

    // Blending is much of what a pixel costs without a graphics card, and a map's tiles need none.
    bool opaque = !uploaded || uploaded->opaque;
    _vertices.clear();
    for (const Quad& quad : quads) {
        for (const Vertex& corner : quad) {
            // SDL refuses a whole batch for one texture coordinate that rounding has pushed out of range.
            const Vec2 uv{std::clamp(corner.uv.x, 0.0F, 1.0F), std::clamp(corner.uv.y, 0.0F, 1.0F)};
            _vertices.push_back({box.toWindow(corner.position), corner.color, uv});
            opaque = opaque && corner.color.a == 255;
        }
    }
    const SDL_BlendMode covering = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    submit(texture, batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : covering);

    if (batch.look != Look::Highlight) return;
    for (Vertex& vertex : _vertices) vertex.color.a = std::uint8_t(vertex.color.a * kHighlightGain);
    submit(texture, SDL_BLENDMODE_ADD);
}

void SdlPainter::submit(SDL_Texture* texture, int blendMode) {
    const std::size_t indexCount = _vertices.size() / 4 * 6;
    for (int first = int(_indices.size() / 6 * 4); _indices.size() < indexCount; first += 4) {
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BlendMode(blendMode));
    } else {
        SDL_SetRenderDrawBlendMode(&_renderer, SDL_BlendMode(blendMode));
    }
    SDL_RenderGeometry(&_renderer, texture, reinterpret_cast<const SDL_Vertex*>(_vertices.data()),
                       int(_vertices.size()), _indices.data(), int(indexCount));
}

}  // namespace qelt

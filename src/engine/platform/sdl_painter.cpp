#include "engine/platform/sdl_painter.h"

#include <SDL.h>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <tuple>

#include "engine/base/thread_clock.h"
#include "engine/gfx/kept_uploads.h"
#include "engine/gfx/pages.h"
#include "engine/gfx/rasterizer.h"

namespace qelt {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

Letterbox::Letterbox(Size window, Size screen)
    : screenHeight(screen.height),
      scale(std::min(window.width / screen.width, window.height / screen.height)),
      corner{std::round((window.width - screen.width * scale) / 2),
             std::round((window.height - screen.height * scale) / 2)} {}

std::vector<BandRows> bandsOf(int height, int rows) {
    if (height <= rows) return {{.bottom = height, .end = height}};
    std::vector<BandRows> bands;
    for (int top = 0; top < height; top += rows) {
        const int bottom = std::min(top + rows, height);
        bands.push_back(
            {.top = top, .bottom = bottom, .first = std::max(top - 1, 0), .end = std::min(bottom + 1, height)});
    }
    return bands;
}

std::vector<std::uint64_t> idleUploads(std::vector<HeldUpload> held, std::uint64_t frame, double seconds,
                                       const UploadBudget& budget) {
    std::size_t total = 0;
    for (const HeldUpload& upload : held) total += upload.bytes;
    std::vector<std::uint64_t> going;
    if (total <= budget.bytes) return going;
    std::erase_if(held, [&](const HeldUpload& upload) {
        return upload.kept || upload.bytes < budget.smallest ||
               (frame - upload.lastDrawn < budget.idleFrames && seconds - upload.drawnAt < budget.idleSeconds);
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
    if (const Ref<Texture> source = upload->second.source.lock(); source && !upload->second.bands.empty()) {
        source->countUpload(-1);
    }
    _uploads.erase(upload);
}

void SdlPainter::letIdleUploadsGo() {
    std::vector<HeldUpload> held;
    held.reserve(_uploads.size());
    for (const auto& [key, upload] : _uploads) {
        const Ref<Texture> source = upload.source.lock();
        held.push_back({key, upload.bytes, upload.lastDrawn, upload.drawnAt, source && isUploadKept(*source)});
    }
    const std::vector<std::uint64_t> going = idleUploads(std::move(held), _frame, _seconds, _budget);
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

void SdlPainter::count(const Texture& texture, double painting, double uploading, double ownUploading,
                       std::size_t bytes) {
    _tally.paintingMillis += painting;
    _tally.uploadingMillis += uploading;
    _tally.ownUploadingMillis += ownUploading;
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
    upload.drawnAt = _seconds;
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
    const double ownStart = threadMillis();
    // Begun ahead in parts, and drawn before they are all in.
    const std::size_t rowBytes = std::size_t(upload.pending.width) * sizeof(Color);
    if (!upload.whole()) fill(upload, upload.pending.height);
    const std::size_t sent = std::size_t(upload.rowsDone - rowsBefore) * rowBytes;
    count(*texture, painting, millisSince(start) - painting, threadMillis() - ownStart, sent);
    if (sent > _budget.partBytes) {
        ++_tally.atOnce;
        _tally.atOnceBytes += sent;
    }
    return upload;
}

PartUploaded SdlPainter::preloadPart(const Ref<Texture>& texture, std::size_t bytes) {
    const auto start = Clock::now();
    const double ownStart = threadMillis();
    const std::size_t madeBefore = _tally.madeBytes;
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
        upload.drawnAt = _seconds;
        if (!begin(upload, *texture, pixelsToShow(*texture, Look::Normal))) return {};
    }
    if (upload.whole()) return {};
    const std::size_t rowBytes = std::size_t(upload.pending.width) * sizeof(Color);
    // The memory of a band that the part makes costs about as much as its upload, and counts against its bytes. A
    // band is made by the part that begins in its rows: another part stops short of it.
    const int before = upload.rowsDone;
    const int height = upload.pending.height;
    std::size_t left = bytes - std::min(bytes, _tally.madeBytes - madeBefore);
    const auto rowsFor = [&](std::size_t budget) {
        return before + int(std::clamp<std::size_t>(budget / rowBytes, 1, std::size_t(height - before)));
    };
    int to = rowsFor(left);
    for (std::size_t band = 0; band < upload.bands.size() && upload.bands[band].first < to; ++band) {
        const BandRows held = upload.bands[band];
        if (upload.textures[band]) continue;
        if (held.first > before) {
            to = held.first;
            break;
        }
        left -= std::min(left, std::size_t(held.end - held.first) * rowBytes);
        to = rowsFor(left);
    }
    fill(upload, to - before);
    const std::size_t sent = std::size_t(upload.rowsDone - before) * rowBytes;
    count(*texture, 0, millisSince(start), threadMillis() - ownStart, sent);
    return {.bytes = sent, .more = !upload.whole(), .made = _tally.madeBytes - madeBefore};
}

std::size_t SdlPainter::nextPartMakes(const Texture& texture) const {
    const std::size_t rowBytes = std::size_t(std::max(texture.width(), 1)) * sizeof(Color);
    const auto found = _uploads.find(texture.id() * 2);
    if (found == _uploads.end()) {
        // Its first band, made by the part that begins it.
        if (!texture.primed()) return 0;
        const BandRows first =
            bandsOf(texture.height(), int(std::max<std::size_t>(_budget.bandBytes / rowBytes, 1))).front();
        return std::size_t(first.end - first.first) * rowBytes;
    }
    // The band in whose rows the next part begins, unless it is made; a part stops short of the next.
    const Upload& upload = found->second;
    if (upload.whole()) return 0;
    for (std::size_t band = 0; band < upload.bands.size(); ++band) {
        const BandRows held = upload.bands[band];
        if (held.first <= upload.rowsDone && upload.rowsDone < held.end && !upload.textures[band])
            return std::size_t(held.end - held.first) * rowBytes;
    }
    return 0;
}

bool SdlPainter::begin(Upload& upload, const Texture& texture, Bitmap bitmap) {
    const std::size_t rowBytes = std::size_t(std::max(bitmap.width, 1)) * sizeof(Color);
    upload.bands = bandsOf(bitmap.height, int(std::max<std::size_t>(_budget.bandBytes / rowBytes, 1)));
    upload.textures.assign(upload.bands.size(), nullptr);
    const BandRows& first = upload.bands.front();
    upload.textures.front() = make(bitmap.width, first.end - first.first);
    if (!upload.textures.front()) {
        upload.bands.clear();
        upload.textures.clear();
        return false;
    }
    upload.height = bitmap.height;
    upload.opaque = bitmap.opaque;
    upload.bytes = bitmap.pixels.size() * sizeof(Color);
    texture.countUpload(1);
    upload.pending = std::move(bitmap);
    upload.rowsDone = 0;
    if (upload.pending.pixels.empty()) upload.pending = {};
    return true;
}

std::shared_ptr<SDL_Texture> SdlPainter::make(int width, int height) {
    SDL_Texture* made = SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!made) {
        diagnose("no texture of {} by {}: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    _tally.madeBytes += std::size_t(width) * height * sizeof(Color);
    return {made, SDL_DestroyTexture};
}

void SdlPainter::fill(Upload& upload, int rows) {
    const Bitmap& pixels = upload.pending;
    const int from = upload.rowsDone, to = std::min(from + rows, pixels.height);
    const int width = pixels.width;
    for (std::size_t band = 0; band < upload.bands.size(); ++band) {
        const BandRows held = upload.bands[band];
        const int first = std::max(from, held.first), end = std::min(to, held.end);
        if (first >= end) continue;
        std::shared_ptr<SDL_Texture>& texture = upload.textures[band];
        if (!texture) texture = make(width, held.end - held.first);
        if (!texture) {
            // It shows nothing, as one that the renderer could not make at all.
            if (const Ref<Texture> source = upload.source.lock()) source->countUpload(-1);
            upload.bands.clear();
            upload.textures.clear();
            upload.pending = {};
            return;
        }
        const SDL_Rect part{0, first - held.first, width, end - first};
        SDL_UpdateTexture(texture.get(), &part, &pixels.pixels[std::size_t(first) * width], width * int(sizeof(Color)));
    }
    upload.rowsDone = to;
    // The rows in the renderer are not read again. Freeing the pixels gives their pages back to the system at about a
    // quarter of a millisecond a megabyte, 3 ms for the world's largest sheet, unforeseen by the frame that sends the
    // last part: each part gives back those of its own rows instead, and costs that much more. A picture sent whole
    // gives back its own too, which freeing alone may leave to the allocator, to give back with others' all at once
    // when a later free, of whatever size, has it trim its heap.
    giveBackPages(&upload.pending.pixels[std::size_t(from) * width], std::size_t(to - from) * width * sizeof(Color));
    if (upload.rowsDone == pixels.height) upload.pending = {};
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
    _seconds = std::chrono::duration<double>(Clock::now() - _made).count();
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
    if (uploaded && uploaded->bands.empty()) return;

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
    const std::size_t indexCount = _vertices.size() / 4 * 6;
    for (int first = int(_indices.size() / 6 * 4); _indices.size() < indexCount; first += 4) {
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    const SDL_BlendMode covering = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const SDL_BlendMode blend = batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : covering;
    const auto draw = [&](SDL_Texture* texture, std::span<Vertex> vertices, std::span<const int> indices) {
        submit(texture, blend, vertices, indices);
        if (batch.look != Look::Highlight) return;
        for (Vertex& vertex : vertices) vertex.color.a = std::uint8_t(vertex.color.a * kHighlightGain);
        submit(texture, SDL_BLENDMODE_ADD, vertices, indices);
    };
    if (!uploaded || uploaded->bands.size() == 1) {
        draw(uploaded ? uploaded->textures.front().get() : nullptr, _vertices, std::span(_indices).first(indexCount));
        return;
    }
    shareAmongBands(_vertices, uploaded->bands, uploaded->height, _bandShares);
    for (std::size_t band = 0; band < uploaded->bands.size(); ++band) {
        BandShare& share = _bandShares[band];
        if (!share.indices.empty()) draw(uploaded->textures[band].get(), share.vertices, share.indices);
    }
}

namespace {

// At most a quad cut twice.
struct Polygon {
    std::array<Vertex, 8> corners;
    std::size_t size = 0;

    void add(const Vertex& corner) { corners[size++] = corner; }
};

Vertex between(const Vertex& a, const Vertex& b, float t) {
    const auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return std::uint8_t(std::lround(float(from) + (float(to) - float(from)) * t));
    };
    return {.position = a.position + (b.position - a.position) * t,
            .color = {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
                      channel(a.color.a, b.color.a)},
            .uv = a.uv + (b.uv - a.uv) * t};
}

// The part of the polygon on one side of the texture's row `row`, counted in rows from its top.
Polygon cut(const Polygon& polygon, float height, float row, bool below) {
    Polygon kept;
    const auto inside = [&](const Vertex& corner) {
        return below ? corner.uv.y * height >= row : corner.uv.y * height <= row;
    };
    for (std::size_t i = 0; i < polygon.size; ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.size];
        if (inside(from)) kept.add(from);
        if (inside(from) != inside(to)) {
            kept.add(between(from, to, (row / height - from.uv.y) / (to.uv.y - from.uv.y)));
        }
    }
    return kept;
}

bool isParallelogram(std::span<const Vertex> quad) {
    constexpr float kNear = 1e-3F;
    const auto near = [](Vec2 a, Vec2 b, float within) {
        return std::abs(a.x - b.x) <= within && std::abs(a.y - b.y) <= within;
    };
    return near(quad[0].position + quad[2].position, quad[1].position + quad[3].position, 1e-2F) &&
           near(quad[0].uv + quad[2].uv, quad[1].uv + quad[3].uv, kNear);
}

}  // namespace

void shareAmongBands(std::span<const Vertex> quads, std::span<const BandRows> bands, int height,
                     std::vector<BandShare>& shares) {
    if (shares.size() < bands.size()) shares.resize(bands.size());
    for (BandShare& share : shares) {
        share.vertices.clear();
        share.indices.clear();
    }
    const float rows = float(height);
    // A fan of corners, in the band's own texture coordinates.
    const auto put = [&](std::size_t band, std::span<const Vertex> corners) {
        const BandRows held = bands[band];
        BandShare& share = shares[band];
        const int first = int(share.vertices.size());
        for (Vertex corner : corners) {
            corner.uv.y = (corner.uv.y * rows - float(held.first)) / float(held.end - held.first);
            share.vertices.push_back(corner);
        }
        for (int i = 1; i + 1 < int(corners.size()); ++i)
            share.indices.insert(share.indices.end(), {first, first + i, first + i + 1});
    };
    for (std::size_t at = 0; at + 4 <= quads.size(); at += 4) {
        const std::span<const Vertex> quad = quads.subspan(at, 4);
        const auto [lowest, highest] = std::ranges::minmax(quad, {}, [](const Vertex& corner) { return corner.uv.y; });
        // The last band whose own rows begin above the quad, and the first whose own rows reach below it: as a band
        // holds a row of each neighbour's, a quad that ends at the edge of its own rows needs no cut.
        const auto from = std::size_t(std::ranges::upper_bound(bands, lowest.uv.y * rows, {},
                                                               [](const BandRows& band) { return float(band.top); }) -
                                      bands.begin()) -
                          1;
        const auto to = std::size_t(std::ranges::lower_bound(bands, highest.uv.y * rows, {},
                                                             [](const BandRows& band) { return float(band.bottom); }) -
                                    bands.begin());
        // One flat along the edge of two bands is in both.
        if (from >= to) {
            put(std::min(to, bands.size() - 1), quad);
            continue;
        }
        // A parallelogram, as a sprite's quad is however it is scaled and turned, is cut whole, into quads; any other
        // as its two triangles are drawn, so that each part shows what the whole would.
        static constexpr std::array<int, 4> kWhole{0, 1, 2, 3};
        static constexpr std::array<int, 3> kFirst{0, 1, 2}, kSecond{0, 2, 3};
        const auto share = [&](std::span<const int> corners) {
            Polygon rest;
            for (const int corner : corners) rest.add(quad[std::size_t(corner)]);
            for (std::size_t band = from; band <= to && rest.size >= 3; ++band) {
                const float edge = float(bands[band].bottom);
                const Polygon part = band == to ? rest : cut(rest, rows, edge, false);
                if (band < to) rest = cut(rest, rows, edge, true);
                if (part.size >= 3) put(band, std::span(part.corners).first(part.size));
            }
        };
        if (isParallelogram(quad)) {
            share(kWhole);
        } else {
            share(kFirst);
            share(kSecond);
        }
    }
}

void SdlPainter::submit(SDL_Texture* texture, int blendMode, std::span<const Vertex> vertices,
                        std::span<const int> indices) {
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BlendMode(blendMode));
    } else {
        SDL_SetRenderDrawBlendMode(&_renderer, SDL_BlendMode(blendMode));
    }
    SDL_RenderGeometry(&_renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()), int(vertices.size()),
                       indices.data(), int(indices.size()));
}

}  // namespace qelt

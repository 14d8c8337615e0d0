#include "engine/gfx/picture_uploads.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "engine/base/thread_clock.h"
#include "engine/base/thread_priority.h"
#include "engine/gfx/rasterizer.h"
#include "engine/scene/director.h"

namespace qelt {
namespace {

// Without a graphics card the driver makes and clears a new texture's memory at most of a millisecond a megabyte, and
// then copies the pixels in at a fifth of that. Spread over the frames of a cloud, a scene's pictures needn't all go up
// in the one that shows it, and a large sheet goes up in parts. A frame hands over parts until it has spent its share
// of time, so that a quick machine empties the queue in the few frames that a cloud or the loading screen covers, and
// a slower one still spends no more than that share a frame. The share is of the thread's own time: on a busy machine
// the waits for a core would otherwise leave the queue full until the scene that draws it.
constexpr std::size_t kUploadPartBytes = std::size_t(1) << 20;
constexpr double kUploadMillisPerFrame = 2.5;
// However quick the parts: what a frame may hand over at most, the memory that it makes included.
constexpr std::size_t kUploadBytesPerFrame = std::size_t(8) << 20;

// A text takes a fraction of a millisecond to paint and an emoji a few: painted ahead, they take their time from a few
// quiet frames, not from the one that first shows them.
constexpr double kPaintingMillisPerFrame = 2;

}  // namespace

Bitmap decodeToShow(const Path& file) {
    // SDL keeps a thread's last error, such as a bad file's, in storage of that thread, which it lets go only for
    // threads of its own making; the decoding threads are not.
    struct LetGoOfSdlsStorage {
        ~LetGoOfSdlsStorage() { SDL_TLSCleanup(); }
    } const letGo;
    Bitmap bitmap = loadBitmap(file);
    prepareToShow(bitmap);
    return bitmap;
}

void uploadSome(UploadQueue& queue) {
    const double start = threadMillis();
    std::size_t bytes = 0;
    // A part that makes memory, as a texture's first part or one that begins a band of a large one's rows does, costs
    // much more than one that fills rows of a band made before. So the next part is expected to cost as much as the
    // costliest of this frame and the last, not as the part before it, and one that makes memory at least what the
    // last such part did for each byte that it makes: a sheet's first band behind small textures would otherwise take
    // the frame far past its share. The first of a frame goes whatever it may cost, so that the queue empties.
    Window& window = director().window();
    const auto expected = [&](double costliest) {
        return std::max(costliest, queue.millisPerMadeByte * double(window.nextPartMakes(*queue.textures.front())));
    };
    double costliest = std::exchange(queue.costliestPart, 0);
    for (bool first = true; !queue.textures.empty() && bytes < kUploadBytesPerFrame &&
                            (first || threadMillis() - start + expected(costliest) < kUploadMillisPerFrame);
         first = false) {
        const double before = threadMillis();
        const PartUploaded sent = window.preloadPart(queue.textures.front(), kUploadPartBytes);
        const double part = threadMillis() - before;
        costliest = std::max(costliest, part);
        queue.costliestPart = std::max(queue.costliestPart, part);
        if (sent.made > 0) queue.millisPerMadeByte = part / double(sent.made);
        // Without a graphics card, the memory of a texture, or of a band of a large one, is made and cleared first.
        bytes += sent.bytes + sent.made;
        // The rest of a large one waits for the next part.
        if (!sent.more) queue.textures.pop_front();
    }
}

void paintSome(std::deque<Ref<Texture>>& queue) {
    const auto start = std::chrono::steady_clock::now();
    while (!queue.empty() &&
           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() <
               kPaintingMillisPerFrame) {
        const Ref<Texture> texture = std::move(queue.front());
        queue.pop_front();
        // One that went up meanwhile needn't be painted again, nor one that only this queue still holds.
        if (texture->uploads() == 0 && texture.use_count() > 1) director().window().preload(texture);
    }
}

std::vector<Preparing> decodeInShares(std::vector<Ref<Texture>> textures, std::size_t threads, bool givesWay) {
    std::ranges::sort(textures);
    textures.erase(std::unique(textures.begin(), textures.end()), textures.end());
    std::vector<std::vector<Ref<Texture>>> shares(threads);
    std::vector<std::size_t> pixels(threads);
    std::ranges::sort(textures, std::greater{},
                      [](const auto& texture) { return texture->width() * texture->height(); });
    for (Ref<Texture>& texture : textures) {
        const auto least = std::ranges::min_element(pixels) - pixels.begin();
        pixels[least] += std::size_t(texture->width()) * texture->height();
        shares[least].push_back(std::move(texture));
    }
    std::vector<Preparing> batches;
    for (auto& share : shares) {
        if (share.empty()) continue;
        std::vector<Path> files;
        for (const auto& texture : share) files.push_back(*texture->file());
        auto decode = [files = std::move(files), givesWay] {
            if (givesWay) giveWayToFrames();
            std::vector<Bitmap> decoded;
            for (const Path& file : files) {
                try {
                    decoded.push_back(decodeToShow(file));
                } catch (const std::exception&) {
                    decoded.emplace_back();  // the frame that shows it reports the fault
                }
            }
            return decoded;
        };
        batches.push_back({std::move(share), std::async(std::launch::async, std::move(decode)), givesWay});
    }
    return batches;
}

std::vector<Ref<Texture>> primeBatch(Preparing& batch) {
    std::vector<Bitmap> pixels = batch.pixels.get();
    std::vector<Ref<Texture>> primed;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // A window that has uploaded the texture meanwhile would never take the pixels.
        Texture& texture = *batch.textures[i];
        if (pixels[i].pixels.empty() || texture.uploads() > 0 || texture.primed()) continue;
        texture.prime(std::move(pixels[i]));
        primed.push_back(std::move(batch.textures[i]));
    }
    return primed;
}

void uploadNow(Preparing& batch) {
    for (const Ref<Texture>& texture : primeBatch(batch)) director().window().preload(texture);
}

}  // namespace qelt

// The picture cache's side that serves a frame about to be shown: holding the window's first frame, or a scene's
// revealed behind the last one, until its pictures are in the window, and decoding what a frame draws that nobody
// has decoded yet.
#include "engine/gfx/pictures.h"

#include <chrono>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/pictures_state.h"
#include "engine/scene/director.h"

namespace qelt {

using namespace pictures_detail;

bool Pictures::holdsFrame(const DrawList& list) {
    constexpr std::chrono::milliseconds kLongestFirstHold{500};
    constexpr std::chrono::milliseconds kLongestSceneHold{300};
    constexpr std::size_t kSceneFrameTakesOver = std::size_t(1) << 20;
    if ((_state->firstFrameShown && !_state->revealing) || !preparesAhead()) return false;
    std::vector<Ref<Texture>> drawn;
    for (const Batch& batch : list.batches()) {
        if (batch.texture && batch.texture->file() && std::ranges::find(drawn, batch.texture) == drawn.end())
            drawn.push_back(batch.texture);
    }
    // Those that nobody decodes ahead, or only a thread that gives way to the frames, would be decoded by the frame
    // that shows them, and go up whole in it.
    if (_state->revealing) prepare(drawn, Need::Soon);
    // A scene's frame may hand over the last few small ones itself, as any frame hands over its share.
    std::size_t left = 0;
    for (const Ref<Texture>& texture : drawn) {
        if (onTheirWay({texture})) left += std::size_t(texture->width()) * texture->height() * sizeof(Color);
    }
    const std::size_t allowed = _state->firstFrameShown ? kSceneFrameTakesOver : 0;
    const auto now = std::chrono::steady_clock::now();
    const auto longest = _state->firstFrameShown ? kLongestSceneHold : kLongestFirstHold;
    if (left > allowed && now < _state->frameHeld.value_or(now) + longest) {
        if (!_state->frameHeld) _state->frameHeld = now;
        sendFirst(drawn);
        return true;
    }
    _state->frameHeld.reset();
    _state->firstFrameShown = true;
    _state->revealing = false;
    return false;
}

void Pictures::revealBehind() {
    _state->revealing = true;
    _state->frameHeld.reset();
}

void Pictures::decodeDrawn(const DrawList& list) {
    if (!preparesAhead()) return;
    std::vector<Ref<Texture>> wanted;
    for (const Batch& batch : list.batches()) {
        if (batch.texture && needsPixels(*batch.texture)) wanted.push_back(batch.texture);
    }
    std::ranges::sort(wanted);
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    // A background load that has decoded one of them hands it over. One still decoding is left to go on: its thread
    // gives way to the frames, so the frame decodes the picture again at its own priority, beside the others.
    std::erase_if(wanted, [&](const Ref<Texture>& texture) {
        Load* const load = _state->loadDecoding(*texture);
        if (!load) return false;
        if (!load->ready()) {
            load->drawnFirst = true;
            return false;
        }
        const bool sound = guarded([&] {
            Bitmap pixels = load->pixels.get();
            if (needsPixels(*texture)) texture->prime(std::move(pixels));
        });
        // As the load would have: a file that is no good reaches its callback as none. Reported once, it is shown as
        // nothing, as a texture whose pixels cannot be made is, rather than decoded again by the frame.
        if (!sound) {
            load->texture.reset();
            texture->prime(Bitmap::filled(texture->width(), texture->height(), {0, 0, 0, 0}));
        }
        if (texture->primed()) director().window().preload(texture);
        return true;
    });
    // One picture is decoded as soon here as on another thread, unless a thread has begun it already.
    if (wanted.empty() || (wanted.size() == 1 && !_state->preparedAlone(*wanted.front()))) return;
    // Those on their way already come from there, unless their thread gives way to the frames and is not done: then
    // they are decoded again here, and that thread's pixels find them in the window.
    std::vector<Preparing> awaited;
    std::erase_if(_state->preparing, [&](Preparing& batch) {
        if (!State::awaitable(batch) || std::ranges::none_of(batch.textures, [&](const auto& held) {
                return std::ranges::binary_search(wanted, held);
            }))
            return false;
        awaited.push_back(std::move(batch));
        return true;
    });
    std::erase_if(wanted, [&](const Ref<Texture>& texture) {
        return std::ranges::any_of(awaited, [&](const Preparing& batch) {
            return std::ranges::find(batch.textures, texture) != batch.textures.end();
        });
    });
    for (Preparing& batch : decodeInShares(std::move(wanted), kDrawnThreads, false))
        awaited.push_back(std::move(batch));
    // Meanwhile the texts and the other painted pictures of the frame are made and uploaded here, rather than one by
    // one as they are drawn. A window draws nothing of a batch clipped away.
    for (const Batch& batch : list.batches()) {
        const bool shown = batch.clip.width > 0 && batch.clip.height > 0;
        if (shown && batch.texture && !batch.texture->file() && batch.texture->uploads() == 0 &&
            batch.look == Look::Normal) {
            director().window().preload(batch.texture);
        }
    }
    for (Preparing& batch : awaited) uploadNow(batch);
}

}  // namespace qelt

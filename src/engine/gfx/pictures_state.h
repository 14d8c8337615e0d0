// What the picture cache keeps between calls: its textures, sheets and loads, and the decoding under way. Shared by
// the cache and by its frame side; only pictures.cpp and pictures_frame.cpp include it.
#pragma once

#include <chrono>
#include <deque>
#include <future>
#include <map>

#include "engine/gfx/picture_uploads.h"
#include "engine/gfx/pictures.h"

namespace qelt {
namespace pictures_detail {

constexpr std::size_t kDecodingThreads = 3;
// For the pictures of one frame, which waits for them.
constexpr std::size_t kDrawnThreads = 6;

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

inline bool needsPixels(const Texture& texture) {
    return texture.file() && texture.uploads() == 0 && !texture.primed();
}

struct Load {
    std::string name;
    std::function<void(Ref<Texture>)> done;
    Ref<Texture> texture;
    std::future<Bitmap> pixels;
    bool started = false;
    // A frame drew it before the load was done, and decoded it itself: a file that proves bad was reported there.
    bool drawnFirst = false;

    bool ready() const {
        return !pixels.valid() || pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

}  // namespace pictures_detail

struct Pictures::State {
    template <class Value>
    using ByName = pictures_detail::ByName<Value>;
    using Load = pictures_detail::Load;

    ByName<Ref<Texture>> textures;   // by file
    ByName<std::string> fileOfName;  // spares the search on disk
    ByName<ByName<Frame>> sheets;
    ByName<Path> sheetImages;
    ByName<Frame> frames;
    std::deque<Load> loads;
    std::vector<Preparing> preparing;
    // Decoded ahead but not yet in the window, such as the sheets loaded while another scene was shown: uploaded a few
    // a frame, so that the frame that shows them needn't.
    UploadQueue toUpload;
    // Painted textures, such as texts, that a scene will draw: painted and uploaded a few a frame.
    std::deque<Ref<Texture>> toPaint;
    // Those of the toUpload queue that go up first, as the next scene's; and next, those asked for soon.
    std::vector<Ref<Texture>> firsts;
    std::vector<Ref<Texture>> soon;
    Loading loading = Loading::Inline;
    // While the window's first frame, or a scene's revealed behind the last one shown, waits for its pictures, since
    // when; whether the window has shown a frame, and whether a scene waits to be revealed.
    std::optional<std::chrono::steady_clock::time_point> frameHeld;
    bool firstFrameShown = false;
    bool revealing = false;

    // Whether a thread of the frames' priority decodes the texture with no others, or has done so, so that waiting for
    // it costs no more than its own decoding.
    bool preparedAlone(const Texture& texture) const {
        return std::ranges::any_of(preparing, [&](const Preparing& batch) {
            return batch.textures.size() == 1 && batch.textures.front().get() == &texture && awaitable(batch);
        });
    }

    // A frame never waits for a thread that gives way to the frames: on a busy machine that thread gets a core only
    // when nothing else wants one, and the frame would wait as long. What it has done is taken, though.
    static bool awaitable(const Preparing& batch) { return !batch.givesWay || batch.ready(); }

    bool beingPrepared(const Texture& texture) const {
        return std::ranges::any_of(preparing, [&](const Preparing& batch) {
            return std::ranges::any_of(batch.textures, [&](const auto& held) { return held.get() == &texture; });
        });
    }

    // Whether a thread of the frames' priority decodes it, or a thread has done so already.
    bool decodedInTime(const Texture& texture) {
        return std::ranges::any_of(preparing,
                                   [&](const Preparing& batch) {
                                       return awaitable(batch) &&
                                              std::ranges::any_of(batch.textures, [&](const auto& held) {
                                                  return held.get() == &texture;
                                              });
                                   }) ||
               std::ranges::any_of(loads, [&](const Load& load) {
                   return load.texture.get() == &texture && load.pixels.valid() && load.ready();
               });
    }

    // A background load that decodes it now.
    Load* loadDecoding(const Texture& texture) {
        const auto found = std::ranges::find_if(
            loads, [&](const Load& load) { return load.texture.get() == &texture && load.pixels.valid(); });
        return found == loads.end() ? nullptr : &*found;
    }

    // Whether a thread decodes it now, or a background load of a sheet's image waits to.
    bool beingDecoded(const Texture& texture) {
        return beingPrepared(texture) || std::ranges::any_of(loads, [&](const Load& load) {
                   return load.texture.get() == &texture && (load.pixels.valid() || !load.started);
               });
    }

    void queueUpload(const Ref<Texture>& texture) {
        if (texture && texture->primed() && texture->uploads() == 0 &&
            std::ranges::find(toUpload.textures, texture) == toUpload.textures.end()) {
            toUpload.textures.push_back(texture);
        }
    }

    Ref<Texture> textureOf(const Path& file) {
        const std::string key = file.lexically_normal();
        if (const auto known = textures.find(key); known != textures.end()) return known->second;
        return textures[key] = Texture::fromFile(file);
    }
};

}  // namespace qelt

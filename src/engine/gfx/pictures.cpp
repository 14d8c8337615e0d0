#include "engine/gfx/pictures.h"

#include <array>
#include <chrono>
#include <deque>
#include <future>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/thread_priority.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/picture_uploads.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace qelt {
namespace {

constexpr std::string_view kPictureFolders[] = {"", "images/", "images/ui/"};
constexpr std::size_t kDecodingThreads = 3;
// For the pictures of one frame, which waits for them.
constexpr std::size_t kDrawnThreads = 6;

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

std::optional<Path> findPictureFile(std::string_view name) {
    if (name.empty()) return std::nullopt;
    for (const std::string_view folder : kPictureFolders) {
        auto file = files().find(fmt::format("{}{}", folder, name));
        std::error_code ignored;
        if (file && is_regular_file(*file, ignored)) return file;
    }
    return std::nullopt;
}

Rect readFrameRect(const nlohmann::json& value, const Texture& texture) {
    const auto [x, y, width, height] = value.get<std::array<float, 4>>();
    const Rect rect{x, y, width, height};
    if (std::min({x, y, width, height}) < 0 || rect.right() > float(texture.width()) ||
        rect.top() > float(texture.height())) {
        throw Error("it does not lie within the image");
    }
    return rect;
}

Path imageOfSheet(const Path& sheet, const nlohmann::json& json) {
    return (sheet.parent_path() / json.at("image").get<std::string>()).lexically_normal();
}

bool needsPixels(const Texture& texture) {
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

}  // namespace

struct Pictures::State {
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

PictureAhead::PictureAhead(std::string name, const Path& file)
    : _name(std::move(name)), _file(file.lexically_normal()), _pixels(std::async(std::launch::async, [file] {
          std::vector<Bitmap> decoded(1);
          try {
              decoded.front() = decodeToShow(file);
          } catch (const std::exception&) {
              // The frame that shows it reports the fault.
          }
          return decoded;
      })) {}

Pictures::Pictures() : _state(std::make_unique<State>()) {}
Pictures::~Pictures() = default;

Frame Pictures::findInSheets(std::string_view name) const {
    const auto found = _state->frames.find(name);
    return found == _state->frames.end() ? Frame() : found->second;
}

Ref<Texture> Pictures::findTexture(std::string_view name) {
    if (const auto known = _state->fileOfName.find(name); known != _state->fileOfName.end()) {
        if (const auto held = _state->textures.find(known->second); held != _state->textures.end()) return held->second;
    }
    const auto file = findPictureFile(name);
    if (!file) return nullptr;
    _state->fileOfName[std::string(name)] = file->lexically_normal();
    return _state->textureOf(*file);
}

Frame Pictures::find(std::string_view name) {
    if (Frame frame = findInSheets(name)) return frame;
    return findTexture(name);
}

Frame Pictures::get(std::string_view name) {
    Frame frame = find(name);
    if (!frame) diagnose("no picture \"{}\"", name);
    return frame;
}

bool Pictures::addSheet(std::string_view name) {
    if (hasSheet(name)) return true;
    const auto file = findPictureFile(name);
    if (!file) {
        diagnose("no sprite sheet \"{}\"", name);
        return false;
    }
    ByName<Frame> frames;
    std::string place;
    Path image;
    try {
        const auto json = nlohmann::json::parse(readFile(*file).value_or(""));
        image = imageOfSheet(*file, json);
        const auto texture = _state->textureOf(image);
        for (const auto& [frame, rect] : json.at("frames").items()) {
            place = fmt::format("frame \"{}\": ", frame);
            frames[frame] = Frame(texture, readFrameRect(rect, *texture));
        }
    } catch (const std::exception& error) {
        throw Error("{}: {}{}", file->string(), place, error.what());
    }
    for (const auto& [frameName, frame] : frames) _state->frames[frameName] = frame;
    _state->sheets.emplace(name, std::move(frames));
    _state->sheetImages.emplace(name, std::move(image));
    return true;
}

void Pictures::prepareSheetImage(std::string_view name, Need need) {
    if (!preparesAhead()) return;
    if (const Ref<Texture> image = findSheetImage(name)) prepare(image, need);
}

Ref<Texture> Pictures::findSheetImage(std::string_view name) {
    if (const auto added = _state->sheetImages.find(name); added != _state->sheetImages.end()) {
        return _state->textureOf(added->second);
    }
    // A sheet that is missing or malformed is for `addSheet` to report.
    const auto file = findPictureFile(name);
    const auto json = nlohmann::json::parse(file ? readFile(*file).value_or("") : "", nullptr, false);
    if (!json.is_object() || !json.contains("image") || !json["image"].is_string()) return nullptr;
    Ref<Texture> image;
    guarded([&] { image = _state->textureOf(imageOfSheet(*file, json)); });
    return image;
}

void Pictures::loadSheetInBackground(std::string_view name) {
    if (hasSheet(name)) {
        if (const Ref<Texture> texture = findTexture(_state->sheetImages.find(name)->second.string())) prepare(texture);
        return;
    }
    if (!addSheet(name)) return;
    // Its texture is known already, so that a `prepare` meanwhile leaves its decoding to this load.
    const Path& image = _state->sheetImages.find(name)->second;
    _state->loads.push_back({.name = image.string(), .texture = _state->textureOf(image)});
}

void Pictures::prepare(const Ref<Texture>& texture, Need need) {
    prepare(std::vector{texture}, need);
}

void Pictures::prepare(std::vector<Ref<Texture>> textures, Need need) {
    // Inline there is nothing to gain from decoding early: a run without a window may never need the pixels.
    if (!preparesAhead()) return;
    for (const Ref<Texture>& texture : textures) {
        _state->queueUpload(texture);
        // A frame will wait for it, so it goes up before those that one may draw later.
        if (need == Need::Soon && texture && std::ranges::find(_state->soon, texture) == _state->soon.end())
            _state->soon.push_back(texture);
    }
    // One that a frame will soon wait for is decoded again at the frames' priority when only threads that give way to
    // them have it.
    std::erase_if(textures, [&](const Ref<Texture>& texture) {
        if (!texture || !needsPixels(*texture)) return true;
        return need == Need::Soon ? _state->decodedInTime(*texture) : _state->beingDecoded(*texture);
    });
    for (Preparing& batch : decodeInShares(std::move(textures), kDecodingThreads, need == Need::Later))
        _state->preparing.push_back(std::move(batch));
}

void Pictures::adopt(PictureAhead ahead) {
    if (!preparesAhead()) return;
    const Ref<Texture> texture = findTexture(ahead._name);
    if (!texture || !texture->file() || texture->file()->lexically_normal() != ahead._file) return;
    if (!needsPixels(*texture) || _state->beingDecoded(*texture)) return;
    _state->preparing.push_back({{texture}, std::move(ahead._pixels)});
}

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

void Pictures::prepareDrawing(Node& node) {
    prepare(drawnBy(node));
}

std::vector<Ref<Texture>> Pictures::drawnBy(Node& node) {
    DrawList list;
    list.reset(director().screenSize());
    guarded([&] { node.render(list); });
    std::vector<Ref<Texture>> textures;
    for (const Batch& batch : list.batches()) {
        if (batch.texture && std::ranges::find(textures, batch.texture) == textures.end())
            textures.push_back(batch.texture);
    }
    return textures;
}

bool Pictures::onTheirWay(const std::vector<Ref<Texture>>& textures) {
    return std::ranges::any_of(textures, [&](const Ref<Texture>& texture) {
        // Once its pixels are made, another thread that decodes it too no longer matters.
        return texture && ((needsPixels(*texture) && _state->beingDecoded(*texture)) ||
                           std::ranges::find(_state->toUpload.textures, texture) != _state->toUpload.textures.end());
    });
}

void Pictures::sendFirst(const std::vector<Ref<Texture>>& textures) {
    _state->firsts = textures;
}

void Pictures::paintAhead(Node& node) {
    if (!preparesAhead()) return;
    DrawList list;
    list.reset(director().screenSize());
    guarded([&] { node.renderAsShown(list); });
    for (const Batch& batch : list.batches()) {
        const Ref<Texture>& texture = batch.texture;
        const bool shown = batch.clip.width > 0 && batch.clip.height > 0;
        if (!shown || !texture || texture->file() || texture->uploads() > 0 || batch.look != Look::Normal) continue;
        if (std::ranges::find(_state->toPaint, texture) == _state->toPaint.end()) _state->toPaint.push_back(texture);
    }
}

void Pictures::removeSheet(std::string_view name) {
    const auto sheet = _state->sheets.find(name);
    if (sheet == _state->sheets.end()) return;
    for (const auto& [frameName, frame] : sheet->second) {
        if (findInSheets(frameName).texture() == frame.texture()) _state->frames.erase(frameName);
    }
    _state->sheets.erase(sheet);
    _state->sheetImages.erase(std::string(name));
    // Frames of the same name that the sheet had covered come back.
    for (const auto& [other, frames] : _state->sheets) _state->frames.insert(frames.begin(), frames.end());
}

bool Pictures::hasSheet(std::string_view name) const {
    return _state->sheets.contains(name);
}

void Pictures::loadInBackground(std::string_view name, std::function<void(Ref<Texture>)> done) {
    _state->loads.push_back({std::string(name), std::move(done)});
}

std::size_t Pictures::pendingLoads() const {
    return _state->loads.size() + _state->preparing.size();
}

bool Pictures::uploadsPending() const {
    return pendingLoads() > 0 || !_state->toUpload.textures.empty() || !_state->toPaint.empty();
}

bool Pictures::uploadsQueued() const {
    return !_state->toUpload.textures.empty();
}

bool Pictures::preparesAhead() const {
    return _state->loading == Loading::Threaded;
}

void Pictures::setLoading(Loading loading) {
    _state->loading = loading;
}

void Pictures::finishLoads(Uploads uploads) {
    std::erase_if(_state->preparing, [this](Preparing& batch) {
        if (!batch.ready()) return false;
        for (Ref<Texture>& texture : primeBatch(batch)) _state->toUpload.textures.push_back(std::move(texture));
        return true;
    });
    // Until they are all up; those decoded meanwhile join them at the head.
    for (std::vector<Ref<Texture>>* ahead : {&_state->soon, &_state->firsts}) {
        if (ahead->empty()) continue;
        std::ranges::stable_partition(_state->toUpload.textures, [&](const Ref<Texture>& texture) {
            return std::ranges::find(*ahead, texture) != ahead->end();
        });
        std::erase_if(*ahead, [&](const Ref<Texture>& texture) { return !onTheirWay({texture}); });
    }
    if (uploads == Uploads::AFew) {
        uploadSome(_state->toUpload);
        paintSome(_state->toPaint);
    }
    auto& loads = _state->loads;
    const bool threaded = _state->loading == Loading::Threaded;
    std::size_t open = threaded ? std::min(loads.size(), kDecodingThreads) : loads.size();
    for (std::size_t i = 0; i < open; ++i) {
        Load& load = loads[i];
        if (std::exchange(load.started, true)) continue;
        if (!load.texture) guarded([&] { load.texture = findTexture(load.name); });
        // Inline there is nothing to gain from decoding early: a run without a window may never need the pixels.
        if (load.texture && threaded && needsPixels(*load.texture) && !_state->beingPrepared(*load.texture)) {
            load.pixels = std::async(std::launch::async, [file = *load.texture->file()] {
                giveWayToFrames();
                return decodeToShow(file);
            });
        }
    }
    for (; open > 0 && loads.front().ready(); --open) {
        Load load = std::move(loads.front());
        loads.pop_front();
        // A window that has uploaded the texture meanwhile would never take the pixels.
        const auto prime = [&] {
            Bitmap pixels = load.pixels.get();
            if (load.texture->uploads() == 0) load.texture->prime(std::move(pixels));
        };
        if (load.pixels.valid() && load.drawnFirst) {
            try {
                prime();
            } catch (const std::exception&) {
                load.texture.reset();
            }
        } else if (load.pixels.valid() && !guarded(prime)) {
            load.texture.reset();
        }
        // Then it goes up in parts over the next frames, as those decoded ahead for a scene do, rather than whole in
        // the frame that first draws it.
        _state->queueUpload(load.texture);
        if (load.done) guarded([&] { load.done(load.texture); });
    }
}

void Pictures::purgeUnused() {
    std::erase_if(_state->textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Pictures::forget(std::string_view name) {
    const auto known = _state->fileOfName.find(name);
    if (known == _state->fileOfName.end()) return;
    _state->textures.erase(known->second);
    _state->fileOfName.erase(known);
}

}  // namespace qelt

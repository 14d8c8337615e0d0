/*
 * Names become frames or textures here, looked up first among the frames of added sheets and then
 * among files, with the textures shared through `_state`. Work done ahead takes one path:
 * `prepare`, `adopt` and the background loads have files decoded on other threads, and
 * `finishLoads` hands the pixels to their textures and queues these for upload. So `finishLoads`
 * has to be called again and again, as each call moves the queues on by a limited amount and runs
 * the callbacks of finished loads.
 */
#include "engine/gfx/pictures.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/base/thread_priority.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/picture_uploads.h"
#include "engine/gfx/pictures_state.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace qelt {

using namespace pictures_detail;

namespace {

// Tried in this order, and the first regular file wins, so a full path goes before a bare name in
// `images/`.
constexpr std::string_view kPictureFolders[] = {"", "images/", "images/ui/"};

std::optional<Path> findPictureFile(std::string_view name) {
    if (name.empty()) return std::nullopt;
    for (const std::string_view folder : kPictureFolders) {
        auto file = files().find(fmt::format("{}{}", folder, name));
        std::error_code ignored;
        // With an error code the test answers false for a path that can't be examined, where the
        // other overload would throw; a folder of that name is passed over too.
        if (file && is_regular_file(*file, ignored)) return file;
    }
    return std::nullopt;
}

Rect readFrameRect(const nlohmann::json& value, const Texture& texture) {
    const auto [x, y, width, height] = value.get<std::array<float, 4>>();
    const Rect rect{x, y, width, height};
    // A frame may touch the image's edge but not cross it: in a texture 256 wide, x 200 with width
    // 60 ends at 260 and is refused. `addSheet` puts the file and the frame's name before the
    // message.
    if (std::min({x, y, width, height}) < 0 || rect.right() > float(texture.width()) ||
        rect.top() > float(texture.height())) {
        throw Error("it does not lie within the image");
    }
    return rect;
}

Path imageOfSheet(const Path& sheet, const nlohmann::json& json) {
    // The image is named relative to the sheet's own folder. Normalising turns `ui/../a.png` into
    // `a.png`, the form in which `findTexture` looks textures up as well.
    return (sheet.parent_path() / json.at("image").get<std::string>()).lexically_normal();
}

}  // namespace

PictureAhead::PictureAhead(std::string name, const Path& file)
    : _name(std::move(name)), _file(file.lexically_normal()), _pixels(std::async(std::launch::async, [file] {
          // A list of one, because `adopt` moves this future into a `Preparing`, which holds a
          // list of bitmaps. After a failed decoding the bitmap stays empty, and `primeBatch`
          // skips it.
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
    // A name resolved before needs no search of the folders while its texture is still held. After
    // `purgeUnused` has dropped the texture, the file is searched for again. Names that aren't
    // found are not remembered, so each further call searches the disk anew.
    if (const auto known = _state->fileOfName.find(name); known != _state->fileOfName.end()) {
        if (const auto held = _state->textures.find(known->second); held != _state->textures.end()) return held->second;
    }
    const auto file = findPictureFile(name);
    if (!file) return nullptr;
    _state->fileOfName[std::string(name)] = file->lexically_normal();
    return _state->textureOf(*file);
}

Frame Pictures::find(std::string_view name) {
    // A sheet's frame hides a file of the same name.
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
    // Gathered apart from the state, so that a sheet that fails halfway adds none of its frames. A
    // missing file is reported and gives false, while a malformed one throws.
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
    // A later sheet's frame replaces an earlier one of the same name here, but each sheet keeps
    // its own full list in `sheets`, from which `removeSheet` can bring the covered frame back.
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
    // Parsed without exceptions: a missing or broken file gives a value that is no object, and the
    // check below returns before `file` is dereferenced. The key has to be tested first, since
    // reading an absent one from a constant object is undefined.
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
    // The sheet itself is read and its frames are added at once, on the calling thread; only the
    // decoding of its image is left to the background.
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
        // Textures given twice may stay in the list, since `decodeInShares` drops the repeats.
        if (!texture || !needsPixels(*texture)) return true;
        return need == Need::Soon ? _state->decodedInTime(*texture) : _state->beingDecoded(*texture);
    });
    for (Preparing& batch : decodeInShares(std::move(textures), kDecodingThreads, need == Need::Later))
        _state->preparing.push_back(std::move(batch));
}

void Pictures::adopt(PictureAhead ahead) {
    if (!preparesAhead()) return;
    const Ref<Texture> texture = findTexture(ahead._name);
    // The name may lead to another file by now than when the decoding began, and then the pixels
    // would be the wrong ones. Pixels that aren't taken go with `ahead`, whose future came from
    // `std::async` and so waits for its thread to end.
    if (!texture || !texture->file() || texture->file()->lexically_normal() != ahead._file) return;
    if (!needsPixels(*texture) || _state->beingDecoded(*texture)) return;
    _state->preparing.push_back({{texture}, std::move(ahead._pixels)});
}

void Pictures::prepareDrawing(Node& node) {
    prepare(drawnBy(node));
}

std::vector<Ref<Texture>> Pictures::drawnBy(Node& node) {
    // The node is drawn into a list that is then thrown away, just to see which textures its
    // batches use. Each is given once, in the order of first use.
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
    // True while even one of them is still being decoded or queued; null entries don't count, and
    // an empty list gives false.
    return std::ranges::any_of(textures, [&](const Ref<Texture>& texture) {
        // Once its pixels are made, another thread that decodes it too no longer matters.
        return texture && ((needsPixels(*texture) && _state->beingDecoded(*texture)) ||
                           std::ranges::find(_state->toUpload.textures, texture) != _state->toUpload.textures.end());
    });
}

void Pictures::sendFirst(const std::vector<Ref<Texture>>& textures) {
    // Replaces the textures named by an earlier call rather than adding to them.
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
        // Left out are batches clipped to nothing, textures that come from a file, which `prepare`
        // deals with, and those already uploaded.
        if (!shown || !texture || texture->file() || texture->uploads() > 0 || batch.look != Look::Normal) continue;
        if (std::ranges::find(_state->toPaint, texture) == _state->toPaint.end()) _state->toPaint.push_back(texture);
    }
}

void Pictures::removeSheet(std::string_view name) {
    const auto sheet = _state->sheets.find(name);
    if (sheet == _state->sheets.end()) return;
    for (const auto& [frameName, frame] : sheet->second) {
        // The name may belong to another sheet by now. If A and then B were added with a frame
        // `coin`, removing A leaves B's in place, while removing B erases it and the loop at the
        // end puts A's back. That loop can't overwrite, as `insert` leaves names that exist alone.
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
    // Nothing is looked up yet: `finishLoads` finds the file, starts the decoding and later calls
    // `done`.
    _state->loads.push_back({std::string(name), std::move(done)});
}

std::size_t Pictures::pendingLoads() const {
    // A batch counts as one, however many textures it holds.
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
    // Batches still decoding are left for a later call, so this never waits for them.
    std::erase_if(_state->preparing, [this](Preparing& batch) {
        if (!batch.ready()) return false;
        for (Ref<Texture>& texture : primeBatch(batch)) _state->toUpload.textures.push_back(std::move(texture));
        return true;
    });
    // Until they are all up; those decoded meanwhile join them at the head.
    for (std::vector<Ref<Texture>>* ahead : {&_state->soon, &_state->firsts}) {
        if (ahead->empty()) continue;
        // The partition is stable, so textures keep their order within each group, and `firsts`,
        // moved last, end up before `soon`. A queue of a b c d with c in `soon` and b d in
        // `firsts` becomes c a b d, then b d c a.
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
    // Only this many loads at the front are started and finished in one call. Loads that a
    // callback adds go to the back and wait for the next call, so a callback that keeps loading
    // can't hold this one forever.
    std::size_t open = threaded ? std::min(loads.size(), kDecodingThreads) : loads.size();
    for (std::size_t i = 0; i < open; ++i) {
        Load& load = loads[i];
        // A load still open from an earlier call must not be started twice.
        if (std::exchange(load.started, true)) continue;
        if (!load.texture) guarded([&] { load.texture = findTexture(load.name); });
        // Inline there is nothing to gain from decoding early: a run without a window may never need the pixels.
        if (load.texture && threaded && needsPixels(*load.texture) && !_state->beingPrepared(*load.texture)) {
            // The path is copied for the thread, which therefore touches neither the texture nor
            // the load, and the load can be moved meanwhile.
            load.pixels = std::async(std::launch::async, [file = *load.texture->file()] {
                giveWayToFrames();
                return decodeToShow(file);
            });
        }
    }
    // Finished strictly from the front, so callbacks come in the order of the requests, and a slow
    // load holds back those behind it.
    for (; open > 0 && loads.front().ready(); --open) {
        Load load = std::move(loads.front());
        loads.pop_front();
        // A window that has uploaded the texture meanwhile would never take the pixels.
        const auto prime = [&] {
            // Fetched even when the pixels are no longer wanted, since `get` is what throws the
            // fault of a failed decoding.
            Bitmap pixels = load.pixels.get();
            if (load.texture->uploads() == 0) load.texture->prime(std::move(pixels));
        };
        // A fault is swallowed without a word for a load marked `drawnFirst` and goes through
        // `guarded` for the others. Both ways the texture is reset, so `done` is given null, as it
        // is for a name that wasn't found.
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
    // A count of 1 is the map's own hold, so a texture that a queue or a batch still refers to
    // stays.
    std::erase_if(_state->textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Pictures::forget(std::string_view name) {
    const auto known = _state->fileOfName.find(name);
    if (known == _state->fileOfName.end()) return;
    // Whoever holds the texture keeps it, but the next `findTexture` makes a new one from the
    // file. It goes before the name's entry, which holds the key that is used here.
    _state->textures.erase(known->second);
    _state->fileOfName.erase(known);
}

}  // namespace qelt

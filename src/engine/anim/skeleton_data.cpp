#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/gfx/pictures.h"

namespace qelt {
namespace {

using Json = nlohmann::json;
using Frames = std::map<std::string, Frame>;

// A file as it was parsed, known again by its size and time.
struct Document {
    std::string file;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    std::shared_ptr<const Json> json;
};

std::shared_ptr<const Json> parse(const Path& file) {
    const auto text = readFile(file);
    return text ? std::make_shared<const Json>(Json::parse(*text)) : nullptr;
}

// The skeletons' data lives only while one shows it, so the world map's zombies would be parsed again each time they
// come back into view: their documents are kept a while. A file that has changed since is read again. Null when the
// file cannot be read.
std::shared_ptr<const Json> parsedDocument(const Path& file) {
    constexpr std::size_t kDocumentsKept = 32;
    static std::deque<Document> kept;  // the latest first
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::file_size(file, failed);
    const auto written = failed ? std::filesystem::file_time_type() : std::filesystem::last_write_time(file, failed);
    if (failed) return parse(file);
    if (const auto known = std::ranges::find(kept, file.native(), &Document::file); known != kept.end()) {
        Document document = std::move(*known);
        kept.erase(known);
        if (document.size == size && document.written == written) {
            kept.push_front(std::move(document));
            return kept.front().json;
        }
    }
    std::shared_ptr<const Json> json = parse(file);
    if (!json) return nullptr;
    kept.push_front({file.native(), size, written, json});
    if (kept.size() > kDocumentsKept) kept.pop_back();
    return json;
}

// False, after a diagnostic, when the file is missing.
bool readJson(const std::string& name, const std::function<void(const Json&)>& read) {
    const auto file = files().find(name);
    try {
        if (const auto json = file ? parsedDocument(*file) : nullptr) {
            read(*json);
            return true;
        }
    } catch (const std::exception& error) {
        throw Error("{}: {}", name, error.what());
    }
    diagnose("missing skeleton file {}", name);
    return false;
}

Vec2 pointFrom(const Json& pair) {
    return {pair.at(0), pair.at(1)};
}

// The frames stay out of the frame cache, so their texture can be purged once no skeleton shows it.
Frames readAtlas(const Json& atlas, const Path& folder) {
    const std::string image = folder / atlas.at("image").get<std::string>();
    const Ref<Texture> texture = pictures().findTexture(image);
    if (!texture) throw Error("missing picture {}", image);
    Frames frames;
    for (const auto& [name, area] : atlas.at("frames").items()) {
        frames[name] = Frame(texture, Rect{area.at(0), area.at(1), area.at(2), area.at(3)});
    }
    return frames;
}

SkeletonData::Bone readBone(const Json& json, int index, const Frames& frames) {
    SkeletonData::Bone bone{.parent = json.value("parent", -1), .at = pointFrom(json.value("at", Json{0, 0}))};
    if (bone.parent >= index) throw Error("bone {} comes before its parent", index);
    if (!json.contains("frame")) return bone;
    const auto frame = frames.find(json["frame"]);
    if (frame == frames.end()) throw Error("bone {}: the atlas has no frame {}", index, json["frame"].dump());
    bone.frame = frame->second;
    bone.corner = pointFrom(json.at("corner"));
    return bone;
}

SkeletonData::Track readTrack(const Json& json, std::size_t boneCount) {
    static const std::map<std::string, float BonePose::*> kChannels = {
        {"x", &BonePose::x},           {"y", &BonePose::y},           {"rotate", &BonePose::rotate},
        {"scaleX", &BonePose::scaleX}, {"scaleY", &BonePose::scaleY}, {"alpha", &BonePose::alpha}};
    const auto channel = kChannels.find(json.at("channel"));
    if (channel == kChannels.end()) throw Error("unknown channel {}", json["channel"].dump());
    SkeletonData::Track track{json.at("bone"), channel->second, json.value("repeat", 1.F), json.value("phase", 0.F)};
    for (const Json& key : json.at("keys")) track.keys.push_back({key.at(0), key.at(1)});
    if (track.bone >= boneCount) throw Error("a track moves bone {}, which is not there", track.bone);
    if (track.keys.empty()) throw Error("a track of bone {} has no keys", track.bone);
    return track;
}

void readSkeleton(const Json& json, const Frames& frames, SkeletonData& data) {
    data.size = {json.at("size").at(0), json.at("size").at(1)};
    for (const Json& bone : json.at("bones")) data.bones.push_back(readBone(bone, int(data.bones.size()), frames));
    for (const auto& [name, source] : json.at("animations").items()) {
        SkeletonData::Animation& animation = data.animations[name];
        animation.seconds = source.at("seconds");
        for (const Json& track : source.at("tracks")) animation.tracks.push_back(readTrack(track, data.bones.size()));
    }
}

}  // namespace

float SkeletonData::Track::valueAt(float progress) const {
    // A lap's end belongs to that lap, so that a finished animation rests on its last key.
    const float laps = progress * repeat + phase;
    const float time = laps == 0 ? 0 : laps - std::ceil(laps) + 1;
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
}

Ref<const SkeletonData> SkeletonData::load(std::string_view base) {
    // Read once while any skeleton shows it: a screen that makes its skeletons at every opening parses nothing again.
    static std::map<std::string, std::weak_ptr<const SkeletonData>, std::less<>> shown;
    const auto known = shown.find(base);
    if (known != shown.end()) {
        if (Ref<const SkeletonData> data = known->second.lock()) return data;
    }
    auto data = std::make_shared<SkeletonData>();
    data->name = base;
    Frames frames;
    if (readJson(data->name + ".atlas",
                 [&](const Json& json) { frames = readAtlas(json, Path(base).parent_path()); })) {
        readJson(data->name + ".json", [&](const Json& json) { readSkeleton(json, frames, *data); });
    }
    std::erase_if(shown, [](const auto& entry) { return entry.second.expired(); });
    shown[data->name] = data;
    return data;
}

}  // namespace qelt

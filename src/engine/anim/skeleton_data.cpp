#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/gfx/pictures.h"

namespace qelt {
namespace {

using Json = nlohmann::json;
using Frames = std::map<std::string, Frame>;

// False, after a diagnostic, when the file is missing.
bool readJson(const std::string& name, const std::function<void(const Json&)>& read) {
    const auto text = files().read(name);
    if (!text) {
        diagnose("missing skeleton file {}", name);
        return false;
    }
    try {
        read(Json::parse(*text));
    } catch (const std::exception& error) {
        throw Error("{}: {}", name, error.what());
    }
    return true;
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

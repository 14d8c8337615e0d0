#include "engine/anim/frame_effect.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/gfx/pictures.h"
#include "engine/scene/actions.h"

namespace qelt {
namespace {

struct Animation {
    std::vector<std::string> frames;
    float seconds = 0.05F;
};

using Effect = std::map<std::string, Animation, std::less<>>;

std::map<std::string, Effect, std::less<>>& effects() {
    static std::map<std::string, Effect, std::less<>> all;
    return all;
}

Effect readEffect(std::string_view file, const std::string& text) {
    try {
        const auto json = nlohmann::json::parse(text);
        const std::string sheet = json.at("sheet");
        if (!pictures().hasSheet(sheet)) pictures().addSheet(sheet);
        Effect effect;
        for (const auto& [name, entry] : json.at("animations").items()) {
            Animation animation{.seconds = entry.value("seconds", 0.05F)};
            const std::string pattern = entry.at("frames");
            const int count = entry.at("count");
            const auto hole = pattern.find("{}");
            for (int n = 0; n < count; ++n) {
                animation.frames.push_back(hole == std::string::npos ? pattern
                                                                     : pattern.substr(0, hole) + std::to_string(n) +
                                                                           pattern.substr(hole + 2));
            }
            effect[name] = std::move(animation);
        }
        return effect;
    } catch (const std::exception& error) {
        throw Error("{}: {}", file, error.what());
    }
}

}  // namespace

void addFrameEffect(std::string_view file) {
    if (hasFrameEffect(file)) return;
    const auto text = files().read(std::string(file));
    if (!text) return diagnose("missing effect file {}", file);
    effects()[std::string(file)] = readEffect(file, *text);
}

bool hasFrameEffect(std::string_view file) {
    return effects().contains(file);
}

FrameEffect::FrameEffect(std::string_view file) : _file(file) {
    addFrameEffect(file);
}

void FrameEffect::play(std::string_view name, bool loop) {
    stopAllActions();
    const auto effect = effects().find(_file);
    const Animation* animation = nullptr;
    if (effect != effects().end()) {
        if (const auto found = effect->second.find(name); found != effect->second.end()) animation = &found->second;
    }
    if (!animation) return diagnose("effect {} has no animation {}", _file, name);
    std::vector<Frame> frames;
    for (const std::string& frame : animation->frames) frames.push_back(pictures().get(frame));
    if (frames.empty()) return;
    setFrame(frames.front());
    const Action once = act::animate(std::move(frames), animation->seconds);
    run(loop ? act::forever(once) : once);
}

}  // namespace qelt

/*
 * Reads effect files into a table that lasts as long as the program, and plays their animations on
 * a sprite. Constructing a FrameEffect loads its file and sheet first, so that play can find the
 * animation by name, fetch its frames from the pictures and run them as an action.
 */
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

struct Effect {
    std::string sheet;
    std::map<std::string, Animation, std::less<>> animations;
};

// The local static is built on first use, so it does not depend on the order in which globals
// start. std::less<> lets a string_view be looked up without making a string.
std::map<std::string, Effect, std::less<>>& effects() {
    static std::map<std::string, Effect, std::less<>> all;
    return all;
}

Effect readEffect(std::string_view file, const std::string& text) {
    try {
        const auto json = nlohmann::json::parse(text);
        Effect effect{.sheet = json.at("sheet")};
        for (const auto& [name, entry] : json.at("animations").items()) {
            Animation animation{.seconds = entry.value("seconds", 0.05F)};
            const std::string pattern = entry.at("frames");
            const int count = entry.at("count");
            const auto hole = pattern.find("{}");
            // "baoza_{}.png" has its hole at 6, so n = 3 joins "baoza_", "3" and ".png". A pattern
            // without a hole repeats the same frame `count` times.
            for (int n = 0; n < count; ++n) {
                animation.frames.push_back(hole == std::string::npos ? pattern
                                                                     : pattern.substr(0, hole) + std::to_string(n) +
                                                                           pattern.substr(hole + 2));
            }
            effect.animations[name] = std::move(animation);
        }
        return effect;
    } catch (const std::exception& error) {
        // A parse error or a missing key leaves here as an Error that names the file.
        throw Error("{}: {}", file, error.what());
    }
}

}  // namespace

// The descriptions outlive the picture caches, which a new director starts afresh, so the sheet is looked for each
// time.
void addFrameEffect(std::string_view file) {
    auto known = effects().find(file);
    if (known == effects().end()) {
        const auto text = files().read(std::string(file));
        // Nothing is stored for a missing file, so a later call tries to read it again.
        if (!text) return diagnose("missing effect file {}", file);
        known = effects().emplace(std::string(file), readEffect(file, *text)).first;
    }
    if (!pictures().hasSheet(known->second.sheet)) pictures().addSheet(known->second.sheet);
}

bool hasFrameEffect(std::string_view file) {
    return effects().contains(file);
}

FrameEffect::FrameEffect(std::string_view file) : _file(file) {
    addFrameEffect(file);
}

void FrameEffect::play(std::string_view name, bool loop) {
    // What was running stops even when the new name turns out to be unknown.
    stopAllActions();
    const auto effect = effects().find(_file);
    const Animation* animation = nullptr;
    if (effect != effects().end()) {
        const auto& animations = effect->second.animations;
        if (const auto found = animations.find(name); found != animations.end()) animation = &found->second;
    }
    if (!animation) return diagnose("effect {} has no animation {}", _file, name);
    std::vector<Frame> frames;
    for (const std::string& frame : animation->frames) frames.push_back(pictures().get(frame));
    if (frames.empty()) return;
    // Shows the first frame at once, and has to come before the move below empties the vector.
    setFrame(frames.front());
    const Action once = act::animate(std::move(frames), animation->seconds);
    run(loop ? act::forever(once) : once);
}

}  // namespace qelt

/*
 * Builds the tutorial's speaker, as a moving figure or a still portrait, and looks up what is
 * said. The figure runs itself: each pose that ends starts the next, and the node's own tag is the
 * record of the current one.
 */
#include "game/guide/guide_character.h"

#include <charconv>

#include "engine/anim/skeleton.h"
#include "engine/base/clock.h"
#include "engine/gfx/sprite.h"
#include "state/lang.h"

namespace qelt {
namespace {

constexpr int kPoses = 3;
constexpr int kCharacterOrder = 10;
constexpr Tag kPortraitTag = 102;
constexpr float kMixSeconds = 0.2F;
// The skeleton stands on its middle, and its left edge goes where the text box wants the figure.
constexpr float kFigureHalfWidth = 80;

std::string poseName(int pose) {
    return "XSYD" + std::to_string(pose) + "_animation";
}

}  // namespace

Handle<Skeleton> makeGuideCharacter(Node& holder) {
    const auto figure = makeNode<Skeleton>("images/guide/Xinshouyindao");
    for (int from = 1; from <= kPoses; ++from) {
        for (int to = 1; to <= kPoses; ++to) {
            // A move can go either way round, so all six ordered pairs get a mix.
            if (from != to) figure->setMix(poseName(from), poseName(to), kMixSeconds);
        }
    }
    figure->setAnchor({0, 0.5F});
    figure->setPosition(20 + kFigureHalfWidth, holder.size().height / 2);
    figure->setTag(1);
    figure->play(poseName(1));
    figure->onComplete([shown = Handle<Skeleton>(*figure)](const std::string&) {
        Skeleton* self = shown.get();
        if (!self) return;
        const bool down = int(gameRandom().unit() * 1'000'000) % 2 == 0;
        // Tags are the poses 1 to 3. From 1, down gives (0 + 2) % 3 + 1 = 3 and up gives 2; a pose
        // is never followed by itself.
        const int pose = (self->tag() - 1 + (down ? kPoses - 1 : 1)) % kPoses + 1;
        self->setTag(pose);
        self->play(poseName(pose));
    });
    holder.addChild(figure, kCharacterOrder);
    return Handle<Skeleton>(*figure);
}

void showPortrait(Node& holder, int portrait) {
    constexpr float kPlaces[] = {30, 50, 300};
    // Takes away the portrait of an earlier call, which would otherwise stay beneath the new one.
    holder.removeChildByTag(kPortraitTag);
    auto picture = makeNode<Sprite>("images/guide/newbie" + std::to_string(portrait) + ".png");
    picture->setAnchor({0, 0});
    picture->setPosition(kPlaces[std::clamp(portrait, 1, 3) - 1], -10);
    holder.addChild(picture, kCharacterOrder, kPortraitTag);
}

std::string guideText(const std::string& info) {
    Id id = 0;
    const auto [end, error] = std::from_chars(info.data(), info.data() + info.size(), id);
    // Only a number to its last character is an id: "12a" stops early and is looked up as source
    // text.
    if (error == std::errc() && end == info.data() + info.size()) return langString(id);
    return langString(info);
}

}  // namespace qelt

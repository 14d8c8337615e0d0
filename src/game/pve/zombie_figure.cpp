#include "game/pve/zombie_figure.h"

#include "engine/base/clock.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"

namespace qelt {
namespace {

constexpr int kFrames = 8;
constexpr int kDrawnKinds = 5;  // later kinds borrow the first one's frames
constexpr Vec2 kBadgeAt{70, 50};
constexpr float kDigitSpacing = 10;
constexpr float kFadeSeconds = 1;

std::vector<Frame> framesOf(Long kind, int pose, int facing) {
    const Long drawn = kind >= 1 && kind <= kDrawnKinds ? kind : 1;
    std::vector<Frame> frames;
    for (int n = 1; n <= kFrames; ++n)
        frames.push_back(pictures().get(fmt::format("{}_{}_{}_{}.png", drawn, pose, facing, n)));
    return frames;
}

// A frame lasts 100 / (800 - n) s for a draw n from 1 to 100: each walk or stand gets its own pace, so that a crowd
// of zombies never steps in time.
float frameSeconds() {
    return 100.0F / float(800 - gameRandom().between(1, 100));
}

void addBadge(Sprite& figure, ConstTableRow zombie) {
    auto& badge = figure.add<Node>();
    badge.setTag(kZombieBadgeTag);
    badge.setName("badge");
    badge.setPosition(kBadgeAt);
    badge.addChild(makeNode<Sprite>(zombie["star"] < 4 ? "images/pve/zombieLevel/levelBG1.png"
                                                       : "images/pve/zombieLevel/levelBG.png"),
                   0);
    auto label = makeNode<Sprite>("images/pve/zombieLevel/number_Lv.png");
    label->setPosition(-15, 0);
    badge.addChild(label, 1);
    const std::string digits = std::to_string(std::max<Long>(zombie["level"], 0));
    for (std::size_t i = 0; i < digits.size(); ++i) {
        auto digit = makeNode<Sprite>(fmt::format("images/pve/zombieLevel/number_{}.png", digits[i]));
        digit->setPosition(kDigitSpacing * float(i), 0);
        badge.addChild(digit, 1);
    }
}

}  // namespace

Sprite& makeZombieFigure(Node& map, ConstTableRow zombie) {
    const std::vector<Frame> frames = framesOf(zombie["info"], 1, 1);
    auto& figure = map.add<Sprite>(frames.at(0));
    figure.setTag(Tag(zombie["id"]));
    figure.setName("zombie");
    addBadge(figure, zombie);
    figure.setOpacity(0);
    figure.run(act::fadeIn(kFadeSeconds));
    playZombieFrames(figure, zombie["info"], 1, 1, gameRandom().between(1, 100) > 50);
    return figure;
}

void playZombieFrames(Sprite& figure, Long kind, int pose, int facing, bool mirrored) {
    const std::vector<Frame> frames = framesOf(kind, pose, facing);
    figure.setFrame(frames.at(0));
    figure.run(act::forever(act::animate(frames, frameSeconds())));
    // The figure is mirrored on its own, so its badge keeps its face and only moves to the other side.
    figure.setFlippedX(mirrored);
    if (Node* badge = figure.findChild(kZombieBadgeTag)) {
        badge->setPosition(mirrored ? figure.size().width - kBadgeAt.x : kBadgeAt.x, kBadgeAt.y);
    }
}

}  // namespace qelt

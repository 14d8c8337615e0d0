/*
 * Counts frames and shows their average rate about once a second, until the returned subscription
 * clears the scope that holds both the label and the frame callback.
 */
#include "engine/ui/frame_stats.h"

#include <limits>

#include "engine/scene/director.h"
#include "engine/scene/overlay.h"
#include "engine/ui/label.h"

namespace qelt {
namespace {

constexpr float kFontSize = 14;
constexpr float kSampleSeconds = 1;

}  // namespace

Subscription showFrameStats() {
    const auto label = makeNode<Label>("", kFontSize);
    label->setOutline(2);
    label->setAnchor({0, 0});
    label->setPosition(4, 2);

    const auto parts = std::make_shared<Scope>();
    parts->add(keepAboveScenes(label, std::numeric_limits<int>::max()));
    parts->add(director().scheduler().eachFrame([label, frames = 0.0F, elapsed = 0.0F](float seconds) mutable {
        ++frames;
        elapsed += seconds;
        // Dividing by the real span allows for overshoot: 60 frames in 1.02 seconds show as 59
        // fps.
        if (elapsed < kSampleSeconds) return;
        label->setText(fmt::format("{:.0f} fps", frames / elapsed));
        frames = elapsed = 0;
    }));
    return Subscription([parts] { parts->clear(); });
}

}  // namespace qelt

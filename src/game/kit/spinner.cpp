/*
 * Loads the loader's frames into a sprite fitted to its place, then starts and stops their loop.
 * `attach` has to come first: until it has set the box, `spin` returns without doing anything.
 */
#include "game/kit/spinner.h"

#include <fmt/format.h>

#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"

namespace qelt {
namespace {

constexpr std::string_view kSheet = "images/mv/normaleffect.plist";
constexpr int kFrames = 12;
constexpr float kSecondsAFrame = 0.1F;

}  // namespace

void Spinner::attach(Node& place, Node* box) {
    if (!pictures().hasSheet(kSheet)) pictures().addSheet(kSheet);
    _frames.clear();
    for (int n = 1; n <= kFrames; ++n) {
        _frames.push_back(pictures().get(fmt::format("of_native_loader_progress_{:02}.png", n)));
    }
    auto& sprite = place.add<Sprite>(_frames.front());
    // The scale follows the width alone: a frame 100 wide in a place 50 wide is drawn at 0.5.
    sprite.setScale(place.size().width / sprite.size().width);
    sprite.setPosition(place.size().centre());
    _box = box ? box : &place;
    _sprite = &sprite;
}

void Spinner::spin(bool on) {
    if (!_box) return;
    _box->setVisible(on);
    // Stopping first means that a second `spin(true)` starts the loop afresh instead of running
    // two at once.
    _sprite->stopAllActions();
    if (on) _sprite->run(act::forever(act::animate(_frames, kSecondsAFrame)));
}

}  // namespace qelt

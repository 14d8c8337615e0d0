// The zombie field's verbs: `look-at-zombie ID` scrolls the field so that the zombie's figure stands in the middle
// of the view, as `look-at` does for a plot of the city.
#include "engine/gfx/sprite.h"
#include "game/pve/pve_layer.h"
#include "native/vellamor_scroll_view.h"
#include "tools/driver/journey.h"

namespace qelt::drive {
namespace {

void lookAtZombie(Journey& journey, Step& step) {
    const Id zombie = step.number();
    pveLayer* field = findPve();
    if (!field) throw Error("the zombie field is not shown");
    const Sprite* figure = field->figureOf(zombie);
    if (!figure) throw Error("zombie {} has no figure on the field", zombie);
    vellamorScrollView& scroll = field->scroll();
    const float scale = field->map().scale();
    const Vec2 at{figure->position().x * scale, figure->position().y * scale};
    scroll.scrollTo(Vec2{scroll.size().width / 2 - at.x, scroll.size().height / 2 - at.y});
    journey.rig().wait(300);
}

}  // namespace

void addPveVerbs(Verbs& verbs) {
    verbs["look-at-zombie"] = lookAtZombie;
}

}  // namespace qelt::drive

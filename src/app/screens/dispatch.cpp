/*
 * Registers the dispatch screen with `pop`; it fades in at the default level.
 */
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "game/view/march/chu_zhen.h"

namespace qelt {

void addDispatchScreens() {
    pop.add(screen::chuzhen, &chuZhen::onShowWarChuZhen, {.effect = Effect::Fade});
}

}  // namespace qelt

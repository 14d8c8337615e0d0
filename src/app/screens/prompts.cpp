/*
 * Registers the joinMsg prompt with the popup registry, with the Fade effect.
 */
#include "game/hud/prompts.h"

#include "app/screens/screens.h"
#include "framework/popups.h"
#include "framework/screens/hud.h"

namespace qelt {

void addPromptScreens() {
    pop.add(screen::joinMsg, &joinMsgLayer::onShowJoinMsg, {.effect = Effect::Fade});
}

}  // namespace qelt

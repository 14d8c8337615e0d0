/*
 * Registers the chat with `pop` as a top-level screen that comes in from the left.
 */
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "framework/screens/social.h"
#include "game/view/chat/chat_layer.h"

namespace qelt {

void addChatScreens() {
    pop.add(screen::chat, &chatLayer::onShowChat, {.level = Level::Top, .effect = Effect::FromLeft});
}

}  // namespace qelt

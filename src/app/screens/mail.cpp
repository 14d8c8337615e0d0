/*
 * Adds the mail, friend, notice and introduction screens to the popup registry, one row for each
 * id. Options left out of a row keep their defaults.
 */
#include "framework/screens/social.h"

#include "app/screens/screens.h"
#include "framework/popups.h"
#include "game/view/mail/friend_layer.h"
#include "game/view/mail/game_introduce_layer.h"
#include "game/view/mail/mail_layer.h"
#include "game/view/mail/mail_receive_layer.h"
#include "game/view/mail/mail_write_layer.h"
#include "game/view/mail/notice_layer.h"

namespace qelt {

void addMailScreens() {
    pop.add(screen::mail, &mailLayer::onShowMail, {.level = Level::Top, .effect = Effect::RiseAboveBar});
    // Of the rows here, this one alone sets backKey, which stands after effect because designated
    // initializers follow declaration order.
    pop.add(screen::mailReceive, &mailReceiveLayer::onShowMailReceive,
            {.level = Level::Child, .effect = Effect::FromRight, .backKey = true});
    pop.add(screen::mailWrite, &mailWriteLayer::onShowMailWrite, {.effect = Effect::Rise});
    pop.add(screen::Friend, &FriendLayer::onShowFriend, {.effect = Effect::Rise});
    pop.add(screen::notice, &noticeLayer::onShowNotice, {.effect = Effect::Rise});
    pop.add(screen::gameIntroduce, &gameIntroduceLayer::onShowGameIntroduce, {.effect = Effect::Rise});
}

}  // namespace qelt

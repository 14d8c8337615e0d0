#include "framework/screens/social.h"

#include "app/screens/screens.h"
#include "framework/popups.h"
#include "game/view/mail/mail_layer.h"

namespace qelt {

void addMailScreens() {
    pop.add(screen::mail, &mailLayer::onShowMail, {.level = Level::Top, .effect = Effect::RiseAboveBar});
}

}  // namespace qelt

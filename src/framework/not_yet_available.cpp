#include "framework/not_yet_available.h"

#include "framework/upward/hud.h"
#include "state/lang.h"
#include "state/log.h"

namespace qelt {

void notYetAvailable(std::string_view what) {
    cclog("not yet available: {}", what);
    Hud* current = sceneHud();
    if (!current) return;
    current->onShowTips("\t" + langString("该功能尚未开放，敬请期待！"));
    // A menu button stays selected and deaf until its screen has come and gone.
    current->unSelectBtns();
}

}  // namespace qelt

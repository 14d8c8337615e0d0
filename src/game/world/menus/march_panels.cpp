// `WorldControl`'s menus for marches. The camera follows the march, so it stays inside the ring.
#include "framework/sounds.h"
#include "game/world/menus/action_menu.h"
#include "game/world/world_control.h"
#include "game/world/world_ui_layer.h"
#include "native/names.h"
#include "state/dd.h"
#include "state/lang.h"

namespace qelt {
namespace {

std::string pictureOf(const MapMarch& march) {
    constexpr int kTroops = 101, kScouts = 201, kRally = 241, kTransport = 441;  // plus 1 once they have arrived
    const int going = march.type == MarchType::Scout ? kScouts : march.type == MarchType::Rally ? kRally : kTroops;
    // The comparison adds 0 or 1: a scout on its way has picture 201, and in any other state 202.
    // A transport keeps 441 throughout.
    const int number = march.type == MarchType::Transport ? kTransport : going + (march.state != MarchState::Going);
    return fmt::format("images/icon/que/{}.png", number);
}

// The player's own name and tag come from `dd`, because the march that `showOwnMarch` builds
// carries no alliance. For others the tag counts only when they have an alliance id.
std::string ownerOf(const MapMarch& march) {
    if (march.uid != dd.uid) return taggedName(march.unionid > 0 ? march.tag : "", march.name);
    return taggedName(dd.myUnion["unionid"] > 0 ? dd.myUnion.text("unionflag") : "", dd.myinfo.text("name"));
}

// The ring opens for every march, but another player's has no buttons: the choices passed in are
// dropped unless the march is the player's own.
void openMarchMenu(const MapMarch& march, std::string title, const MenuChoices& ownChoices) {
    hudElement<ActionMenu>().open({.kind = MenuKind::March,
                                   .subject = march.id,
                                   .title = std::move(title),
                                   .place = march.to,
                                   .choices = march.uid == dd.uid ? ownChoices : MenuChoices{}});
}

}  // namespace

void WorldControl::showOwnMarch(Id id) {
    const ConstTableRow troop = dd.myTroops.findRow("id", id);
    // A troop that is no longer in the table leaves the open menu and the selection as they are.
    if (!troop) return;
    const MapMarch march{.id = id,
                         .from = troop.as<int>("from"),
                         .to = troop.as<int>("to"),
                         .type = troop.as<MarchType>("type"),
                         .state = troop.as<MarchState>("state"),
                         .uid = dd.uid,
                         .name = dd.myinfo.text("name")};
    // Has to come before the march is shown. With a menu still open, `selectMarch` would only
    // close it and report false, and the march's own menu would not appear.
    closeAll();
    if (march.state == MarchState::Exploring) return onShowTroopEx(march);
    onShowTroop(march);
}

// False when the tap only closed the menu.
bool WorldControl::selectMarch(const MapMarch& march) {
    playSound(sound::Troops);
    playSound(gameRandom().between(0, 1) == 0 ? "p004" : "p005");
    // The whole selection is replaced, so nothing of an earlier cell stays behind. `cid` and
    // `troopid` both hold the march's id, and a `troopid` above 0 is how other code tells a march
    // from a cell.
    _cache = {.cid = march.id,
              .image = pictureOf(march),
              .name = march.name,
              .troopid = march.id,
              .from = march.from,
              .to = march.to,
              .state = march.state};
    // Comes before the menu is closed, so the camera takes up the march even when the tap opens no
    // new menu.
    _worldUILayer->setFlowTroop(march.id);
    return !closeOpenMenu();
}

void WorldControl::onShowTroop(const MapMarch& march) {
    if (!selectMarch(march)) return;
    const bool isTransport = dd.myTroops.findRow("id", march.id).as<MarchType>("type") == MarchType::Transport;
    openMarchMenu(march, ownerOf(march), marchChoices(march.state, isTransport));
}

void WorldControl::onShowTroopEx(const MapMarch& march) {
    if (!selectMarch(march)) return;
    // Only after `selectMarch`, which fills in the ordinary march picture and would overwrite this
    // one.
    _cache.image = kExploringPicture;
    openMarchMenu(march, langString("地下城堡"), exploringChoices());
}

}  // namespace qelt

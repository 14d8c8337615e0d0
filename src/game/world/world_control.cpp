#include "game/world/world_control.h"

#include "framework/not_yet_available.h"
#include "game/world/world_ui_layer.h"
#include "state/dd.h"

namespace qelt {

WorldControl& worldControl() {
    if (!dd.worldControl) dd.worldControl = std::make_shared<WorldControl>();
    return *dd.worldControl;
}

void WorldControl::init() {
    _init = true;
}

void WorldControl::showGid(int) {
    notYetAvailable("cell opener");
}

void WorldControl::showPannel(const CellRecord&, Vec2, bool) {
    notYetAvailable("cell menu");
}

void WorldControl::showNpcPannel(const CellRecord&) {
    notYetAvailable("zombie menu");
}

void WorldControl::showNpcPannelEx(const CellRecord&) {
    notYetAvailable("underground castle menu");
}

void WorldControl::showStronghold(int, SiteMenu) {
    notYetAvailable("stronghold menu");
}

void WorldControl::showStronghold2(int, SiteMenu) {
    notYetAvailable("district core menu");
}

void WorldControl::showTower(int, TowerMenu) {
    notYetAvailable("tower menu");
}

void WorldControl::showStrongSpace(int) {
    notYetAvailable("strong space menu");
}

void WorldControl::onShowTroop(const MapMarch& march) {
    _worldUILayer->setFlowTroop(march.id);
}

}  // namespace qelt

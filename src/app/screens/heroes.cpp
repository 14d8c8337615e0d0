// The screens of the heroes.
#include "framework/screens/heroes.h"
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "framework/screens/buildings.h"
#include "game/view/heroes/arms_layer.h"
#include "game/view/heroes/change_head_layer.h"
#include "game/view/heroes/change_name_layer.h"
#include "game/view/heroes/hero_info_layer.h"
#include "game/view/heroes/heroskill_layer.h"
#include "game/view/heroes/heroskill_layer_ex.h"
#include "game/view/heroes/jail_layer.h"
#include "game/view/heroes/mainbase_layer.h"
#include "game/view/heroes/select_hero_layer.h"
#include "game/view/heroes/warcollege_layer.h"

namespace qelt {

// Each row ties a screen id to the function that shows it. Options that a row leaves out take the
// defaults of the options type, and designated initializers must follow the order in which its
// fields are declared, so level and effect stay ahead of sheet.
void addHeroScreens() {
    pop.add(screen::warcollege, &warcollegeLayer::onShowWarCollege, {.level = Level::Building, .sheet = "warcollege"});
    pop.add(screen::heroInfo, &heroInfoLayer::onShowHeroInfoLayer, {.effect = Effect::Fade});
    pop.add(screen::mainbase, &mainbaseLayer::onShowBase, {.level = Level::Building});
    pop.add(screen::selectHero, &selectHeroLayer::onShowSelectHeroLayer, {.effect = Effect::Fade});
    pop.add(screen::changeName, &changeNameLayer::onShowChangeNameLayer, {.effect = Effect::Fade});
    pop.add(screen::changeHead, &changeHeadLayer::onShowChangeHeadLayer, {.effect = Effect::Fade});
    // The one row here with RiseAboveBar. Its id and class both start with a capital, unlike their
    // neighbours.
    pop.add(screen::Jail, &JailLayer::onShowJail, {.effect = Effect::RiseAboveBar});
    pop.add(screen::arms, &armsLayer::onShowArmsLayer, {.effect = Effect::Fade, .sheet = "arms"});
    pop.add(screen::heroskill, &heroskillLayer::onShowHeroskillLayer, {.effect = Effect::Fade});
    // A separate id and class from heroskill above: callers choose between the two by id, so both
    // rows are needed.
    pop.add(screen::heroskillEx, &heroskillLayerEx::onShowHeroskillLayerEx, {.effect = Effect::Rise2});
}

}  // namespace qelt

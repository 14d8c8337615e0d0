/*
 * Works out which buttons the ring offers for a cell, a site or a march. The functions depend on
 * their arguments alone and change nothing, so the same state gives the same buttons. Each
 * returned list has three places in a fixed order or is empty, and each label is paired with an
 * action of the kind `performCellAction` carries out.
 */
#include "game/world/menus/menu_choices.h"

namespace qelt {
namespace {

using enum CellAction;

// Holds a place without a button, so that the choices after it keep their positions.
constexpr MenuChoice kNone{};
constexpr MenuChoice kAttack{Attack, "攻击"}, kScout{Scout, "侦查"}, kRally{Rally, "联合攻击"};
constexpr MenuChoice kRecall{Recall, "召回"}, kTurnBack{TurnBack, "回城"};
constexpr MenuChoice kSpeedUp{SpeedUp, "加速"}, kViewMarch{ViewTroop, "查看"};

MenuChoices fieldChoices(const CellRecord& cell, Id player) {
    if (cell.uid == 0) return {kNone, {Gather, "采集"}, kNone};
    if (cell.uid == player) return {kNone, kRecall, {ViewTroop, "部队"}};
    // Reached only for a field that another player holds. A relation other than these three, such
    // as `Allied`, gets no buttons.
    const Relation relation = relationIn(cell.avatar);
    if (relation != Relation::None && relation != Relation::Friendly && relation != Relation::Enemy) return {};
    // The label speaks of attacking though the action is `Occupy`; `performCellAction` treats the
    // two alike.
    return {kNone, {Occupy, "攻击"}, kScout};
}

MenuChoices cityChoices(const CellRecord& cell, Id player) {
    if (cell.uid == 0) return {};
    if (cell.uid == player) return {MenuChoice{Skin, "皮肤"}, {EnterCity, "进入"}, {Boosts, "增益"}};
    // Only `Allied` changes the buttons. Any other relation, `Friendly` included, gets the three
    // hostile ones, unlike a camp.
    if (relationIn(cell.avatar) == Relation::Allied) return {kNone, {Reinforce, "增援"}, {Transport, "运输"}};
    return {kAttack, kScout, kRally};
}

MenuChoices campChoices(const CellRecord& cell, Id player) {
    if (cell.uid == 0) return {};
    if (cell.uid == player) return {kNone, kRecall, {ViewTroop, "查看部队"}};
    const Relation relation = relationIn(cell.avatar);
    // Stricter than a field: `Friendly` gets no buttons here.
    if (relation != Relation::None && relation != Relation::Enemy) return {};
    return {kNone, kAttack, kScout};
}

}  // namespace

MenuChoices cellChoices(const CellRecord& cell, Id player) {
    switch (cell.type) {
        case CellType::Empty: return {kNone, {Occupy, "占领"}, {MoveCity, "迁徙"}};
        case CellType::Resource: return fieldChoices(cell, player);
        case CellType::City: return cityChoices(cell, player);
        case CellType::Camp: return campChoices(cell, player);
        default: return {};
    }
}

MenuChoices castleChoices() {
    return {kNone, {Explore, "探险"}, kNone};
}

MenuChoices strongholdChoices(SiteMenu menu, bool inRoom) {
    constexpr MenuChoice kInfo{StrongholdInfo, "信息"};
    // The rally is offered only during a contest. `inRoom` changes nothing but which page of rules
    // the first button opens.
    if (menu != SiteMenu::Contested) return {kNone, kInfo, kNone};
    return {MenuChoice{inRoom ? RoomRules : StrongholdRules, "玩法说明"}, kRally, kInfo};
}

MenuChoices coreChoices(SiteMenu menu) {
    constexpr MenuChoice kRules{DistrictRules, "玩法说明"};
    if (menu == SiteMenu::Contested) return {kRules, kRally, kNone};
    if (menu == SiteMenu::OursContested) return {kRules, {JoinGarrison, "点击参加驻防"}, kNone};
    // Serves every state that is neither of the two contested ones.
    return {kRules, {EnterCore, "进入"}, {GreenCard, "绿卡"}};
}

MenuChoices towerChoices(TowerMenu menu) {
    constexpr MenuChoice kInfo{TowerInfo, "信息"};
    // The player's own tower opens the same popup as the others, under another label.
    if (menu == TowerMenu::Ours) return {kNone, {TowerInfo, "进入"}, kNone};
    if (menu == TowerMenu::Foreign) return {kNone, kRally, kInfo};
    return {kNone, kInfo, kNone};
}

MenuChoices strongSpaceChoices() {
    return {kNone, {MoveToDistrict, "迁徙"}, kNone};
}

MenuChoices marchChoices(MarchState state, bool isTransport) {
    // A march on its way can be turned back, except a transport, and sped up. On the return only
    // the speed-up is left beside the view button, and in any other state, such as `Stationed`,
    // only the view button.
    if (state == MarchState::Going) return {isTransport ? kNone : kTurnBack, kSpeedUp, kViewMarch};
    return {kNone, state == MarchState::Returning ? kSpeedUp : kNone, kViewMarch};
}

MenuChoices exploringChoices() {
    return {kNone, kTurnBack, kViewMarch};
}

}  // namespace qelt

// World monsters, the prison, a hero's rebirth, the soldier technologies and the alliance's Christmas tree.
#pragma once

#include "engine/base/clock.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/events.h"
#include "protocol/heroes.h"
#include "protocol/world.h"

namespace qelt {

struct MonsterDetail {
    Code code;
    Id npcId = 0;
    Count nowHP = 0, MaxHP = 0;
    MonsterState state{};
    Seconds stateTime = 0;  // when the state ends
};

struct Prisoner {
    Id playerUid = 0;  // the hero's owner
    std::string unionFlag;
    std::string playername;
    Id playerico = 0;
    Long playerlevel = 0;
    Id playerpos = 0;
    Id herohid = 0;
    Id heroid = 0;  // the hero's kind
    Long herolevel = 0;
    Long heroprisonState = 0;
    Seconds executestart = 0, executeTime = 0, releaseTime = 0;
    Seconds actionCD = 0, freezeCD = 0;  // until these no action, and no punishment
};

struct Prisoners {
    Code code;
    std::vector<Prisoner> rows;
};

struct PrisonActionResult {
    Code code;
    PrisonAction action{};
    Id playerUid = 0;
    Id hid = 0;
    Seconds actionCD = 0, freezeCD = 0;
};

struct RebornHero {
    Code code;
    Id hid = 0;
};

// The bonuses are in tenths of a percent.
struct SoldierTechs {
    Code code;
    std::vector<SoldierTech> rows;
};

struct SoldierTechPromotion {
    Code code;
    Long type = 0;  // from 1
    SoldierTech tech;
};

struct XmasTree {
    Code code;
    TreeAction type{};
    Id tid = 0;  // the item that is donated
    Long nowlevel = 0;
    Count nowjifen = 0;  // points toward the next level
};

inline constexpr Reply<MonsterDetail> Qmb_MapGetMonsterDetail{kMonsterDetail.reply()};
inline constexpr Reply<Prisoners> Qmv_GetPrisonLists{kPrisonerList.reply()};
inline constexpr Reply<PrisonActionResult> Qmv_PrisonAction{kPrisonAction.reply()};
inline constexpr Reply<Code> Qmv_PrisonOpenSlot{kOpenPrisonSlot.reply()};
inline constexpr Reply<RebornHero> Qmv_GeneralReborn{kHeroRebirth.reply()};
inline constexpr Reply<SoldierTechs> Qmb_GetSoldierTech{kSoldierTech.reply()};
inline constexpr Reply<SoldierTechPromotion> Qmb_SoldierTechPromote{kPromoteSoldierTech.reply()};
inline constexpr Reply<XmasTree> Qmb_AllyXmasTreeAction{kXmasTree.reply()};

Message monsterDetailRequest(Id cell);
Message prisonersRequest();
Message prisonActionRequest(PrisonAction action, Id owner, Id hid);
Message openPrisonSlotRequest();  // the next one
Message heroRebirthRequest(Id hid);
Message soldierTechRequest();
Message promoteSoldierTechRequest(int type);  // from 1
Message xmasTreeRequest(TreeAction action);

void addMilitaryListeners();

}  // namespace qelt

// World monsters, the prison, a hero's rebirth, the soldier technologies and the alliance's Christmas tree.
#pragma once

#include "engine/base/clock.h"
#include "message/answer.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/events.h"
#include "protocol/heroes.h"
#include "protocol/world.h"

namespace qelt {

using MonsterDetail = Answer<NpcCell>;
using Prisoner = PrisonerRecord;
using Prisoners = Answer<PrisonerRows>;
using PrisonActionResult = Answer<PrisonActionDone>;
using RebornHero = Answer<HeroRebirth>;

// The bonuses are in tenths of a percent.
using SoldierTechs = Answer<SoldierTechRows>;

// The line counts from 1 here, from 0 in the reply.
struct SoldierTechPromotion {
    Code code;
    Long type = 0;  // from 1
    SoldierTech tech;
};

// Kept apart from its record for `tid`, the id of the donated item, whose count the reader sets.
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

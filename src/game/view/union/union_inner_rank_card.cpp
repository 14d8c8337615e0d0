// The inner ranking's card of one member, and what its officers may do to them from here.
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/upward/toasts.h"
#include "game/kit/row_table.h"
#include "game/view/union/member_card.h"
#include "game/view/union/union_inner_rank_layer.h"
#include "game/view/union/union_member_layer.h"
#include "state/alliance_writes.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/alliance_ranks.h"

namespace qelt {
namespace {

const AllianceMemberCard kCard({.managerRank = kRankingManagerRank, .tall = 540, .shortHeight = 440});

}  // namespace

void unionInnerRankLayer::getMemberInfo(Id uid) {
    qz.net->rpc(memberCardRequest(uid), Mask::Clear);
}

void unionInnerRankLayer::backGetAllyMemberBrief(const MemberCard& card) {
    if (refuse(card.code)) return;
    showUser(card.member);
    members[card.member.uid] = card.member;
}

void unionInnerRankLayer::showUser(const UnionMember& member) {
    kCard.show(_card, member);
    selectUid = member.uid;
}

// Only deputies and the leader manage members from the ranking.
void unionInnerRankLayer::updateBtnLevel(Long m, Long t, Id uid) {
    kCard.setButtons(child<Widget>("card"), m, t, uid);
}

const UnionMember* unionInnerRankLayer::selected() const {
    const auto found = members.find(selectUid);
    return found == members.end() ? nullptr : &found->second;
}

void unionInnerRankLayer::onCloseUser() {
    _card.hide();
    selectUid = 0;
}

// A member whose brief this screen has not loaded has no rank to start from: some other screen acted on them.
void unionInnerRankLayer::backAllyMemberAction(const MemberActionResult& result) {
    if (refuse(result.code)) return;
    const auto known = members.find(result.member);
    if (known == members.end()) return;
    UnionMember& member = known->second;
    const auto entry = std::ranges::find_if(infoList, [&](const Entry& e) { return e.row.uid == result.member; });
    if (result.action == MemberAction::Remove) {
        if (selectUid == result.member) onCloseUser();
        if (entry != infoList.end()) {
            entry->del = true;
            std::erase(_listed, std::size_t(entry - infoList.begin()));
        }
        child<RowTable>("list").refresh();
        tip("该成员已被踢出联盟！");
        return;
    }
    const bool up = result.action == MemberAction::Promote;
    member.ulevel = rankAfter(up ? RankMove::Up : RankMove::Down, member.ulevel);
    if (entry != infoList.end()) entry->row.office = member.ulevel;
    child<RowTable>("list").refresh();
    if (up) {
        tip("该成员的官职已被提升一级！", TipStyle::Good);
    } else {
        tip("该成员的官职已被降低一级！");
    }
    if (selectUid == result.member) updateBtnLevel(AllianceMemberCard::myRank(), member.ulevel, result.member);
}

// The home, which this screen is a page of, then shows its home page and so closes this screen.
void unionInnerRankLayer::onAllyLeaderChange(Code code) {
    if (!code.ok()) return;
    onCloseUser();
    tip("禅让成功", TipStyle::Good);
    rememberHandOver();
    if (auto* home = pop.getShowing<UnionView>(screen::union_)) home->selectHome();
}

}  // namespace qelt

// The member list's card of one member: promote, demote, expel, hand over the leadership, reinforce, send resources.
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/upward/toasts.h"
#include "game/view/union/member_card.h"
#include "game/view/union/union_member_layer.h"
#include "state/alliance_writes.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/alliance_ranks.h"

namespace qelt {
namespace {

// The card keeps no member of its own here: each call hands it a panel or widget, and selectUid
// with selectLevel record whom it shows.
const AllianceMemberCard kCard({.managerRank = kListManagerRank, .tall = 540, .shortHeight = 440});

}  // namespace

// Positions count from one so that 0 can mean not found: the third member of a list gives 3, and
// callers subtract one to index it.
int unionMemberLayer::getLevelAndIndex(Id uid, Long rank) const {
    if (rank < 1 || rank > kRanks) return 0;
    const auto& members = _members[std::size_t(rank)];
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].uid == uid) return int(i + 1);
    }
    return 0;
}

// Looks the selection up again on each call, since lists are replaced and reordered. The pointer
// goes into a rank's vector, so don't hold it across a change to that list.
const UnionMember* unionMemberLayer::selected() const {
    const int at = getLevelAndIndex(selectUid, selectLevel);
    return at == 0 ? nullptr : &_members[std::size_t(selectLevel)][std::size_t(at - 1)];
}

void unionMemberLayer::updateUlevel(Long rank, Long oldRank, Id uid) {
    auto& from = _members[std::size_t(oldRank)];
    const auto found = std::ranges::find(from, uid, &UnionMember::uid);
    if (found == from.end()) return;
    // Copied before the erase, which invalidates what `found` points to. A target rank of 0 means
    // the member has left, so nothing is added back.
    UnionMember moved = *found;
    from.erase(found);
    if (rank == 0) return;
    moved.ulevel = rank;
    _members[std::size_t(rank)].push_back(moved);
}

void unionMemberLayer::showUser(Id uid, Long rank) {
    // An empty seat carries uid 0, so a tap on it ends here.
    if (uid <= 0) return;
    const int at = getLevelAndIndex(uid, rank);
    if (at == 0) return;
    kCard.show(_card, _members[std::size_t(rank)][std::size_t(at - 1)]);
    selectUid = uid;
    selectLevel = rank;
}

void unionMemberLayer::updateBtnLevel(Long mine, Long rank, Id uid) {
    kCard.setButtons(child<Widget>("card"), mine, rank, uid);
    // The selection follows the member to the new rank; with the old one, selected() would search
    // the wrong list and return null.
    selectUid = uid;
    selectLevel = rank;
}

void unionMemberLayer::onCloseUser() {
    _card.hide();
}

// The rank is the one of the list that holds the member now, which need not be the card's.
void unionMemberLayer::backAllyMemberAction(const MemberActionResult& result) {
    if (!result.code.ok()) return tipCode(result.code);
    Long from = 0;
    for (Long rank = 1; rank <= kRanks && from == 0; ++rank) {
        if (getLevelAndIndex(result.member, rank) != 0) from = rank;
    }
    if (from == 0) return;
    const bool onCard = _card.isShown() && selectUid == result.member;
    if (result.action == MemberAction::Remove) {
        // The count drops before freshMember runs, because that reads it to choose between closing
        // the section and redrawing it.
        --_member[std::size_t(from)];
        writeCount(from);
        updateUlevel(0, from, result.member);
        if (onCard) onCloseUser();
        tip("该成员已被踢出联盟！");
        return freshMember(result.action, from, 0);
    }
    const bool up = result.action == MemberAction::Promote;
    const Long to = rankAfter(up ? RankMove::Up : RankMove::Down, from);
    if (to < 1 || to > kRanks) return;
    updateUlevel(to, from, result.member);
    if (up) {
        tip("该成员的官职已被提升一级！", TipStyle::Good);
    } else {
        tip("该成员的官职已被降低一级！");
    }
    if (section(to).child("content").isVisible()) onShowULevel(to);
    if (onCard) updateBtnLevel(AllianceMemberCard::myRank(), to, result.member);
    --_member[std::size_t(from)];
    ++_member[std::size_t(to)];
    writeCount(from);
    writeCount(to);
    freshMember(result.action, from, to);
}

void unionMemberLayer::freshMember(MemberAction action, Long from, Long to) {
    // The last member's departure takes a count from 1 to 0, and an open section then folds up.
    // Otherwise the section is opened or redrawn, even if it was folded.
    if (_member[std::size_t(from)] <= 0) {
        if (section(from).child("content").isVisible()) onShowRank(from, false);
    } else {
        onShowRank(from, true);
    }
    // A removal passes 0 as `to`, which has no section.
    if (action != MemberAction::Remove) onShowRank(to, true);
}

void unionMemberLayer::onAllyLeaderChange(Code code) {
    if (!code.ok()) return;
    // With the card or the rights panel up, onReturn only hides that and the list stays; otherwise
    // the list closes here.
    if (!onReturn()) close();
    tip("禅让成功", TipStyle::Good);
    rememberHandOver();
    if (auto* home = pop.getShowing<UnionView>(screen::union_)) home->selectHome();
}

}  // namespace qelt

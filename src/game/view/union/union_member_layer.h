// The members of the player's alliance by rank, the rights of each rank, and the card of one member with what may be
// done to them.
#pragma once

#include <array>
#include <vector>

#include "engine/base/handle.h"
#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "game/view/union/member_card.h"
#include "message/union/lists.h"
#include "message/union/membership.h"

namespace qelt {

// "{0} days ago" and the like; empty for a member never seen.
std::string lastLogin(Seconds time);

class unionMemberLayer : public Screen, private MemberCardButtons<unionMemberLayer> {
public:
    void onShowUnionMember();
    bool onReturn() override;

private:
    friend class MemberCardButtons<unionMemberLayer>;  // the card's buttons act on `selected()` and close by
                                                       // `onCloseUser`

    static constexpr int kRanks = 6;

    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    void freePictures() override;

    // The list.
    Widget& section(Long rank) const;
    void onShowRank(Long rank, bool keep);
    void closeSection(Long rank);
    void onShowULevel(Long rank);
    void queryMember(Long rank);
    void showULevel(Long rank);
    void fillMember(Widget& slot, const UnionMember& member);
    void showVacant(Widget& slot);
    void showNobody(Long rank);
    void onGetAllyMemberLists(const UnionMembers& result);
    void onGetUnionMembersNum(const UnionMemberCounts& result);
    void writeCount(Long rank);
    void freshMemberLogin();
    void showRights();
    void closeRights();
    void mailAll();
    void leaveHome();

    // The card.
    int getLevelAndIndex(Id uid, Long rank) const;
    const UnionMember* selected() const;
    void updateUlevel(Long rank, Long oldRank, Id uid);
    void showUser(Id uid, Long rank);
    void updateBtnLevel(Long mine, Long rank, Id uid);
    void onCloseUser();
    void backAllyMemberAction(const MemberActionResult& result);
    void freshMember(MemberAction action, Long from, Long to);
    void onAllyLeaderChange(Code code);

    std::array<std::vector<UnionMember>, kRanks + 1> _members{};  // by rank, from 1
    std::array<int, kRanks + 1> _state{};                         // 1 once a rank has been drawn in this visit
    std::array<Long, kRanks + 1> _member{};                       // the counts
    Long r5Max = 2;
    Long r4Max = 4;
    Id selectUid = 0;
    Long selectLevel = 0;
    bool _rightsBuilt = false;
    std::array<Id, 3> _seatUids{};  // who the leader's seat and the two deputies' show; 0 for none
    std::array<std::vector<Handle<Widget>>, kRanks + 1> _tiles;  // of each rank's grid, in the order of its members
    InnerPanel _card, _rights;  // one member, and what each rank may do; behind the shade "mask"
};

}  // namespace qelt

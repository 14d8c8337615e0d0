// The ranking inside the alliance by donation or power, a page of rows at a time, and the card of a member in it.
#pragma once

#include <map>
#include <vector>

#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "game/kit/spinner.h"
#include "game/view/union/member_card.h"
#include "message/union/lists.h"
#include "message/union/membership.h"

namespace qelt {

class unionInnerRankLayer : public Screen, private MemberCardButtons<unionInnerRankLayer> {
public:
    void onShowUnionInnerRank();
    bool onReturn() override;

private:
    friend class MemberCardButtons<unionInnerRankLayer>;  // the card's buttons act on `selected()` and close by
                                                          // `onCloseUser`

    struct Entry {
        InnerRankRow row;
        bool del = false;  // kicked from this screen
    };

    void onCreate() override;
    void onStart() override;
    void onEnd() override;

    void selectKind(InnerRanking kind);
    void selectPeriod(RankingPeriod period);
    void setRankType();
    void freshView();
    void getRankData();
    void backGetAllyStatRank(const InnerRankPage& page);
    void updatePage(bool further);
    void fillRow(Widget& row, const InnerRankRow& entry) const;
    void checkUpdate();
    void showWaiting(bool play);
    void freshMyRank();
    void updateCD();

    // The card.
    void getMemberInfo(Id uid);
    void backGetAllyMemberBrief(const MemberCard& card);
    void showUser(const UnionMember& member);
    void updateBtnLevel(Long mine, Long rank, Id uid);
    const UnionMember* selected() const;
    void onCloseUser();
    void backAllyMemberAction(const MemberActionResult& result);
    void onAllyLeaderChange(Code code);

    InnerRanking fType = InnerRanking::Donations;
    RankingPeriod sType = RankingPeriod::Today;
    std::vector<Entry> infoList;
    std::vector<std::size_t> _listed;  // the entries that the pages have shown, by their place in `infoList`
    Long myRank = 0;
    Seconds cd = 0;
    std::size_t lastID = 0;
    std::size_t pageNum = 10;
    Id selectUid = 0;
    std::map<Id, UnionMember> members;
    Spinner animFrames;
    InnerPanel _card;  // one member, behind the shade "mask"
};

}  // namespace qelt

// Another alliance's profile, named by its tag: who it is, its notice, its members by rank, and the ways to apply,
// to write to its leader and to read its board.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "framework/screen.h"
#include "message/union/lists.h"
#include "message/union/membership.h"

namespace qelt {

class unionInfoLayer : public Screen {
public:
    void onShowUnionInfoLayer(const std::string& tag);

private:
    static constexpr std::size_t kRanks = 6;

    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void freePictures() override;

    void resetRank();
    void updateJoinLight();
    void onShowRank(Long rank);
    void closeRank(Long rank);
    void queryMember(Long rank);
    void showULevel(Long rank);
    void fillMember(Widget& card, const UnionMember& member);
    void addItem(Long rank, std::size_t index);
    void revealFirstRow(const Widget& part);
    Long getRank4Plus() const;
    Widget& block(Long rank);

    void onNetGetUnionOverView(const UnionOverview& overview);
    void onNetGetUnionDetail(const UnionDetail& detail);
    void onNetGetUnionMembersNum(const UnionMemberCounts& counts);
    void onNetGetUnionMembers(const UnionMembers& members);
    void onNetAskForJoinUnion(const ApplyResult& result);

    void joinUnion();
    void openBoard();
    void writeMail();
    void onShowPower2(Id uid);

    std::string _tag;
    std::optional<UnionOverview> _overview;  // until its reply, the buttons that need it do nothing
    std::vector<UnionDetail::Technology> _technologies;
    std::array<std::vector<UnionMember>, kRanks + 1> _members;
    std::array<bool, kRanks + 1> _loaded{};
    std::array<std::vector<Handle<Widget>>, kRanks + 1> _cards;  // of each rank's grid, in the order of its members
    Id _leaderId = 0;
    std::string _leaderName;
};

}  // namespace qelt

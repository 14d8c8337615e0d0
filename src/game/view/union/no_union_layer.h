// What a player without an alliance sees: an intro, the four pages of founding an alliance, and the join page with
// recommended alliances, the ranking and the player's invitations and applications.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/screen.h"
#include "framework/screens/alliance.h"
#include "message/union/lists.h"
#include "message/union/membership.h"

namespace qelt {

// Used here only as a reference parameter, so the declaration is enough.
class EditBox;

// The request to found an alliance is built from the fields below, so what a page's boxes hold
// must be saved into them before that page is left.
class noUnionLayer : public Screen, public NoUnionView {
public:
    void onShowNoUnion(NoUnionPage type);
    bool onReturn() override;
    void returnBack() override;

    // The join page.
    void showJoinView() override;
    void showUnionJoin() override;

private:
    // showPage uses these values, less 1, as an index. A new page needs its name at the same place
    // in that array, and in disAll's list too, or it would stay visible under the others.
    enum class Page { Intro = 1, Badge, Settings, Name, Confirm, Join };
    enum class JoinTab { Recommended = 1, Ranking = 2, Invitations = 3 };

    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void updateGold();
    void disAll();
    void showPage(Page page);
    void showUnion_1();
    void showUnion_2();
    void showUnion_3();
    void showUnion_4();
    void showUnion_5();
    void initUnion2();
    void selectOneMark();
    void initUnion3();
    void showSettings();
    void stepSelector(Long& position, int count, int step);
    void numberTyped(EditBox& box, bool isLevel);
    void saveUnion3();
    void saveUnion4();
    void checkName();
    void checkShort();
    void initUnion5();
    void createUnion();
    void backCheckName(const NameCheck& result);
    void backCreateAll(Code code);
    void resetWizard();

    // The join page.
    void closeAllPop();
    void wireJoinPage();
    void setCheckState(JoinTab tab);
    void selectTab(JoinTab tab);
    void updateJoinView();
    void showJoinInfo();
    void showInviteNum();
    void closeRanking();
    void initUnionList();
    void fillUnionRow(Widget& row, const RecommendedUnion& u);
    void initJoinUnionList();
    void fillInviteRow(Widget& row, std::size_t index);
    void answerRow(std::size_t index, bool accept);
    bool onReturnJoin();
    void cleanJoin();
    void backGetRecommendAllyList(const UnionRows<RecommendedUnion>& result);
    void backGetMyAllyInvites(const UnionRows<UnionInvite>& result);
    void backInvitationAction(const InvitationResult& result);
    void backNewAllyApply(const ApplyResult& result);

    NoUnionPage _type = NoUnionPage::Start;
    // Set by showPage. The show methods read it first to learn which page is being left.
    Page state = Page::Intro;

    static constexpr int MaxMarkNum = 60;
    Long selMark = 1;
    bool union2_init = false;
    // Positions count from 1 here and in `selTimeZone`; stepSelector keeps them from 1 up to the
    // count.
    Long selLan = 1;
    Long selTimeZone = 1;
    Long selRule = 1;
    Long need_fight = 0;
    Long need_lv = 1;
    // resetWizard leaves this alone, so the last choice carries over to the next opening.
    bool auto_join = true;
    bool union3_init = false;
    std::string inputName, inputShort;
    // Three states each: absent means ask, true lets showUnion_5 pass, false stops it. A change of
    // the text makes its verdict absent again.
    std::optional<bool> inputNameOK, inputShortOK;  // absent until the server has been asked
    // True while showUnion_5 waits for an answer in order to go on, false when the player only
    // pressed a check button.
    bool okGo = false;

    JoinTab join_state = JoinTab::Recommended;
    std::vector<RecommendedUnion> joinUnionInfo;
    std::vector<UnionInvite> joinUnionList;
    std::size_t inviteUnionKey = 0;
};

}  // namespace qelt

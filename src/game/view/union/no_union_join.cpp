// The join page of the no-alliance screen: recommended alliances, the alliance ranking embedded as a child screen,
// and the player's invitations and applications.
#include <algorithm>

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "framework/upward/tutorial.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "game/view/union/no_union_layer.h"
#include "native/names.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

// Positions count from 1 and languageArr from 0, so position 3 reads entry 2. A position below 1
// or an entry without a name gives an empty text.
std::string languageName(Long position) {
    const std::string_view name = position >= 1 ? languageArr(position - 1) : std::string_view{};
    return name.empty() ? std::string() : findLangString(name);
}

void openProfile(const std::string& tag) {
    pop.onShowPopDialog(screen::unionInfo, tag);
}

}  // namespace

// The tab bar counts from 0 and JoinTab from 1, hence the added 1, which setCheckState takes off
// again. Both tables read their vectors through these callbacks, so a changed vector shows only
// after its table is refreshed.
void noUnionLayer::wireJoinPage() {
    child<Tabs>("union_join/tabs").onSelect([this](int index) { selectTab(JoinTab(index + 1)); });
    onTap("union_join/refresh", [this] { showUnionJoin(); });
    child<RowTable>("union_join/list")
        .setRows({.count = [this] { return int(joinUnionInfo.size()); },
                  .fill = [this](Widget& row, int index) { fillUnionRow(row, joinUnionInfo[std::size_t(index)]); }});
    child<RowTable>("union_join/joinList")
        .setRows({.count = [this] { return int(joinUnionList.size()); },
                  .fill = [this](Widget& row, int index) { fillInviteRow(row, std::size_t(index)); }});
}

// Starts on the recommended tab whatever was chosen before. It sets the tab and sends the request
// itself, because selectTab returns at once when join_state already is Recommended.
void noUnionLayer::showJoinView() {
    disAll();
    show("union_join", true);
    child<Widget>("union_join").setEnabled(true);
    setCheckState(JoinTab::Recommended);
    showUnionJoin();
    showInviteNum();
    join_state = JoinTab::Recommended;
    updateJoinView();
    state = Page::Join;
}

void noUnionLayer::showUnionJoin() {
    qz.net->rpc(recommendedAlliesRequest(), Mask::Clear);
}

void noUnionLayer::showJoinInfo() {
    qz.net->rpc(allyInvitesRequest(), Mask::Clear);
}

void noUnionLayer::showInviteNum() {
    child<Badge>("union_join/tabs/tab3/badge").setCount(dd.mygifts["inviteNum"]);
}

// The chosen tab stops taking touches and the other two take them again, so a second tap on it
// does not ask the server anew.
void noUnionLayer::setCheckState(JoinTab tab) {
    child<Tabs>("union_join/tabs").select(int(tab) - 1);
    for (int n = 1; n <= 3; ++n) {
        child<Widget>(fmt::format("union_join/tabs/tab{}", n)).setTouchable(n != int(tab));
    }
}

// join_state changes only after the switch, so the early return in the ranking case leaves the
// former tab in force.
void noUnionLayer::selectTab(JoinTab tab) {
    if (join_state == tab) return;
    switch (tab) {
        case JoinTab::Recommended:
            setCheckState(tab);
            showUnionJoin();
            break;
        case JoinTab::Ranking:
            if (pop.isShowing(screen::unionRank)) return;
            setCheckState(tab);
            // The ranking is placed inside union_join as a child instead of over the whole screen,
            // and is then shown without an opening effect.
            if (pop.popDialog(screen::unionRank, child<Widget>("union_join"))) {
                if (Screen* ranking = pop.getDialog(screen::unionRank)) {
                    pop.showPopEffect(Effect::None, *ranking, {.skipBefore = true});
                }
            }
            break;
        case JoinTab::Invitations:
            setCheckState(tab);
            showJoinInfo();
            break;
    }
    join_state = tab;
    updateJoinView();
}

// Works from join_state, so it has to run after that is set. Leaving the ranking tab closes the
// embedded screen; the two lists are only hidden and keep their rows.
void noUnionLayer::updateJoinView() {
    if (join_state != JoinTab::Ranking) closeRanking();
    const bool recommended = join_state == JoinTab::Recommended;
    show("union_join/list", recommended);
    show("union_join/refresh", recommended);
    show("union_join/joinList", join_state == JoinTab::Invitations);
}

void noUnionLayer::closeRanking() {
    if (pop.isShowing(screen::unionRank)) pop.onClosePopDialog(screen::unionRank);
}

// The profile may be open over any of the tabs, while the ranking is looked for only on its own.
void noUnionLayer::closeAllPop() {
    if (pop.isShowing(screen::unionInfo)) pop.onClosePopDialog(screen::unionInfo);
    if (join_state == JoinTab::Ranking) closeRanking();
}

// Goes back one layer at a press: first the open alliance profile, then the ranking if its onClose
// takes the press, and last the join page itself, which gives way to showUnion_1. Each path
// returns true, so the press goes no further.
bool noUnionLayer::onReturnJoin() {
    if (pop.isShowing(screen::unionInfo)) {
        pop.onClosePopDialog(screen::unionInfo);
        return true;
    }
    if (join_state == JoinTab::Ranking) {
        if (auto* ranking = pop.getShowing<UnionRankView>(screen::unionRank); ranking && ranking->onClose()) {
            return true;
        }
    }
    showUnion_1();
    return true;
}

void noUnionLayer::cleanJoin() {
    joinUnionInfo.clear();
    joinUnionList.clear();
    child<RowTable>("union_join/list").refresh();
    child<RowTable>("union_join/joinList").refresh();
    // Must come before the reset of join_state, which this check still reads.
    if (join_state == JoinTab::Ranking) closeRanking();
    join_state = JoinTab::Recommended;
}

void noUnionLayer::backGetRecommendAllyList(const UnionRows<RecommendedUnion>& result) {
    // Runs before the checks, so the tutorial is told of a refused or empty answer too.
    tutorial().GuideCheck();
    // Neither a refused nor an empty answer touches the list, so the alliances shown before stay.
    if (!result.code.ok() || result.rows.empty()) return;
    joinUnionInfo = result.rows;
    // Lowest rank number first; alliances of equal rank keep the order in which they were sent.
    std::stable_sort(joinUnionInfo.begin(), joinUnionInfo.end(),
                     [](const RecommendedUnion& a, const RecommendedUnion& b) { return a.rank < b.rank; });
    initUnionList();
}

void noUnionLayer::initUnionList() {
    auto& list = child<RowTable>("union_join/list");
    list.refresh();
    list.scrollToTop();
}

void noUnionLayer::fillUnionRow(Widget& row, const RecommendedUnion& u) {
    row.setPicture("mark", getUnionIcon(u.mark));
    row.setText("name", taggedName(u.short_.value, u.name.value));
    row.setText("fight", getFormatMoney(u.fight.value));
    row.setText("rank", std::to_string(u.rank));
    row.setText("members", fmt::format("{}/{}", u.members, u.memberMax));
    row.setText("zone", timeArr(u.time));
    row.setText("rule", findLangString(ruleArr(u.rule)));
    row.setText("lan", languageName(u.lan));
    row.setPicture("apply", u.applying == 1 ? "images/icon/union/union_apply.png" : "");
    // Takes a copy of the tag and no reference to the row's data, since the next answer replaces
    // joinUnionInfo while the handler may still be bound.
    row.onTap([tag = u.short_] {
        openProfile(tag);
        playSound(sound::Pick);
    });
}

void noUnionLayer::backGetMyAllyInvites(const UnionRows<UnionInvite>& result) {
    if (!result.code.ok()) return tipCode(result.code);
    if (result.rows.empty()) return tip("当前没有联盟申请和邀请信息");
    joinUnionList = result.rows;
    // Sorted before the table is refreshed, because the rows remember their place in this vector.
    // The smallest time comes first.
    std::stable_sort(joinUnionList.begin(), joinUnionList.end(),
                     [](const UnionInvite& a, const UnionInvite& b) { return a.time < b.time; });
    initJoinUnionList();
}

void noUnionLayer::initJoinUnionList() {
    auto& list = child<RowTable>("union_join/joinList");
    list.refresh();
    list.scrollToTop();
    // Reached when the last row has just been refused or withdrawn; an answer that brings no rows
    // is told by its own handler.
    if (joinUnionList.empty()) tip("当前没有联盟申请和邀请信息");
}

void noUnionLayer::fillInviteRow(Widget& row, std::size_t index) {
    const UnionInvite& u = joinUnionList[index];
    // Only an invitation can be accepted. The second button serves both kinds: it refuses an
    // invitation and withdraws the player's own application, as answerRow decides.
    const bool invitation = u.type == JoinRequestKind::Invitation;
    row.setPicture("mark", getUnionIcon(u.mark));
    row.setText("name", u.name.value);
    row.setText("rank", std::to_string(u.rank));
    row.setText("short", "[" + u.short_.value + "]");
    row.setText("status", langString(invitation ? "邀请中" : "申请中") + "…");
    row.show("agree", invitation);
    row.child<Widget>("agree").setEnabled(invitation);
    // The handlers hold an index, not the entry, so the rows must be filled again after an erase:
    // when row 0 of three goes, the former row 2 becomes row 1.
    row.child<Widget>("agree").onTap([this, index] { answerRow(index, true); });
    row.child<Widget>("second").onTap([this, index] { answerRow(index, false); });
    row.onTap([tag = u.short_] { openProfile(tag); });
}

void noUnionLayer::answerRow(std::size_t index, bool accept) {
    // A tap can come from a row whose entry has left the list since it was filled.
    if (index >= joinUnionList.size()) return;
    const UnionInvite& u = joinUnionList[index];
    if (accept) {
        qz.net->rpc(invitationRequest(UnionAnswer::Accept, u.union_id), Mask::Clear);
    } else if (u.type == JoinRequestKind::Invitation) {
        qz.net->rpc(invitationRequest(UnionAnswer::Refuse, u.union_id), Mask::Clear);
    } else {
        qz.net->rpc(allyApplyRequest(ApplyAction::Withdraw, u.union_id), Mask::Clear);
    }
    // Kept for the two answer handlers below, which use it to find the row that the request was
    // about.
    inviteUnionKey = index;
}

// Only a successful answer changes anything. Accepting leaves this screen for the alliance home;
// refusing removes the one row and stays.
void noUnionLayer::backInvitationAction(const InvitationResult& result) {
    if (!result.code.ok()) return;
    if (result.answer == UnionAnswer::Accept) {
        // Copied out before the list is cleared below. The index is checked because cleanJoin may
        // have emptied the list while the answer was on its way.
        const std::string name = inviteUnionKey < joinUnionList.size() ? joinUnionList[inviteUnionKey].name : "";
        tipText(langString("接受邀请，成功加入联盟") + "-" + name, TipStyle::Good);
        joinUnionList.clear();
        // This screen steps back first, so that the alliance home opens after it has gone.
        returnBack();
        pop.onShowPopDialog(screen::union_, UnionTab::Home);
    } else if (result.answer == UnionAnswer::Refuse) {
        tip("已拒绝该联盟的邀请");
        if (inviteUnionKey < joinUnionList.size()) {
            joinUnionList.erase(joinUnionList.begin() + std::ptrdiff_t(inviteUnionKey));
        }
        // The erase has moved the later entries up by one, so the rows are filled again with their
        // new indexes; the badge is then read afresh.
        initJoinUnionList();
        showInviteNum();
    }
}

void noUnionLayer::backNewAllyApply(const ApplyResult& result) {
    if (!result.code.ok()) return tipCode(result.code);
    // Other actions on an application leave the list alone; only a withdrawal takes its row out.
    if (result.action != ApplyAction::Withdraw) return;
    if (inviteUnionKey < joinUnionList.size()) {
        joinUnionList.erase(joinUnionList.begin() + std::ptrdiff_t(inviteUnionKey));
    }
    // When the withdrawn row was the last one, this tells of the empty list before the withdrawal
    // itself is confirmed.
    initJoinUnionList();
    tip("已取消该申请");
}

}  // namespace qelt

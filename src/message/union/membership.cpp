/*
 * Carries out what the server decides about belonging to an alliance, and keeps dd in step with
 * it. Requests only ask; dd.myUnion, dd.myinfo and the gold change in the listeners, once the
 * reply is there. Founding and joining write the new alliance into dd, while quitting and
 * dismissing both end in forgetAlliance, which clears it. Several replies carry data even on a
 * refusal, so each listener follows its own message's order of code and body.
 */
#include "message/union/membership.h"

#include "framework/leave_union.h"
#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "message/request.h"
#include "protocol/alliance_membership.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

using namespace union_width;

// At once, without waiting for the server's events. `leaveUnion` empties the rallies, gift boxes and board.
void forgetAlliance() {
    // A unionid of 0 stands for no alliance. The fields are cleared first, so leaveUnion already
    // runs with the player outside any alliance.
    dd.myUnion.set("unionid", 0).set("unionname", "").set("unionofficial", 0).set("unionflag", "").set("totem", 0);
    dd.myUnion.set("boxcount", 0).set("boxlevel", 0).set("boxexp", 0).set("boxtotal", 0);
    dd.myinfo.set("chat_union", 0);
    leaveUnion();
}

Code onAllyCreate(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const NetTable founded =
        m.getRow(NetTable::plain({"unionid", textCol("unionname", kName), textCol("unionflag", kTag), "totem", "lan",
                                  "unionofficial", "unionpoint", "rule", "time"}));
    // The founder's alliance is taken from the reply, not from what the request asked for, so dd
    // holds the values the server settled on.
    dd.myUnion.row(1).assign(founded.row(1));
    dd.myinfo.set("chat_union", 0);
    return code;
}

NameCheck onCheckName(Message& m) {
    return readWholeAnswer<NameChecked>(m);
}

// The time of the next change and the gold balance are taken over for any action, but the name and
// tag only for RenameAction::Rename. Both are set together.
RenameResult onAllyNameAction(Message& m) {
    RenameResult result{m.getCode()};
    if (!result.code.ok()) return result;
    const auto named = decode<AllyNamed>(m);
    result.action = named.action;
    result.nextAllowed = named.nextAllowed;

    // Has to come before dd.gold(named.gold) below, since the price is the old balance less the
    // new one. With 500 held and 300 in the reply, 200 were spent; after the update the difference
    // would be 0.
    result.goldSpent = dd.gold() - named.gold;
    if (named.action == RenameAction::Rename) {
        dd.myUnion.set("unionname", named.name.value).set("unionflag", named.tag.value);
    }
    dd.gold(named.gold);
    return result;
}

ApplyResult onNewAllyApply(Message& m) {
    ApplyResult result{m.getCode()};
    if (!result.code.ok()) return result;
    const auto applied = decode<AllyApplied>(m);
    result.action = applied.action;
    result.union_id = applied.alliance;
    // Only a 1 counts as joined. With anything else the result still tells the action and the
    // counts, but dd stays as it was.
    result.join_suc = applied.joined == 1;
    result.inviteNum = applied.invites;
    result.applyNum = applied.applies;
    if (result.join_suc) {
        dd.myUnion.set("unionid", result.union_id);
        dd.myinfo.set("chat_union", 0);
    }
    return result;
}

InvitationResult onInvitationAction(Message& m) {
    const auto result = readWholeAnswer<InvitationAnswered>(m);
    // Stored before the code is looked at, because the number of open invitations comes with a
    // refusal as well. The alliance is taken over only when the code is ok and the answer was
    // Accept.
    dd.mygifts.set("inviteNum", result.invites);
    if (result.code.ok() && result.answer == UnionAnswer::Accept) dd.myUnion.set("unionid", result.alliance);
    return result;
}

Code onAllyQuit(Message& m) {
    const Code code = m.getCode();
    if (code.ok()) {
        // forgetAlliance doesn't touch the points, so leaving clears them here.
        dd.myUnion.set("unionpoint", 0);
        forgetAlliance();
    } else {
        showPopTip(code);
    }
    return code;
}

Code onAllyLeaderChange(Message& m) {
    const Code code = m.getCode();
    // The player has handed the leadership on, so the own office goes back to 0; the alliance
    // itself stays.
    if (code.ok()) dd.myUnion.set("unionofficial", 0);
    return code;
}

Code onAllyDismiss(Message& m) {
    const Code code = m.getCode();
    if (code.ok()) {
        forgetAlliance();
    } else {
        tipCode(code);
    }
    return code;
}

MemberActionResult onAllyMemberAction(Message& m) {
    return readWholeAnswer<AllyMember>(m);
}

Applications onApplicationAction(Message& m) {
    Applications result{m.getCode()};
    // Decoded before the code is tested, so that action and total are filled on a refusal too. The
    // applicants follow only in an accepted reply to UnionAnswer::List; for other answers reading
    // on would look for rows that were not announced.
    const auto answered = decode<ApplicationsAnswered>(m);
    result.action = answered.answer;
    result.total = answered.total;
    if (!result.code.ok() || result.action != UnionAnswer::List) return result;
    for (ApplicationRecord& a : decode<std::vector<ApplicationRecord>>(m)) {
        result.rows.push_back({a.time, a.uid, std::move(a.name.value), a.face, a.vipLv, a.fight, a.kill, a.lv});
    }
    return result;
}

// Returns the settings whatever the accepted action, but stores them only after a Save. Of these,
// language, rule and time go into dd.myUnion; ifAuto, lv and fight reach the caller through the
// result alone.
ConditionResult onEditAllyCondition(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code, m.get<ConditionAction>()};  // a refusal tells only the action
    const auto condition = decode<AllyCondition>(m);
    const Recruitment& s = condition.settings;
    if (condition.action == ConditionAction::Save) {
        dd.myUnion.set("lan", s.lan).set("rule", s.rule).set("time", s.time);
    }
    return {code, condition.action, s};
}

Code onEditAllyTotem(Message& m) {
    const Code code = m.getCode();
    if (code.ok()) dd.myUnion.set("totem", decode<AllyTotem>(m).badge);
    return code;
}

}  // namespace

// The rule in settings is ignored: a caller who passes 3 there still sends 1. To change it later,
// use allyConditionRequest with ConditionAction::Save.
Message allyCreateRequest(std::string_view name, std::string_view tag, Long badge, const Recruitment& settings) {
    constexpr Long kFirstRule = 1;  // the founder is not asked
    return request(kAllyCreate, {name, tag, badge, settings.lan, kFirstRule, settings.time, settings.ifAuto,
                                 settings.lv, settings.fight});
}

Message checkNameRequest(UnionNameKind kind, std::string_view text) {
    return request(kCheckName, {kind, text});
}

Message allyNameRequest(RenameAction action, std::string_view name, std::string_view tag) {
    return request(kAllyName, {action, name, tag});
}

Message allyApplyRequest(ApplyAction action, Id alliance) {
    return request(kAllyApply, {action, alliance});
}

Message invitationRequest(UnionAnswer answer, Id alliance) {
    return request(kAnswerInvitation, {answer, alliance});
}

Message allyQuitRequest() {
    return request(kAllyQuit);
}

Message allyLeaderChangeRequest(std::string_view successor) {
    return request(kLeaderChange, {successor});
}

Message allyDismissRequest() {
    return request(kAllyDismiss);
}

Message allyMemberRequest(MemberAction action, Id member) {
    return request(kAllyMember, {action, member});
}

Message applicationRequest(UnionAnswer answer, Id applicant) {
    return request(kAnswerApplication, {answer, applicant});
}

Message allyConditionRequest(ConditionAction action, const Recruitment& s) {
    return request(kAllyCondition, {action, s});
}

Message allyTotemRequest(Long badge) {
    return request(kAllyTotem, {badge});
}

// Needs qz.net to be set. A reply whose listener is not added here would leave dd unchanged.
void addUnionMembershipListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_AllyCreate, onAllyCreate);
    net.addEventListener(Qmb_CheckName, onCheckName);
    net.addEventListener(Qmb_AllyNameAction, onAllyNameAction);
    net.addEventListener(Qmb_NewAllyApply, onNewAllyApply);
    net.addEventListener(Qmb_rpc_invitationAction, onInvitationAction);
    net.addEventListener(Qmb_union_AllyQuit, onAllyQuit);
    net.addEventListener(Qmb_union_AllyLeaderChange, onAllyLeaderChange);
    net.addEventListener(Qmb_union_AllyDismiss, onAllyDismiss);
    net.addEventListener(Qmb_union_AllyMemberAction, onAllyMemberAction);
    net.addEventListener(Qmb_union_ApplicationAction, onApplicationAction);
    net.addEventListener(Qmb_union_EditAllyCondition, onEditAllyCondition);
    net.addEventListener(Qmb_union_EditAllyTotem, onEditAllyTotem);
}

}  // namespace qelt

#include "message/union/membership.h"

#include "framework/leave_union.h"
#include "framework/net_layer.h"
#include "framework/upward/hud.h"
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
    dd.myUnion.row(1).assign(founded.row(1));
    dd.myinfo.set("chat_union", 0);
    return code;
}

NameCheck onCheckName(Message& m) {
    return {m.getCode(), m.get<UnionNameKind>()};
}

RenameResult onAllyNameAction(Message& m) {
    RenameResult result{m.getCode()};
    if (!result.code.ok()) return result;
    result.action = m.get<RenameAction>();
    const std::string name = m.getString(kName);
    const std::string tag = m.getString(kTag);
    Count gold;
    m.read(result.nextAllowed, gold);

    result.goldSpent = dd.gold() - gold;
    if (result.action == RenameAction::Rename) dd.myUnion.set("unionname", name).set("unionflag", tag);
    dd.gold(gold);
    return result;
}

ApplyResult onNewAllyApply(Message& m) {
    ApplyResult result{m.getCode()};
    if (!result.code.ok()) return result;
    m.read(result.action, result.union_id);
    result.join_suc = m.getLong() == 1;
    m.read(result.inviteNum, result.applyNum);
    if (result.join_suc) {
        dd.myUnion.set("unionid", result.union_id);
        dd.myinfo.set("chat_union", 0);
    }
    return result;
}

InvitationResult onInvitationAction(Message& m) {
    InvitationResult result;
    m.read(result.code, result.action, result.union_id, result.inviteNum, result.applyNum);
    dd.mygifts.set("inviteNum", result.inviteNum);
    if (result.code.ok() && result.action == UnionAnswer::Accept) dd.myUnion.set("unionid", result.union_id);
    return result;
}

Code onAllyQuit(Message& m) {
    const Code code = m.getCode();
    if (code.ok()) {
        dd.myUnion.set("unionpoint", 0);
        forgetAlliance();
    } else {
        showPopTip(code);
    }
    return code;
}

Code onAllyLeaderChange(Message& m) {
    const Code code = m.getCode();
    if (code.ok()) dd.myUnion.set("unionofficial", 0);
    return code;
}

Code onAllyDismiss(Message& m) {
    const Code code = m.getCode();
    if (code.ok()) {
        forgetAlliance();
    } else if (Hud* shown = sceneHud()) {
        shown->onShowTips("\t" + errorCode(code));
    }
    return code;
}

MemberActionResult onAllyMemberAction(Message& m) {
    return {m.getCode(), m.get<MemberAction>(), m.getLong()};
}

Applications::Row readApplication(Message& m) {
    Applications::Row row{m.getLong(), m.getLong(), m.getString(kName)};
    m.read(row.face, row.vipLv, row.fight, row.kill, row.lv);
    return row;
}

Applications onApplicationAction(Message& m) {
    Applications result;
    m.read(result.code, result.action, result.total);
    if (result.code.ok() && result.action == UnionAnswer::List) result.rows = m.getList(readApplication);
    return result;
}

ConditionResult onEditAllyCondition(Message& m) {
    ConditionResult result{m.getCode(), m.get<ConditionAction>()};
    if (!result.code.ok()) return result;
    Recruitment& s = result.settings;
    m.read(s.ifAuto, s.lv, s.fight, s.lan, s.rule, s.time);
    if (result.action == ConditionAction::Save) dd.myUnion.set("lan", s.lan).set("rule", s.rule).set("time", s.time);
    return result;
}

Code onEditAllyTotem(Message& m) {
    const Code code = m.getCode();
    if (code.ok()) dd.myUnion.set("totem", m.getLong());
    return code;
}

}  // namespace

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
    return request(kAllyCondition, {action, s.ifAuto, s.lv, s.fight, s.lan, s.rule, s.time});
}

Message allyTotemRequest(Long badge) {
    return request(kAllyTotem, {badge});
}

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

// Who belongs to an alliance and how it is run: founding, naming, joining, leaving, ranks and recruitment.
#pragma once

#include "message/answer.h"
#include "message/union/common.h"
#include "protocol/alliance_membership.h"

namespace qelt {

using NameCheck = Answer<NameChecked>;  // a code of 3: taken

// After a refusal only the code is filled and the rest keeps its defaults.
struct RenameResult {
    Code code;
    RenameAction action{};
    Seconds nextAllowed = 0;
    // The drop in the player's gold, worked out from the balance held before the reply; 0 if
    // nothing was charged.
    Count goldSpent = 0;
};

// union_id names the alliance applied to, whether or not the player got in, so test join_suc
// before treating it as the player's own.
struct ApplyResult {
    Code code;
    ApplyAction action{};
    Id union_id = 0;
    bool join_suc = false;  // accepted at once
    Long inviteNum = 0;
    Long applyNum = 0;
};

using InvitationResult = Answer<InvitationAnswered>;  // read whatever the code

using MemberActionResult = Answer<AllyMember>;  // read whatever the code

// action and total are set even on a refusal. rows is filled only by an accepted
// UnionAnswer::List, so an empty rows after another answer doesn't mean that no one is waiting;
// total tells that.
struct Applications {
    struct Row {
        Seconds time;
        Id uid;
        std::string name;
        Long face, vipLv, fight, kill, lv;
    };

    Code code;
    UnionAnswer action{};
    Long total = 0;  // still pending
    std::vector<Row> rows;
};

struct ConditionResult {
    Code code;
    ConditionAction action{};
    // Defaults after a refusal, so they must not be shown as the alliance's settings unless the
    // code is ok.
    Recruitment settings;
};

// Where the result is a bare Code, the listener has already written the outcome to dd, and that is
// where a screen finds it.
inline constexpr Reply<Code> Qmb_AllyCreate{kAllyCreate.reply()};
inline constexpr Reply<NameCheck> Qmb_CheckName{kCheckName.reply()};
inline constexpr Reply<RenameResult> Qmb_AllyNameAction{kAllyName.reply()};
inline constexpr Reply<ApplyResult> Qmb_NewAllyApply{kAllyApply.reply()};
inline constexpr Reply<InvitationResult> Qmb_rpc_invitationAction{kAnswerInvitation.reply()};
inline constexpr Reply<Code> Qmb_union_AllyQuit{kAllyQuit.reply()};  // only ever a leave that the player asked for
inline constexpr Reply<Code> Qmb_union_AllyLeaderChange{kLeaderChange.reply()};
inline constexpr Reply<Code> Qmb_union_AllyDismiss{kAllyDismiss.reply()};
inline constexpr Reply<MemberActionResult> Qmb_union_AllyMemberAction{kAllyMember.reply()};
inline constexpr Reply<Applications> Qmb_union_ApplicationAction{kAnswerApplication.reply()};
inline constexpr Reply<ConditionResult> Qmb_union_EditAllyCondition{kAllyCondition.reply()};
inline constexpr Reply<Code> Qmb_union_EditAllyTotem{kAllyTotem.reply()};

Message allyCreateRequest(std::string_view name, std::string_view tag, Long badge, const Recruitment& settings);
Message checkNameRequest(UnionNameKind kind, std::string_view text);
// Both texts are sent whatever the action, empty when left out.
Message allyNameRequest(RenameAction action, std::string_view name = {}, std::string_view tag = {});
Message allyApplyRequest(ApplyAction action, Id alliance);
Message invitationRequest(UnionAnswer answer, Id alliance);
Message allyQuitRequest();
Message allyLeaderChangeRequest(std::string_view successor);
Message allyDismissRequest();
Message allyMemberRequest(MemberAction action, Id member);
// Without an applicant a 0 is sent, as fits UnionAnswer::List, which concerns no single one.
Message applicationRequest(UnionAnswer answer, Id applicant = 0);
Message allyConditionRequest(ConditionAction action, const Recruitment& settings = {});
Message allyTotemRequest(Long badge);

// Call it after qz.net is set.
void addUnionMembershipListeners();

}  // namespace qelt

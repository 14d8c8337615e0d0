/*
 * Fills the card of one member and carries out what its buttons ask. show writes the member's data
 * and lets setButtons enable the buttons by comparing the viewer's rank with the member's. The
 * static handlers do not rely on that: those that change ranks or membership check the viewer's
 * rank again at the tap, then send a request, while the others open a screen. No answer is handled
 * here, so the card keeps its contents until show is called again.
 */
#include "game/view/union/member_card.h"

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screen.h"
#include "framework/screens/alliance.h"
#include "framework/screens/profile.h"
#include "framework/screens/troops.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "game/kit/inner_panel.h"
#include "game/view/union/union_member_layer.h"
#include "message/union/membership.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/alliance_ranks.h"

namespace qelt {
namespace {

void noRight() {
    tip("您没有足够的联盟权限！");
}

}  // namespace

// Read from dd.myUnion at each call and not kept, so a change of the viewer's rank counts from the
// next tap or redraw.
Long AllianceMemberCard::myRank() {
    return dd.myUnion["unionofficial"];
}

void AllianceMemberCard::show(InnerPanel& shown, const UnionMember& member) const {
    Widget& card = shown.panel();
    card.setPicture("face", getPlayerIcon(member.face));
    card.setText("name", member.name);
    card.setText("level/value", std::to_string(member.level));
    card.setText("power/value", getFormatMoney(member.power));
    card.setText("kills/value", getFormatMoney(member.kills));
    card.setText("seen/login", lastLogin(member.lastupdate));
    setButtons(card, myRank(), member.ulevel, member.uid);
    // A card already open is filled in place and not shown a second time.
    if (!shown.isShown()) shown.show();
    card.setHeight(myRank() >= _look.managerRank ? _look.tall : _look.shortHeight);
}

void AllianceMemberCard::setButtons(Widget& card, Long mine, Long rank, Id uid) const {
    // Writes the label, the rank text and the rank's visibility together, because the card is
    // reused: without a rank, the number left by the member shown before must go.
    const auto label = [&](const char* button, std::string_view text, std::optional<Long> to) {
        card.setText(fmt::format("{}/label", button), langString(text));
        card.setText(fmt::format("{}/rank", button), to ? langString("Rank{0}", *to) : "");
        card.show(fmt::format("{}/rank", button), to.has_value());
    };
    if (rank >= kLeaderRank) {
        label("up", "已是最高", std::nullopt);
    } else if (rank == kDeputyRank) {
        // The step above a deputy is the leadership itself, which is handed over and not granted,
        // so no target rank is shown. A member of rank 2 would read Rank3 instead.
        label("up", "继承", std::nullopt);
    } else {
        label("up", "提升到", rank + 1);
    }
    if (rank <= 1) {
        label("down", "已是最低", std::nullopt);
    } else {
        label("down", "降职为", rankAfter(RankMove::Down, rank));
    }
    // The viewer must stand strictly above the member. With a manager rank of 4, a viewer of rank
    // 4 manages rank 3 but not another rank 4, nor their own card.
    const bool manages = mine >= _look.managerRank && mine > rank;
    for (const char* button : {"up", "down", "kick"}) card.child<Widget>(button).setActive(manages);
    card.show("seen", mine >= _look.managerRank);
    // Has to follow the loop, which may just have enabled the button: the lowest rank cannot be
    // lowered, whoever looks.
    if (rank <= 1) card.child<Widget>("down").setActive(false);
    // Troops and resources go to other members only, so both buttons are off on the viewer's own
    // card.
    const bool me = uid == dd.uid;
    card.child<Widget>("reinforce").setActive(!me);
    card.child<Widget>("transport").setActive(!me);
}

void AllianceMemberCard::promote(Node& owner, const UnionMember* member) {
    if (myRank() < kReassignRank) return noRight();
    if (!member) return;
    if (member->ulevel == kDeputyRank) {
        if (myRank() < kHandOverRank) return noRight();
        // Copied because the confirmation runs later, when the member's record may be gone. The
        // request sends the name as it stands; playerText is applied only for the question.
        const std::string name = member->name;
        dialogs().onShowSure(owner, {.title = langString("警告"),
                                     .text = langString("确定要将`{0}`提升为新的盟主吗？", playerText(name)),
                                     .onConfirm = [name] { qz.net->rpc(allyLeaderChangeRequest(name), Mask::Clear); }});
        // The handover replaces the ordinary promotion, which must not be sent as well.
        return;
    }
    qz.net->rpc(allyMemberRequest(MemberAction::Promote, member->uid), Mask::Clear);
}

void AllianceMemberCard::demote(const UnionMember* member) {
    if (myRank() < kReassignRank) return noRight();
    if (member) qz.net->rpc(allyMemberRequest(MemberAction::Demote, member->uid), Mask::Clear);
}

void AllianceMemberCard::expel(const UnionMember* member) {
    // Expelling has a threshold of its own, apart from the one for moving ranks.
    if (myRank() < kExpelRank) return noRight();
    if (member) qz.net->rpc(allyMemberRequest(MemberAction::Remove, member->uid), Mask::Clear);
}

// No rank is needed. The target joins the member's uid, cid, level and name with the viewer's own
// alliance id and tag, since both belong to the same alliance.
void AllianceMemberCard::reinforce(const UnionMember* member) {
    if (!member) return;
    pop.onShowPopDialog(screen::chuzhen, MarchTarget{.kind = MarchKind::Reinforce,
                                                     .cid = int(member->cid),
                                                     .uid = member->uid,
                                                     .unionid = dd.myUnion["unionid"],
                                                     .level = int(member->level),
                                                     .name = member->name,
                                                     .tag = dd.myUnion.text("unionflag")});
}

void AllianceMemberCard::sendResources(const UnionMember* member) {
    if (!member) return;
    pop.onShowPopDialog(screen::transport, TransportReceiver{.touid = member->uid,
                                                             .totem = dd.myUnion.as<int>("totem"),
                                                             .level = int(member->level),
                                                             .name = member->name,
                                                             .cid = int(member->cid)});
}

// Takes a uid and not a record, so it needs no member at hand; 0 means none is chosen. The
// viewer's own uid opens their own overview, any other the profile of that player.
void AllianceMemberCard::openProfile(Id uid) {
    if (uid == 0) return;
    if (uid == dd.uid) return (void)pop.onShowPopDialog(screen::powerInfo, ProfileTab::Overview);
    pop.onShowPopDialog(screen::power2, uid);
}

}  // namespace qelt

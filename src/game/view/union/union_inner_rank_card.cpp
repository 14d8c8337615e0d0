// The inner ranking's card of one member, and what its officers may do to them from here.
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/screens/profile.h"
#include "framework/screens/troops.h"
#include "framework/upward/hud.h"
#include "game/view/union/union_inner_rank_layer.h"
#include "game/view/union/union_member_layer.h"
#include "state/alliance_writes.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/alliance_ranks.h"

namespace qelt {
namespace {

constexpr float kTallCard = 430, kShortCard = 396;

Long mine() {
    return dd.myUnion["unionofficial"];
}

void noRight() {
    tip("您没有足够的联盟权限！");
}

}  // namespace

void unionInnerRankLayer::getMemberInfo(Id uid) {
    qz.net->rpc(memberCardRequest(uid), Mask::Clear);
}

void unionInnerRankLayer::backGetAllyMemberBrief(const MemberCard& card) {
    if (refuse(card.code)) return;
    showUser(card.member);
    members[card.member.uid] = card.member;
}

void unionInnerRankLayer::showUser(const UnionMember& member) {
    auto& card = child<Widget>("card");
    card.setText("name", member.name);
    card.setText("level/value", std::to_string(member.level));
    card.setText("power/value", getFormatMoney(member.power));
    card.setText("kills/value", getFormatMoney(member.kills));
    card.setText("seen/login", lastLogin(member.lastupdate));
    card.setPicture("face", getPlayerIcon(member.face));
    updateBtnLevel(mine(), member.ulevel, member.uid);
    if (!card.isVisible()) {
        card.setVisible(true);
        show("mask", true);
    }
    card.setHeight(mine() >= kDeputyRank ? kTallCard : kShortCard);
    selectUid = member.uid;
}

// Only deputies and the leader manage members from the ranking.
void unionInnerRankLayer::updateBtnLevel(Long m, Long t, Id uid) {
    auto& card = child<Widget>("card");
    const auto label = [&](const char* button, std::string_view text, std::optional<Long> to) {
        card.setText(fmt::format("{}/label", button), langString(text));
        card.setText(fmt::format("{}/rank", button), to ? langString("Rank{0}", *to) : "");
        card.show(fmt::format("{}/rank", button), to.has_value());
    };
    if (t >= kLeaderRank) {
        label("up", "已是最高", std::nullopt);
    } else if (t == kDeputyRank) {
        label("up", "继承", std::nullopt);
    } else {
        label("up", "提升到", t + 1);
    }
    if (t <= 1) {
        label("down", "已是最低", std::nullopt);
    } else {
        label("down", "降职为", rankAfter(RankMove::Down, t));
    }
    const bool manages = m >= kDeputyRank && m > t;
    for (const char* button : {"up", "down", "kick"}) card.child<Widget>(button).setActive(manages);
    card.show("seen", m >= kDeputyRank);
    if (t <= 1) card.child<Widget>("down").setActive(false);
    const bool me = uid == dd.uid;
    card.child<Widget>("reinforce").setActive(!me);
    card.child<Widget>("transport").setActive(!me);
}

const UnionMember* unionInnerRankLayer::selected() const {
    const auto found = members.find(selectUid);
    return found == members.end() ? nullptr : &found->second;
}

void unionInnerRankLayer::kickMember() {
    if (mine() < kDeputyRank) return noRight();
    qz.net->rpc(allyMemberRequest(MemberAction::Remove, selectUid), Mask::Clear);
}

void unionInnerRankLayer::levelUp() {
    if (mine() < kCaptainRank) return noRight();
    const UnionMember* member = selected();
    if (!member) return;
    if (member->ulevel == kDeputyRank) {
        if (mine() < kLeaderRank) return noRight();
        const std::string name = member->name;
        hud().onShowSure(*this, {.title = langString("警告"),
                                 .text = langString("确定要将`{0}`提升为新的盟主吗？", playerText(name)),
                                 .onConfirm = [name] { qz.net->rpc(allyLeaderChangeRequest(name), Mask::Clear); }});
        return;
    }
    qz.net->rpc(allyMemberRequest(MemberAction::Promote, selectUid), Mask::Clear);
}

void unionInnerRankLayer::levelDown() {
    if (mine() < kCaptainRank) return noRight();
    qz.net->rpc(allyMemberRequest(MemberAction::Demote, selectUid), Mask::Clear);
}

void unionInnerRankLayer::addArmys() {
    if (const UnionMember* member = selected()) {
        pop.onShowPopDialog(screen::chuzhen, MarchTarget{.kind = MarchKind::Reinforce,
                                                         .cid = int(member->cid),
                                                         .uid = selectUid,
                                                         .unionid = dd.myUnion["unionid"],
                                                         .level = int(member->level),
                                                         .name = member->name,
                                                         .tag = dd.myUnion.text("unionflag")});
    }
    onCloseUser();
}

void unionInnerRankLayer::transport() {
    if (const UnionMember* member = selected()) {
        pop.onShowPopDialog(screen::transport, TransportReceiver{.touid = selectUid,
                                                                 .totem = dd.myUnion.as<int>("totem"),
                                                                 .level = int(member->level),
                                                                 .name = member->name,
                                                                 .cid = int(member->cid)});
    }
}

void unionInnerRankLayer::showInfo() {
    if (selectUid == 0) return;
    if (selectUid == dd.uid) return (void)pop.onShowPopDialog(screen::powerInfo, ProfileTab::Overview);
    pop.onShowPopDialog(screen::power2, selectUid);
}

void unionInnerRankLayer::onCloseUser() {
    show("card", false);
    show("mask", false);
    selectUid = 0;
}

// A member whose brief this screen has not loaded has no rank to start from: some other screen acted on them.
void unionInnerRankLayer::backAllyMemberAction(const MemberActionResult& result) {
    if (refuse(result.code)) return;
    const auto known = members.find(result.uid);
    if (known == members.end()) return;
    UnionMember& member = known->second;
    const auto entry = std::ranges::find_if(infoList, [&](const Entry& e) { return e.row.uid == result.uid; });
    Widget* row = entry == infoList.end()
                      ? nullptr
                      : child("list").findChild<Widget>(Tag(std::distance(infoList.begin(), entry) + 1));
    if (result.action == MemberAction::Remove) {
        if (selectUid == result.uid) onCloseUser();
        if (entry != infoList.end()) entry->del = true;
        if (row) row->removeFromParent();
        tip("该成员已被踢出联盟！");
        return;
    }
    const bool up = result.action == MemberAction::Promote;
    member.ulevel = rankAfter(up ? RankMove::Up : RankMove::Down, member.ulevel);
    if (entry != infoList.end()) entry->row.office = member.ulevel;
    if (row) row->setText("office", std::to_string(member.ulevel));
    if (up) {
        tip("该成员的官职已被提升一级！", TipStyle::Good);
    } else {
        tip("该成员的官职已被降低一级！");
    }
    if (selectUid == result.uid) updateBtnLevel(mine(), member.ulevel, result.uid);
}

// The home, which this screen is a page of, then shows its home page and so closes this screen.
void unionInnerRankLayer::onAllyLeaderChange(Code code) {
    if (!code.ok()) return;
    onCloseUser();
    tip("禅让成功", TipStyle::Good);
    rememberHandOver();
    if (auto* home = pop.getShowing<UnionView>(screen::union_)) home->selectHome();
}

}  // namespace qelt

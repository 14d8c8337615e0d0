// The member list's card of one member: promote, demote, expel, hand over the leadership, reinforce, send resources.
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/screens/profile.h"
#include "framework/screens/troops.h"
#include "framework/upward/hud.h"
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

constexpr float kTallCard = 540, kShortCard = 440;  // with and without the last-online line
constexpr Long kExpelRank = 5;

Long myRank() {
    return dd.myUnion["unionofficial"];
}

void noRight() {
    tip("您没有足够的联盟权限！");
}

std::string rankName(Long rank) {
    return langString("Rank{0}", rank);
}

}  // namespace

int unionMemberLayer::getLevelAndIndex(Id uid, Long rank) const {
    if (rank < 1 || rank > kRanks) return 0;
    const auto& members = _members[std::size_t(rank)];
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].uid == uid) return int(i + 1);
    }
    return 0;
}

const UnionMember* unionMemberLayer::selected() const {
    const int at = getLevelAndIndex(selectUid, selectLevel);
    return at == 0 ? nullptr : &_members[std::size_t(selectLevel)][std::size_t(at - 1)];
}

void unionMemberLayer::updateUlevel(Long rank, Long oldRank, Id uid) {
    auto& from = _members[std::size_t(oldRank)];
    const auto found = std::ranges::find(from, uid, &UnionMember::uid);
    if (found == from.end()) return;
    UnionMember moved = *found;
    from.erase(found);
    if (rank == 0) return;
    moved.ulevel = rank;
    _members[std::size_t(rank)].push_back(moved);
}

void unionMemberLayer::showUser(Id uid, Long rank) {
    if (uid <= 0) return;
    const int at = getLevelAndIndex(uid, rank);
    if (at == 0) return;
    const UnionMember& member = _members[std::size_t(rank)][std::size_t(at - 1)];
    auto& card = child<Widget>("card");
    card.setPicture("face", getPlayerIcon(member.face));
    card.setText("name", member.name);
    card.setText("level/value", std::to_string(member.level));
    card.setText("power/value", getFormatMoney(member.power));
    card.setText("kills/value", getFormatMoney(member.kills));
    card.setText("seen/login", lastLogin(member.lastupdate));
    updateBtnLevel(myRank(), member.ulevel, uid);
    if (!card.isVisible()) {
        card.setVisible(true);
        show("mask", true);
    }
    card.setHeight(myRank() >= kCaptainRank ? kTallCard : kShortCard);
    selectUid = uid;
    selectLevel = rank;
}

void unionMemberLayer::updateBtnLevel(Long mine, Long rank, Id uid) {
    auto& card = child<Widget>("card");
    const auto label = [&](const char* button, std::string_view text, std::optional<Long> to) {
        card.setText(fmt::format("{}/label", button), langString(text));
        card.setText(fmt::format("{}/rank", button), to ? rankName(*to) : "");
        card.show(fmt::format("{}/rank", button), to.has_value());
    };
    if (rank >= kLeaderRank) {
        label("up", "已是最高", std::nullopt);
    } else if (rank == kDeputyRank) {
        label("up", "继承", std::nullopt);
    } else {
        label("up", "提升到", rank + 1);
    }
    if (rank <= 1) {
        label("down", "已是最低", std::nullopt);
    } else {
        label("down", "降职为", rankAfter(RankMove::Down, rank));
    }

    const bool manages = mine >= kCaptainRank && mine > rank;
    for (const char* button : {"up", "down", "kick"}) card.child<Widget>(button).setActive(manages);
    card.show("seen", mine >= kCaptainRank);
    if (rank <= 1) card.child<Widget>("down").setActive(false);
    const bool me = uid == dd.uid;
    card.child<Widget>("reinforce").setActive(!me);
    card.child<Widget>("transport").setActive(!me);
    selectUid = uid;
    selectLevel = rank;
}

void unionMemberLayer::levelUp() {
    if (myRank() < kCaptainRank) return noRight();
    const UnionMember* member = selected();
    if (!member) return;
    if (member->ulevel == kDeputyRank) {
        if (myRank() < kLeaderRank) return noRight();
        const std::string name = member->name;
        hud().onShowSure(*this, {.title = langString("警告"),
                                 .text = langString("确定要将`{0}`提升为新的盟主吗？", playerText(name)),
                                 .onConfirm = [name] { qz.net->rpc(allyLeaderChangeRequest(name), Mask::Clear); }});
        return;
    }
    qz.net->rpc(allyMemberRequest(MemberAction::Promote, member->uid), Mask::Clear);
}

void unionMemberLayer::levelDown() {
    if (myRank() < kCaptainRank) return noRight();
    if (const UnionMember* member = selected()) {
        qz.net->rpc(allyMemberRequest(MemberAction::Demote, member->uid), Mask::Clear);
    }
}

void unionMemberLayer::kickMember() {
    if (myRank() < kExpelRank) return noRight();
    if (const UnionMember* member = selected()) {
        qz.net->rpc(allyMemberRequest(MemberAction::Remove, member->uid), Mask::Clear);
    }
}

void unionMemberLayer::addArmys() {
    if (const UnionMember* member = selected()) {
        pop.onShowPopDialog(screen::chuzhen, MarchTarget{.kind = MarchKind::Reinforce,
                                                         .cid = int(member->cid),
                                                         .uid = member->uid,
                                                         .unionid = dd.myUnion["unionid"],
                                                         .level = int(member->level),
                                                         .name = member->name,
                                                         .tag = dd.myUnion.text("unionflag")});
    }
    onCloseUser();
}

void unionMemberLayer::transport() {
    if (const UnionMember* member = selected()) {
        pop.onShowPopDialog(screen::transport, TransportReceiver{.touid = member->uid,
                                                                 .totem = dd.myUnion.as<int>("totem"),
                                                                 .level = int(member->level),
                                                                 .name = member->name,
                                                                 .cid = int(member->cid)});
    }
}

void unionMemberLayer::showInfo() {
    if (selectUid == 0) return;
    if (selectUid == dd.uid) {
        pop.onShowPopDialog(screen::powerInfo, ProfileTab::Overview);
    } else {
        pop.onShowPopDialog(screen::power2, selectUid);
    }
}

void unionMemberLayer::onCloseUser() {
    show("card", false);
    show("mask", false);
}

// The rank is the one of the list that holds the member now, which need not be the card's.
void unionMemberLayer::backAllyMemberAction(const MemberActionResult& result) {
    if (!result.code.ok()) return hud().onShowTips("\t" + errorCode(result.code));
    Long from = 0;
    for (Long rank = 1; rank <= kRanks && from == 0; ++rank) {
        if (getLevelAndIndex(result.uid, rank) != 0) from = rank;
    }
    if (from == 0) return;
    const bool onCard = child("card").isVisible() && selectUid == result.uid;
    if (result.action == MemberAction::Remove) {
        --_member[std::size_t(from)];
        writeCount(from);
        updateUlevel(0, from, result.uid);
        if (onCard) onCloseUser();
        tip("该成员已被踢出联盟！");
        return freshMember(result.action, from, 0);
    }
    const bool up = result.action == MemberAction::Promote;
    const Long to = rankAfter(up ? RankMove::Up : RankMove::Down, from);
    if (to < 1 || to > kRanks) return;
    updateUlevel(to, from, result.uid);
    if (up) {
        tip("该成员的官职已被提升一级！", TipStyle::Good);
    } else {
        tip("该成员的官职已被降低一级！");
    }
    if (section(to).child("content").isVisible()) onShowULevel(to);
    if (onCard) updateBtnLevel(myRank(), to, result.uid);
    --_member[std::size_t(from)];
    ++_member[std::size_t(to)];
    writeCount(from);
    writeCount(to);
    freshMember(result.action, from, to);
}

void unionMemberLayer::freshMember(MemberAction action, Long from, Long to) {
    if (_member[std::size_t(from)] <= 0) {
        if (section(from).child("content").isVisible()) onShowRank(from, false);
    } else {
        onShowRank(from, true);
    }
    if (action != MemberAction::Remove) onShowRank(to, true);
}

void unionMemberLayer::onAllyLeaderChange(Code code) {
    if (!code.ok()) return;
    if (!onReturn()) close();
    tip("禅让成功", TipStyle::Good);
    rememberHandOver();
    if (auto* home = pop.getShowing<UnionView>(screen::union_)) home->selectHome();
}

}  // namespace qelt

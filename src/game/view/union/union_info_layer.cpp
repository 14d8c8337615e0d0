/*
 * Fills an alliance's profile from a chain of server replies and builds its member lists rank by
 * rank. Opening clears what the last alliance left and registers the handlers; then the overview
 * and the leader are asked for. The overview's reply asks for the detail, and the detail's reply
 * for the member counts. Other ranks are fetched when their block is opened, and their rows are
 * kept in `_members`, from which the cards and their taps read.
 */
#include "game/view/union/union_info_layer.h"

#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/screens/profile.h"
#include "framework/screens/social.h"
#include "framework/upward/toasts.h"
#include "game/kit/gold_counter.h"
#include "game/view/union/charter_seats.h"
#include "game/view/union/member_tiles.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/alliance_ranks.h"

namespace qelt {
namespace {

// Seconds between closing the profile and opening the alliance's home once an application has been
// accepted.
constexpr float kToHome = 0.2F;
constexpr Color kGreyLabel{116, 123, 125};
constexpr float kCardRow = 200;  // a row of cards under a rank's title
constexpr float kRevealSeconds = 0.3F;

}  // namespace

void unionInfoLayer::onCreate() {
    onTap("mail_btn", [this] { writeMail(); });
    onTap("msg_btn", [this] { openBoard(); });
    onTap("adv_btn", [this] { joinUnion(); });
    for (Long rank = 1; rank <= Long(kRanks); ++rank) {
        block(rank).child<Widget>("head").onTap([this, rank] { onShowRank(rank); });
    }
    // The leader's and deputies' cards are fixed widgets, so a tap looks the member up by rank and
    // position at that moment. The size check covers an empty seat or a list not yet received:
    // with one deputy, index 1 is not below 1 and the tap does nothing.
    const auto bind = [this](const char* path, Long rank, std::size_t index) {
        child<Widget>(path).onTap([this, rank, index] {
            const auto& members = _members[std::size_t(rank)];
            if (index < members.size()) onShowPower2(members[index].uid);
        });
    };
    bind("list/rank6/content/leader", kLeaderRank, 0);
    bind("list/rank5/content/item1", kDeputyRank, 0);
    bind("list/rank5/content/item2", kDeputyRank, 1);
}

// Nothing of the alliance shown before may outlive this call. An old `_leaderId` would address the
// mail to the former leader, and an old `_loaded` flag would make `onShowRank` draw from
// `_members` instead of asking the server.
void unionInfoLayer::onShowUnionInfoLayer(const std::string& tag) {
    _tag = tag;
    _overview.reset();
    _technologies.clear();
    _leaderId = 0;
    _leaderName.clear();
    _loaded.fill(false);
    for (auto& members : _members) members.clear();
    NetLayer& net = *qz.net;
    whileOpen(
        net.registerEvent(Qmb_rpc_getUnionOverview, [this](const UnionOverview& r) { onNetGetUnionOverView(r); }));
    whileOpen(net.registerEvent(Qmb_rpc_getUnionDetail, [this](const UnionDetail& r) { onNetGetUnionDetail(r); }));
    whileOpen(net.registerEvent(Qmb_rpc_getUnionMembers, [this](const UnionMembers& r) { onNetGetUnionMembers(r); }));
    whileOpen(net.registerEvent(Qmb_rpc_getUnionMembersNum,
                                [this](const UnionMemberCounts& r) { onNetGetUnionMembersNum(r); }));
    whileOpen(net.registerEvent(Qmb_NewAllyApply, [this](const ApplyResult& r) { onNetAskForJoinUnion(r); }));
    whileOpen(net.bindProperty("gold", [this] { child<GoldCounter>("gold").refresh(); }));
    updateJoinLight();
    child<GoldCounter>("gold").refresh();
    setText("short", "[" + _tag + "]");
    // The texts and the mark stay blank until the replies fill them, so that the former alliance's
    // name or power does not stand beside the new tag.
    for (const char* label : {"name", "rank", "members", "leader", "power", "notice"}) setText(label, "");
    setPicture("mark", "");
}

bool unionInfoLayer::onBefore() {
    resetRank();
    return true;
}

// Two requests start together: the overview, which leads on to the detail and the counts, and the
// leader's rank, whose block `resetRank` leaves open and which should not wait for a tap.
void unionInfoLayer::onStart() {
    qz.net->rpc(unionOverviewRequest(_tag), Mask::Clear);
    queryMember(kLeaderRank);
}

// The screen stays built on the platforms that keep closed screens, so it lets go of its pictures.
void unionInfoLayer::freePictures() {
    setPicture("mark", "");
    for (const char* card : {"list/rank6/content/leader", "list/rank5/content/item1", "list/rank5/content/item2"})
        setPicture(std::string(card) + "/face", "");
    // Ranks up to the captains have grids that are filled over time. The filling is stopped first,
    // as a card filled afterwards would be given a face again.
    for (Long rank = 1; rank <= kCaptainRank; ++rank) {
        stopFillInTurns(block(rank).child<Widget>("content/grid"));
        for (const Handle<Widget>& card : _cards[std::size_t(rank)]) {
            if (card) card->setPicture("face", "");
        }
    }
}

Widget& unionInfoLayer::block(Long rank) {
    return child<Widget>(fmt::format("list/rank{}", rank));
}

// Closes each block but the leader's and hides the counts until a reply brings them. The leader's
// card is hidden too; `showULevel` shows it again once exactly one leader has arrived.
void unionInfoLayer::resetRank() {
    for (Long rank = 1; rank <= Long(kRanks); ++rank) {
        const bool open = rank == kLeaderRank;
        block(rank).setText("head/toggle", open ? "▾" : "▸");
        block(rank).show("content", open);
        block(rank).show("head/count", false);
    }
    show("list/rank6/content/leader", false);
}

// An id of 0 or less means that the player is in no alliance, and only then can the button be
// used. Otherwise it is inactive, untouchable and grey.
void unionInfoLayer::updateJoinLight() {
    const bool free = dd.myUnion["unionid"] <= 0;
    auto& button = child<Widget>("adv_btn");
    button.setActive(free);
    button.setTouchable(free);
    child("adv_btn/chu_label").setColor(free ? palette::kText : kGreyLabel);
}

// A tap on a rank's title toggles its block. The content is made visible before the rows are asked
// for or drawn, because `showULevel` scrolls to the first row only when the content shows. A
// loaded rank is drawn again from `_members` without a request.
void unionInfoLayer::onShowRank(Long rank) {
    Widget& part = block(rank);
    if (part.child("content").isVisible()) return closeRank(rank);
    part.setText("head/toggle", "▾");
    part.show("content", true);
    if (!_loaded[std::size_t(rank)]) return queryMember(rank);
    showULevel(rank);
}

void unionInfoLayer::closeRank(Long rank) {
    block(rank).setText("head/toggle", "▸");
    block(rank).show("content", false);
}

// The reply carries its rank, so `onNetGetUnionMembers` can sort several ranks' replies whatever
// order they come in.
void unionInfoLayer::queryMember(Long rank) {
    qz.net->rpc(unionMembersRequest(_tag, int(rank)), Mask::Clear);
}

// The detail is asked for only from here, because its request needs the alliance's id, while the
// screen was opened with nothing but the tag.
void unionInfoLayer::onNetGetUnionOverView(const UnionOverview& overview) {
    if (refuse(overview.code)) return;
    _overview = overview;
    setText("short", "[" + _tag + "]");
    setText("name", overview._name);
    setText("rank", std::to_string(overview._rank));
    setText("members", fmt::format("{}/{}", overview._curmember, overview._memberMax));
    setText("leader", overview._ledername);
    setPicture("mark", getUnionIcon(overview._totem));
    setText("notice", overview._bbs.empty() ? langString("尚未设置联盟公告") : overview._bbs);
    qz.net->rpc(unionDetailRequest(overview._unionid), Mask::Clear);
}

// The technologies are stored before the counts are requested, so that the counts' handler can
// work out the captains' seats with the charter's level.
void unionInfoLayer::onNetGetUnionDetail(const UnionDetail& detail) {
    if (!detail.code.ok()) return tipCode(detail.code);
    _technologies = detail.technologies;
    setText("power", getFormatMoney(detail._power));
    qz.net->rpc(unionMemberCountsRequest(_tag), Mask::Clear);
}

void unionInfoLayer::onNetGetUnionMembersNum(const UnionMemberCounts& result) {
    if (!result.code.ok()) return tipCode(result.code);
    const RankCounts& c = result.counts;
    // Place 0 is a filler that makes a rank its own index: rank 3 reads `_rank3`. The leader has
    // no count, so the loop ends at the deputies.
    const Long counts[]{0, c._rank1, c._rank2, c._rank3, c._rank4, c._rank5};
    for (Long rank = 1; rank <= kDeputyRank; ++rank) {
        std::string text = std::to_string(counts[rank]);
        // Deputies and captains have limited seats and show the limit as well, as in 1/2 for a
        // single deputy; lower ranks show the bare number.
        if (rank == kDeputyRank) text += "/2";
        if (rank == kCaptainRank) text += fmt::format("/{}", getRank4Plus());
        block(rank).setText("head/count", text);
        block(rank).show("head/count", true);
    }
}

// The captains' seats, with the charter's bonus from the alliance's own technology list.
Long unionInfoLayer::getRank4Plus() const {
    // Stays 0 when the list holds no charter or has not arrived yet, so the seats are then those
    // of level 0.
    Long level = 0;
    for (const auto& technology : _technologies) {
        if (technology.utid == kCharter) {
            level = technology.level;
            break;
        }
    }
    return charterSeats(level);
}

void unionInfoLayer::onNetGetUnionMembers(const UnionMembers& result) {
    if (!result.code.ok()) return tipCode(result.code);
    // The rank comes from the reply and indexes arrays of `kRanks + 1` places, so anything outside
    // 1 to 6 is dropped first. Place 0 stays unused.
    if (result.rank < 1 || result.rank > Long(kRanks)) return;
    _members[std::size_t(result.rank)] = result.rows;
    showULevel(result.rank);
}

void unionInfoLayer::fillMember(Widget& card, const UnionMember& member) {
    showMemberTile(card, member, getFormatMoney(member.power), "");
}

// Draws one rank from `_members`: a fixed card for the leader, two for the deputies, and a grid
// for the lower ranks. An empty list returns before `_loaded` is set, so opening that rank again
// sends a new request.
void unionInfoLayer::showULevel(Long rank) {
    const auto& members = _members[std::size_t(rank)];
    if (members.empty()) return;
    _loaded[std::size_t(rank)] = true;
    Widget& part = block(rank);
    if (rank == kLeaderRank) {
        // `writeMail` depends on the id and name kept here, so they are taken only from a list of
        // exactly one leader.
        if (members.size() == 1) {
            fillMember(part.child<Widget>("content/leader"), members.front());
            _leaderId = members.front().uid;
            _leaderName = members.front().name;
            part.show("content/leader", true);
        }
        return;
    }
    if (rank == kDeputyRank) {
        part.setText("head/count", fmt::format("{}/2", members.size()));
        part.show("head/count", true);
        fillMember(part.child<Widget>("content/item1"), members[0]);
        if (members.size() > 1) fillMember(part.child<Widget>("content/item2"), members[1]);
        part.show("content/item2", members.size() > 1);
        return;
    }
    auto& grid = part.child<Widget>("content/grid");
    part.setText("head/count", rank == kCaptainRank ? fmt::format("{}/{}", members.size(), getRank4Plus())
                                                    : std::to_string(members.size()));
    part.show("head/count", true);
    // The cards of an earlier, perhaps longer, list are hidden first, and `addItem` shows those it
    // fills. With 8 cards kept and 5 members now, the last 3 stay hidden.
    for (const Handle<Widget>& card : _cards[std::size_t(rank)]) {
        if (card) card->setVisible(false);
    }
    fillInTurns(grid, members.size(), [this, rank](std::size_t i) { addItem(rank, i); });
    // The player may have closed the block while the reply was under way, and then the list must
    // not move.
    if (part.child("content").isVisible()) revealFirstRow(part);
}

// An opened rank near the bottom of the view lifts the list until its first row of cards shows.
void unionInfoLayer::revealFirstRow(const Widget& part) {
    auto& list = child<ScrollView>("list");
    // How far the rank's title stands above the view's lower edge. At 50 the list moves by 200 -
    // 50 = 150; at 200 or more it stays where it is.
    const float below = part.child("head").screenBounds().y - list.screenBounds().y;
    if (below < kCardRow) list.scrollBy({0, kCardRow - below}, kRevealSeconds);
}

// Runs for one position in the turns that `showULevel` starts. The members may have been cleared
// or replaced since then, so the index is checked again.
void unionInfoLayer::addItem(Long rank, std::size_t index) {
    const auto& members = _members[std::size_t(rank)];
    if (index >= members.size()) return;
    // A rank's cards are made once each, in order, and kept for its later lists.
    auto& cards = _cards[std::size_t(rank)];
    if (index >= cards.size()) {
        Widget& made = block(rank).child<Widget>("content/grid").addClone(child<Widget>("item"));
        // The tap keeps the position and not the member, because the card is used again for later
        // lists; it opens whoever stands at that position now.
        made.onTap([this, rank, index] {
            const auto& now = _members[std::size_t(rank)];
            if (index < now.size()) onShowPower2(now[index].uid);
        });
        cards.emplace_back(made);
    }
    Widget& card = *cards[index];
    fillMember(card, members[index]);
    card.setVisible(true);
}

void unionInfoLayer::joinUnion() {
    if (!_overview) return;
    qz.net->rpc(allyApplyRequest(ApplyAction::Apply, _overview->_unionid), Mask::Clear);
}

// The timer to the home runs on the scene, as the profile is closed by then.
void unionInfoLayer::onNetAskForJoinUnion(const ApplyResult& result) {
    if (!result.code.ok()) return tipCode(result.code);
    // The event serves other actions than applying, which end here. An application that still
    // waits for approval leaves the profile open; an accepted one closes it and goes on to the
    // alliance's home.
    if (result.action != ApplyAction::Apply) return;
    if (!result.join_suc) return tip("申请已发出，请等待", TipStyle::Good);
    tip("申请已被接受，成功加入联盟", TipStyle::Good);
    pop.onClosePopDialog(screen::unionInfo);
    performWithDelay(
        director().scene(), [] { pop.onShowPopDialog(screen::union_, UnionTab::Home); }, kToHome);
}

void unionInfoLayer::openBoard() {
    // A player without an alliance is refused. Members may open their own alliance's board at any
    // rank, while another alliance's board needs the rank of captain or higher.
    const Id mine = dd.myUnion["unionid"];
    if (mine <= 0) return tip("您的联盟权限不足");
    if (!_overview) return;
    if (_overview->_unionid != mine && dd.myUnion["unionofficial"] < kCaptainRank) return tip("您的联盟权限不足");
    pop.onShowPopDialog(screen::unionMessage, _overview->_unionid);
}

// The id is 0 until the leader's row has been drawn, and until then the press is ignored.
void unionInfoLayer::writeMail() {
    if (_leaderId == 0) return;
    pop.onShowPopDialog(screen::mailWrite, MailDraft{.uid = _leaderId, .name = _leaderName});
}

void unionInfoLayer::onShowPower2(Id uid) {
    pop.onShowPopDialog(screen::power2, uid);
}

}  // namespace qelt

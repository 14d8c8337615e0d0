/*
 * Shows an alliance's members in one folding section per rank, with fixed seats for the leader and
 * deputies and a grid of tiles for the ranks below. Opening a section either asks the server for
 * that rank or redraws the list already held, as `_state` records; replies replace the list in
 * `_members` and draw it. Head counts arrive separately in `_member` and are adjusted locally when
 * a member moves or goes. Lists, counts and states are indexed directly by rank, so entry 0 stands
 * unused. onShowUnionMember must set the captains' limit before any count is drawn.
 */
#include "game/view/union/union_member_layer.h"

#include "engine/scene/actions.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/screens/social.h"
#include "framework/upward/toasts.h"
#include "game/kit/gold_counter.h"
#include "game/view/union/charter_seats.h"
#include "game/view/union/member_card.h"
#include "game/view/union/member_tiles.h"
#include "state/config/item_rows.h"
#include "state/config/world_queries.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/alliance_ranks.h"

namespace qelt {
namespace {

// The lowest rank that may write to the whole alliance: rank 2 gets the refusal in mailAll, rank 3
// the mail screen.
constexpr Long kMailRank = 3;

Long myRank() {
    return dd.myUnion["unionofficial"];
}

// The captains' seats, with the charter's bonus.
Long getRank4Plus() {
    return charterSeats(dd.myUnionTecs.findRow("id", kCharter)["level"]);
}

}  // namespace

// Gives an empty text when lastSeen has no answer. For 3 days, `within` chooses between "3天之内" and
// "3天前".
std::string lastLogin(Seconds time) {
    const auto seen = lastSeen(time, getServerTime());
    if (!seen) return {};
    return langString(seen->within ? "{0}天之内" : "{0}天前", seen->days);
}

void unionMemberLayer::onCreate() {
    _card.attach(child<Widget>("card"), {.rise = InnerPanel::Rise::None, .shade = &child<Widget>("mask")});
    _rights.attach(child<Widget>("rightsPanel"), {.rise = InnerPanel::Rise::None,
                                                  .shade = &child<Widget>("mask"),
                                                  .close = &child<Widget>("rightsPanel/close")});
    for (Long rank = 1; rank <= kRanks; ++rank) {
        // A tap on the head passes keep as false, so it folds an open section and unfolds a closed
        // one.
        section(rank).onTap("head", [this, rank] { onShowRank(rank, false); });
    }
    auto& leader = section(kLeaderRank);
    leader.onTap("content/help", [this] { showRights(); });
    // The uid is read at the tap, not captured, because the seat's holder changes with later
    // lists.
    leader.child<Widget>("content/slot").onTap([this] { showUser(_seatUids[0], kLeaderRank); });
    for (const std::size_t seat : {1, 2}) {
        auto& slot = section(kDeputyRank).child<Widget>(fmt::format("content/slot{}", seat));
        slot.onTap([this, seat] { showUser(_seatUids[seat], kDeputyRank); });
        // Until a deputy is drawn in it, and while the alliance has none.
        showVacant(slot);
    }
    onTap("rights", [this] { showRights(); });
    onTap("mail", [this] { mailAll(); });
    bindCardButtons();
    // Only the widgets are opened here, without a request; onBefore asks for the members of
    // whichever sections it finds visible.
    for (const Long rank : {6, 5, 4}) {  // open at first
        section(rank).show("content", true);
        section(rank).setText("head/toggle", "▾");
    }
}

Widget& unionMemberLayer::section(Long rank) const {
    return child<Widget>(fmt::format("list/r{}", rank));
}

// Forgets the lists and their states together, so that each section asks the server again instead
// of drawing old rows. The captains' limit is worked out here and kept until the next call.
void unionMemberLayer::onShowUnionMember() {
    r4Max = getRank4Plus();
    show("mask", false);
    child<GoldCounter>("gold").refresh();
    for (auto& members : _members) members.clear();
    _state.fill(0);
}

bool unionMemberLayer::onBefore() {
    // The handlers are registered before the requests go out, so that a reply finds its listener.
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_rpc_getUnionMembers, [this](const UnionMembers& r) { onGetAllyMemberLists(r); }));
    whileOpen(
        net.registerEvent(Qmb_rpc_getUnionMembersNum, [this](const UnionMemberCounts& r) { onGetUnionMembersNum(r); }));
    whileOpen(net.registerEvent(Qmb_union_AllyMemberAction,
                                [this](const MemberActionResult& r) { backAllyMemberAction(r); }));
    whileOpen(net.registerEvent(Qmb_union_AllyLeaderChange, [this](Code code) { onAllyLeaderChange(code); }));
    const std::string tag = dd.myUnion.text("unionflag");
    for (Long rank = kRanks; rank >= 1; --rank) {
        if (section(rank).child("content").isVisible()) queryMember(rank);
    }
    net.rpc(unionMemberCountsRequest(tag), Mask::Clear);
    return true;
}

void unionMemberLayer::onStart() {
    whileOpen(qz.net->bindProperty("gold", [this](const FieldChange&) { child<GoldCounter>("gold").refresh(); }));
    // A change in the player's own rank can show or hide the login times on tiles already drawn.
    whileOpen(qz.net->bindProperty("unionofficial", [this](const FieldChange&) { freshMemberLogin(); }));
    // onStart can run again on the same widgets, and addClone would then append every rights row a
    // second time.
    if (_rightsBuilt) return;
    _rightsBuilt = true;
    auto& rows = child<Widget>("rightsPanel/rows");
    for (const AllianceRightRow& right : allianceRights(qz.dbmanager)) {
        Widget& row = rows.addClone(child<Widget>("rightsPanel/right"));
        row.setText("label", langString(TextId(right.description)));
        for (Long rank = 1; rank <= kRanks; ++rank) {
            // Ranks count from 1 but the row's entries from 0: the mark t4 reads entry 3 and shows
            // when it is 1.
            row.show(fmt::format("t{}", rank), right.rank.at(std::size_t(rank - 1)) == 1);
        }
    }
}

void unionMemberLayer::onEnd() {
    selectUid = 0;
    // The leader's section is left as it is; the others fold, so the next onBefore won't request
    // them unless they have been opened again.
    for (Long rank = 1; rank <= kDeputyRank; ++rank) {
        if (Widget* grid = section(rank).findChild<Widget>("content/grid")) stopFillInTurns(*grid);
        if (section(rank).child("content").isVisible()) closeSection(rank);
    }
    onCloseUser();
}

void unionMemberLayer::freePictures() {
    section(kLeaderRank).setPicture("content/slot/face", kNoPicture);
    section(kDeputyRank).setPicture("content/slot1/face", kNoPicture);
    section(kDeputyRank).setPicture("content/slot2/face", kNoPicture);
}

// Puts away one thing per call: the card first, then the rights panel. True means the list stays
// open; false tells the caller to close it, after the home has been told.
bool unionMemberLayer::onReturn() {
    if (_card.isShown()) {
        onCloseUser();
        return true;
    }
    if (_rights.isShown()) {
        closeRights();
        return true;
    }
    leaveHome();
    return false;
}

// Whoever asked closes the list: tell the home what shows once it has gone.
void unionMemberLayer::leaveHome() {
    if (auto* home = pop.getDialog<UnionView>(screen::union_)) {
        // The option screen wins if both count as showing; if neither does, the home's index is
        // left alone.
        if (pop.isShowing(screen::unionOption)) {
            home->setManagerIndex(UnionManager::Option);
        } else if (pop.isShowing(screen::union_)) {
            home->setManagerIndex(UnionManager::None);
        }
    }
}

// Only hides the content. The list, tiles and state stay, so reopening can redraw without a
// request.
void unionMemberLayer::closeSection(Long rank) {
    Widget& part = section(rank);
    part.setText("head/toggle", "▸");
    part.show("content", false);
}

// With `keep` true an open section is redrawn instead of folded, which is how freshMember
// refreshes it after a move.
void unionMemberLayer::onShowRank(Long rank, bool keep) {
    Widget& part = section(rank);
    if (part.child("content").isVisible() && !keep) return closeSection(rank);
    part.setText("head/toggle", "▾");
    part.show("content", true);
    onShowULevel(rank);
}

void unionMemberLayer::onShowULevel(Long rank) {
    if (_state[std::size_t(rank)] == 0) {
        queryMember(rank);
    } else {
        showULevel(rank);
    }
}

void unionMemberLayer::queryMember(Long rank) {
    qz.net->rpc(unionMembersRequest(dd.myUnion.text("unionflag"), int(rank)), Mask::Clear);
}

void unionMemberLayer::onGetAllyMemberLists(const UnionMembers& result) {
    if (!result.code.ok()) return tipCode(result.code);
    // The rank comes from the reply and indexes an array, so it is checked first. The rows then
    // replace the whole list, including any move made locally.
    if (result.rank < 1 || result.rank > kRanks) return;
    _members[std::size_t(result.rank)] = result.rows;
    showULevel(result.rank);
}

void unionMemberLayer::fillMember(Widget& slot, const UnionMember& member) {
    showMemberTile(slot, member, showKM(member.power), lastLogin(member.lastupdate));
    slot.show("login", myRank() >= kListManagerRank);
    // Turned back on because showVacant hides it, and the same seat may be filled later.
    slot.show("mightIcon", true);
}

// A deputy's seat that nobody holds says so, and a tap on it does nothing.
void unionMemberLayer::showVacant(Widget& slot) {
    slot.setPicture("face", kNoPicture);
    slot.setText("name", langString("空缺"));
    slot.setText("level", "");
    slot.setText("power", "");
    slot.setText("login", "");
    slot.show("mightIcon", false);
}

// A rank with nobody in it, as one is once its last member has moved or gone: it shows nobody, rather than whoever it
// showed before.
void unionMemberLayer::showNobody(Long rank) {
    Widget& content = section(rank).child<Widget>("content");
    if (rank == kLeaderRank) return;  // the leader hands over before leaving, which closes the list
    if (rank == kDeputyRank) {
        for (const std::size_t seat : {1, 2}) {
            showVacant(content.child<Widget>(fmt::format("slot{}", seat)));
            // Clearing the uid is what makes showUser ignore a tap on the vacant seat.
            _seatUids[seat] = 0;
        }
        // showULevel hides the second seat when there is one deputy, so it has to be brought back
        // to read as vacant.
        content.show("slot2", true);
        return;
    }
    stopFillInTurns(content.child<Widget>("grid"));
    for (const Handle<Widget>& tile : _tiles[std::size_t(rank)]) {
        if (tile) tile->setVisible(false);
    }
}

void unionMemberLayer::showULevel(Long rank) {
    const auto& members = _members[std::size_t(rank)];
    if (members.empty()) return showNobody(rank);
    // Reached only with members in hand: a rank whose reply was empty keeps state 0 and is asked
    // for again at its next opening.
    _state[std::size_t(rank)] = 1;
    Widget& content = section(rank).child<Widget>("content");
    if (rank == kLeaderRank) {
        if (members.size() == 1) {
            fillMember(content.child<Widget>("slot"), members.front());
            _seatUids[0] = members.front().uid;
        }
        content.show("slot", members.size() == 1);
        return;
    }
    if (rank == kDeputyRank) {
        section(rank).setText("head/count", fmt::format("{}/{}", members.size(), r5Max));
        // There are two seats, so later deputies are counted in the head but not drawn. With one
        // deputy, slot1 is filled and slot2 hidden.
        for (std::size_t i = 0; i < std::min<std::size_t>(members.size(), 2); ++i) {
            Widget& slot = content.child<Widget>(i == 0 ? "slot1" : "slot2");
            fillMember(slot, members[i]);
            _seatUids[i + 1] = members[i].uid;
        }
        content.show("slot2", members.size() > 1);
        return;
    }
    auto& grid = content.child<Widget>("grid");
    // Tiles are reused, so a shorter list would otherwise leave the previous list's extra tiles on
    // show.
    for (const auto& tile : grid.children()) tile->setVisible(false);
    section(rank).setText("head/count", rank == kCaptainRank ? fmt::format("{}/{}", members.size(), r4Max)
                                                             : std::to_string(members.size()));
    const auto place = [this, rank](std::size_t i) {
        auto& grid = section(rank).child<Widget>("content/grid");
        const auto& list = _members[std::size_t(rank)];
        // The list is read when the tile's turn comes and may have shrunk since the fill began.
        if (i >= list.size()) return;
        // A rank's tiles are made once each, in order, and kept for its later lists.
        auto& tiles = _tiles[std::size_t(rank)];
        // After a list of 5, one of 8 reuses tiles 0 to 4 and makes 5 to 7. Tile i must therefore
        // be made before tile i + 1.
        if (i >= tiles.size()) {
            Widget& made = grid.addClone(child<Widget>("tile"));
            // The tap captures the position, not the uid, since the tile may show another member
            // by then.
            made.onTap([this, rank, i] {
                const auto& now = _members[std::size_t(rank)];
                if (i < now.size()) showUser(now[i].uid, rank);
            });
            tiles.emplace_back(made);
        }
        Widget& tile = *tiles[i];
        fillMember(tile, list[i]);
        tile.setVisible(true);
    };
    fillInTurns(grid, members.size(), place);
}

void unionMemberLayer::onGetUnionMembersNum(const UnionMemberCounts& result) {
    if (!result.code.ok()) return tipCode(result.code);
    // Drops counts for an alliance other than the player's current one.
    if (result.tag != dd.myUnion.text("unionflag")) return;
    const RankCounts& c = result.counts;
    // The reply counts ranks 1 to 5; the leading 0 makes the rank itself the index, and the leader
    // is always one.
    _member = {0, c._rank1, c._rank2, c._rank3, c._rank4, c._rank5, 1};
    for (Long rank = 1; rank <= kRanks; ++rank) writeCount(rank);
}

// showULevel writes the same label from the list's size, so whichever ran last is what shows. With
// 7 captains and a limit of 10 the head reads "7/10".
void unionMemberLayer::writeCount(Long rank) {
    const Long count = _member[std::size_t(rank)];
    std::string text = std::to_string(count);
    if (rank == kLeaderRank) text = "1/1";
    if (rank == kDeputyRank) text = fmt::format("{}/{}", count, r5Max);
    if (rank == kCaptainRank) text = fmt::format("{}/{}", count, r4Max);
    section(rank).setText("head/count", text);
    section(rank).show("head/count", true);
}

void unionMemberLayer::freshMemberLogin() {
    const bool visible = myRank() >= kListManagerRank;
    for (Long rank = 1; rank <= kRanks; ++rank) {
        Widget& content = section(rank).child<Widget>("content");
        // Folded sections can be skipped: opening one redraws its members through fillMember,
        // which applies the same rank test.
        if (!content.isVisible()) continue;
        for (const char* slot : {"slot", "slot1", "slot2"}) {
            if (auto* found = content.findChild<Widget>(slot)) found->show("login", visible);
        }
        if (auto* grid = content.findChild<Widget>("grid")) {
            for (const auto& tile : grid->children()) static_cast<Widget&>(*tile).show("login", visible);
        }
    }
}

void unionMemberLayer::showRights() {
    if (!_rights.isShown()) _rights.show();
}

void unionMemberLayer::closeRights() {
    _rights.hide();
}

void unionMemberLayer::mailAll() {
    if (myRank() < kMailRank) return tip("您的联盟权限不足");
    // With `alliance` set, the draft's uid carries the alliance's id in place of a player's.
    pop.onShowPopDialog(screen::mailWrite, MailDraft{.uid = dd.myUnion["unionid"], .alliance = true});
}

}  // namespace qelt

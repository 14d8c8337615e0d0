/*
 * Shows the rankings in two shapes: a main panel leading to four lists, or the two lists of a
 * cross-server room, which have no main panel. `state` names the view on display, and each
 * request, reply filter and row layout is derived from it, so it is set before anything else when
 * the view changes. A change of view empties the entries, asks for a page from `lastID` 0 and
 * scrolls to the top. The reply handlers append rows to `infoList` or `unionList`, then `drawList`
 * raises `_drawn` and `lastID`. Reaching the bottom asks for the page after `lastID`, unless one
 * is awaited or the last has come.
 */
#include "game/view/profile/person_rank_layer.h"

#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/label.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/sounds.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/toasts.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "message/events/activities.h"
#include "message/personal/profile.h"
#include "message/union/lists.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

using View = personRankLayer::View;
constexpr int kFirstRows = 10;
constexpr float kNudgeSeconds = 0.3F, kNudge = 20;

// Everything else counts as a player view in `playerView`, the main panel included.
bool isAllianceView(View view) {
    return view == View::AlliancesByPower || view == View::AlliancesByKills || view == View::RoomAlliances;
}

// Only the two kill lists give Kills. The room views and the main panel fall through to Power, so
// code that also serves a room has to test `state` itself, as `setRankType` and `onTab` do.
Ranking rankingOf(View view) {
    return view == View::PlayersByKills || view == View::AlliancesByKills ? Ranking::Kills : Ranking::Power;
}

// A rank of 0 or less means no place and reads as the "not ranked" text.
std::string rankText(Long rank) {
    return rank > 0 ? std::to_string(rank) : langString("没有排名");
}

// The badge of a place: a medal for the first three, a tier for those up to 999, nothing after.
std::string rankIcon(Long rank, bool alliances) {
    if (rank >= 1 && rank <= 3) return fmt::format("images/icon/rank/{}{}.png", alliances ? "no" : "", rank);
    const char* kind = alliances ? "union" : "rank";
    // The tests run upwards, so each tier starts where the one before ends: rank 4 and rank 10 get
    // tag01, 11 gets tag02, 101 gets tag03, and 1000 gets an empty path, on which `fillRow` hides
    // the icon.
    if (rank <= 10) return fmt::format("images/icon/rank/tag01_{}.png", kind);
    if (rank <= 100) return fmt::format("images/icon/rank/tag02_{}.png", kind);
    if (rank <= 999) return fmt::format("images/icon/rank/tag03_{}.png", kind);
    return {};
}

}  // namespace

// `crossServer()` reads this type, and with it the choice of panel, requests and reply handler.
// Any scope other than CrossServer gives the ordinary rankings.
bool personRankLayer::onShowPersonRank(RankingScope scope) {
    type = scope == RankingScope::CrossServer ? 2 : 1;
    return true;
}

void personRankLayer::onCreate() {
    for (const char* panel : {"rankInfo", "rankInfo1"}) {
        auto& list = child(panel).child<RowTable>("rankArea");
        // Both panels share these callbacks and the same entries. The count is `_drawn`, not the
        // size of a vector, so new entries appear only once `drawList` has gone through them.
        list.setRows({.count = [this] { return _drawn; }, .fill = [this](Widget& row, int i) { fillRow(row, i); }});
        list.onBounceBottom([this] { checkUpdate(); });
        auto& tabs = child(panel).child<Tabs>("topNavi");
        // A tab that may not change now goes back to the view on display.
        tabs.onSelect([this](int index) {
            onTab(index == 1);
            setRankType();
        });
    }
    // Only the ordinary panel's rows get a tap handler; the rows of a room list open nothing.
    child<RowTable>("rankInfo/rankArea").onRowTap([this](int index) { onRowTap(index); });
    // The panel and the button inside it lead to the same list; only the panel's tap asks
    // `enterList` for the sound.
    onTap("mainInfo/prank", [this] { enterList(View::PlayersByPower, true); });
    onTap("mainInfo/prank/prank_btn", [this] { enterList(View::PlayersByPower, false); });
    onTap("mainInfo/urank", [this] { enterList(View::AlliancesByPower, true); });
    onTap("mainInfo/urank/urank_btn", [this] { enterList(View::AlliancesByPower, false); });
    onTap("rankInfo/top/myRank", [this] { onMyRank(); });
    onTap("rankInfo/search/souBtn", [this] { onSearch(); });
    // The text is taken over when editing ends, not with each key; `onSearch` reads `searchText`
    // and not the box.
    child<EditBox>("rankInfo/search/input_bg/searchBox").onEdit([this](EditBox& box, EditEvent event) {
        if (event != EditEvent::Ended && event != EditEvent::Return) return;
        if (!box.text().empty()) {
            searchText = box.text();
        } else {
            box.setText("");
        }
    });

    // `waiting()` reads the visibility of this same "waiting" node, so the node is both the sign
    // the player sees and the flag that holds back further requests.
    animFrames.attach(child("waiting/spinner"), &child("waiting"));
}

// The handlers are in place before the first request goes out, and `whileOpen` ties them to the
// time the screen is open.
bool personRankLayer::onBefore() {
    whileOpen(
        qz.net->registerEvent(Qmv_GetKFActivityRank, [this](const RoomRankPage& page) { GetKFActivityRank(page); }));
    whileOpen(qz.net->registerEvent(Qmb_GetRankUser, [this](const RankPage& page) { backGetRankUser(page); }));
    whileOpen(qz.net->registerEvent(Qmb_GetUserRankInfo, [this](const MyRanks& r) { showMyRanks(r); }));
    whileOpen(
        qz.net->registerEvent(Qmb_union_GetRankAlly, [this](const UnionRankPage& page) { backGetRankAlly(page); }));
    // The player's four places are written on the main panel, which a cross-server ranking never
    // shows.
    if (!crossServer()) qz.net->rpc(myRanksRequest(), Mask::Clear);
    return true;
}

void personRankLayer::onStart() {
    showWaiting(false);
    freshView();
    goToMain();
}

// Brings the view, the paging state and both tables back to empty, so that no rows of this visit
// are left when the screen opens again. The bar buttons are released only if no other screen is
// taking this one's place.
void personRankLayer::onEnd() {
    showWaiting(false);
    for (const char* panel : {"mainInfo", "rankInfo", "rankInfo1"}) show(panel, false);
    state = View::Main;
    ifLastPage = false;
    lastID = 0;
    infoList.clear();
    unionList.clear();
    _drawn = 0;
    refreshBothLists();
    if (!isBeingReplaced()) hudBars().unSelectBtns();
}

// While a page is awaited this answers true and does nothing. From one of the four lists it goes
// back to the main panel; the main panel and the room lists have nothing to go back to here and
// answer false.
bool personRankLayer::onReturn() {
    if (waiting()) return true;
    if (!crossServer() && state != View::Main) {
        goToMain();
        return true;
    }
    return false;
}

bool personRankLayer::playerView() const {
    return !isAllianceView(state);
}

Widget& personRankLayer::lists() {
    return child<Widget>(crossServer() ? "rankInfo1" : "rankInfo");
}

RowTable& personRankLayer::rankArea() {
    return lists().child<RowTable>("rankArea");
}

void personRankLayer::refreshBothLists() {
    for (const char* panel : {"rankInfo", "rankInfo1"}) child(panel).child<RowTable>("rankArea").refresh();
}

// The starting view of either type. A search does not survive it, so the next list opens as a
// plain ranking.
void personRankLayer::goToMain() {
    for (const char* panel : {"mainInfo", "rankInfo", "rankInfo1"}) show(panel, false);
    searchMode = 0;
    searchText.clear();
    setText("title", langString("排名"));
    // A room has no main panel, so its player list takes that place and its first page is asked
    // for at once.
    if (crossServer()) {
        state = View::RoomPlayers;
        show("rankInfo1", true);
        setRankType();
        // Has to come before `getRankData`, which sends `lastID` as the place to go on from; a
        // value left by the former list would skip the start of this one.
        freshView();
        getRankData();
        // A list still gliding from a flick would carry on after the jump to the top, so the glide
        // is stopped first.
        rankArea().stopAutoScroll();
        rankArea().scrollToTop();
        return;
    }
    state = View::Main;
    show("mainInfo", true);
    child<EditBox>("rankInfo/search/input_bg/searchBox").setText("");
    // The box is enabled only by `enterList`, and only for the player lists, as alliances cannot
    // be searched.
    child<EditBox>("rankInfo/search/input_bg/searchBox").setEnabled(false);
    qz.net->rpc(myRanksRequest(), Mask::Clear);
}

// Opens one of the four lists from the main panel. `state` is set first because `playerView`,
// `setRankType` and `getRankData` all read it.
void personRankLayer::enterList(View view, bool withSound) {
    if (withSound) playSound(sound::Pick);
    state = view;
    show("mainInfo", false);
    show("rankInfo", true);
    const bool players = playerView();
    show("rankInfo/search", players);
    auto& box = child<EditBox>("rankInfo/search/input_bg/searchBox");
    box.setText("");
    box.setEnabled(players);
    setText("title", langString(players ? "个人排名" : "联盟排名"));
    searchMode = 0;
    searchText.clear();
    setRankType();
    freshView();
    getRankData();
    rankArea().stopAutoScroll();
    rankArea().scrollToTop();
}

// `kill` means the second tab: kills in the four ordinary lists, alliances in a room. Tapping the
// tab on display changes nothing, and neither does any tap while a page is awaited.
void personRankLayer::onTab(bool kill) {
    const bool onDisplay =
        crossServer() ? (kill == (state == View::RoomAlliances)) : (kill == (rankingOf(state) == Ranking::Kills));
    if (onDisplay || waiting()) return;
    searchMode = 0;
    searchText.clear();
    if (crossServer()) {
        state = kill ? View::RoomAlliances : View::RoomPlayers;
    } else {
        child<EditBox>("rankInfo/search/input_bg/searchBox").setText("");
        const bool players = playerView();
        // The tab changes the measure but keeps to players or alliances: from AlliancesByPower the
        // second tab leads to AlliancesByKills, never to a player list.
        state = kill ? (players ? View::PlayersByKills : View::AlliancesByKills)
                     : (players ? View::PlayersByPower : View::AlliancesByPower);
    }
    setRankType();
    freshView();
    getRankData();
    rankArea().stopAutoScroll();
    rankArea().scrollToTop();
}

// Brings the tab and the column heading in line with `state`. It changes no data, so it also
// serves to put a refused tab back.
void personRankLayer::setRankType() {
    auto& panel = lists();
    const bool kill = crossServer() ? state == View::RoomAlliances : rankingOf(state) == Ranking::Kills;
    panel.child<Tabs>("topNavi").select(kill ? 1 : 0);
    if (crossServer()) {
        panel.setText("info/chu_fight_tip1", langString("积分"));
    } else {
        panel.setText("info/chu_fight_tip", langString(kill ? "杀伤" : "战力"));
    }
}

// These values belong together. If `lastID` stayed at 20 while the entries went, `drawList` would
// pass over ranks 1 to 20 of the new list. The search mode and text are left alone, because
// `onSearch` calls this in the middle of starting a search.
void personRankLayer::freshView() {
    infoList.clear();
    unionList.clear();
    _drawn = 0;
    ifLastPage = false;
    lastID = 0;
    refreshBothLists();
}

// Asks for the page after `lastID` of the view on display; 0 asks for the start. It does not show
// the waiting sign itself; `checkUpdate` does so for further pages.
void personRankLayer::getRankData() {
    switch (state) {
        case View::PlayersByPower:
        case View::PlayersByKills:
            // Further pages of a search must repeat the searched text, or the plain ranking would
            // be appended to the results.
            if (searchMode == 1)
                return qz.net->postMessage(rankSearchPageRequest(rankingOf(state), searchText, lastID));
            return qz.net->postMessage(rankPageRequest(rankingOf(state), lastID));
        case View::AlliancesByPower:
        case View::AlliancesByKills:
            return qz.net->postMessage(allyRankRequest(UnionRanking(rankingOf(state)), lastID));
        case View::RoomPlayers:
        case View::RoomAlliances:
            // Without a room nothing is sent and no reply will come, so the waiting sign that
            // `checkUpdate` has just shown is taken away here.
            if (dd.KFRoomInfo.empty()) {
                showWaiting(false);
                return tip("活动尚未开始");
            }
            // The room views carry the numbers of `RoomRanking`, 35 and 126, so the cast works
            // only while the two enums agree. `GetKFActivityRank` compares replies in the same
            // way.
            return qz.net->postMessage(roomRankingRequest(RoomRanking(int(state)), lastID));
        case View::Main: return;
    }
}

void personRankLayer::showMyRanks(const MyRanks& ranks) {
    if (refuse(ranks.code)) return;
    setText("mainInfo/prank/pfrank_text", rankText(ranks.fightRank));
    setText("mainInfo/prank/pkrank_text", rankText(ranks.killRank));
    setText("mainInfo/urank/ufrank_text", rankText(ranks.unionFightRank));
    setText("mainInfo/urank/ukrank_text", rankText(ranks.unionKillRank));
}

// A page of another list, asked before the player moved on, is not this list's.
void personRankLayer::backGetRankUser(const RankPage& page) {
    if (refuse(page.code)) {
        showWaiting(false);
        return;
    }
    if (crossServer() || !playerView() || page.type != rankingOf(state)) return;
    ifLastPage = page.ifLast;
    myRank = page.myRank;
    freshMyRank();
    // `drawList` is not reached on this path, so the waiting sign has to be removed here.
    if (page.rows.empty()) {
        showWaiting(false);
        if (searchMode == 1) tip("搜索不到玩家");
        return;
    }
    for (const LordRankRow& row : page.rows) {
        // The number of entries is taken as the last rank held: with 20 entries a row of rank 20
        // is dropped as a repeat and rank 21 is added.
        if (row.user_rank <= Long(infoList.size())) continue;
        infoList.push_back({row.user_rank, row.user_id, row.user_pic, row.user_name, row.union_office, row.union_id,
                            row.union_short, row.union_name, row.value.value});
    }
    drawList();
}

void personRankLayer::backGetRankAlly(const UnionRankPage& page) {
    if (refuse(page.code)) {
        showWaiting(false);
        return;
    }
    // Besides the ranking, the page must have been asked without a relation filter; a filtered
    // list of alliances uses the same message and is not meant for this screen.
    if (crossServer() || playerView() || page.filter != UnionRelation::Any ||
        page.ranking != UnionRanking(rankingOf(state)))
        return;
    ifLastPage = page.isLast;
    myRank = page.myRank;
    freshMyRank();
    for (const RankedRecord& row : page.rows) {
        unionList.push_back({row.rank, row.unionid, row.short_, row.name, row.totem, row.power.value});
    }
    drawList();
}

void personRankLayer::GetKFActivityRank(const RoomRankPage& page) {
    if (refuse(page.code)) {
        showWaiting(false);
        return;
    }
    if (!crossServer() || int(page.type) != int(state)) return;
    ifLastPage = page.ifLast;
    myRank = page.myRank;
    freshMyRank();
    if (page.rows.empty()) return showWaiting(false);
    for (const RoomRankRow& row : page.rows) {
        if (page.type == RoomRanking::Players) {
            if (row.user_rank <= Long(infoList.size())) continue;
            // The two zeros are the office and the alliance id, which a room's page does not
            // carry.
            infoList.push_back({row.user_rank, row.user_id, row.user_pic, row.user_name, 0, 0, row.union_short,
                                row.union_name, row.value.value});
        } else {
            if (row.user_rank <= Long(unionList.size())) continue;
            // In an alliance list the page's user fields describe the alliance: `user_id` becomes
            // the entry's `unionid` and `user_pic` its totem.
            unionList.push_back(
                {row.user_rank, row.user_id, row.union_short, row.union_name, row.user_pic, row.value.value});
        }
    }
    drawList();
}

// Makes the entries that came with the last page visible. Only ranks above `lastID` count as new:
// after ranks 1 to 10, a page with 11 to 20 moves `lastID` from 10 to 20 and `_drawn` from 10 to
// 20. `lastID` is then the start for the next request.
void personRankLayer::drawList() {
    showWaiting(false);
    bool nextPage = false;
    const bool players = playerView();
    const int count = players ? int(infoList.size()) : int(unionList.size());
    for (int i = 0; i < count; ++i) {
        const Long rank = players ? infoList[std::size_t(i)].user_rank : unionList[std::size_t(i)].rank;
        if (rank <= lastID) continue;
        lastID = rank;
        _drawn = i + 1;
        // Marks a page that continues a list rather than opening it: for players by more than ten
        // entries held, for alliances by a new rank beyond ten.
        if (players ? infoList.size() > std::size_t(kFirstRows) : rank > kFirstRows) nextPage = true;
    }
    auto& list = rankArea();
    list.refresh();
    // A short nudge after a further page, to show that the list goes on; a list of up to ten
    // entries stays still.
    if (nextPage && _drawn > 0) list.scrollBy({0, kNudge}, kNudgeSeconds);
}

void personRankLayer::fillRow(Widget& row, int index) {
    const bool players = playerView();
    // A list that glides on may still ask for a row it counted before the view changed its entries; the next
    // refresh drops it.
    if (index < 0 || std::size_t(index) >= (players ? infoList.size() : unionList.size())) return;
    const Long rank = players ? infoList[std::size_t(index)].user_rank : unionList[std::size_t(index)].rank;
    row.setTag(index);
    const std::string icon = rankIcon(rank, !players);
    row.show("rank_panel/rank_icon", !icon.empty());
    if (!icon.empty()) row.setPicture("rank_panel/rank_icon", icon);
    const bool medal = rank >= 1 && rank <= 3;
    // The medal picture already tells the first three places, so the number is written only from
    // the fourth on.
    row.show("rank_panel/rank_text", !medal);
    row.setText("rank_panel/rank_text", std::to_string(rank));
    row.show("back", medal);
    if (medal) row.setPicture("back", fmt::format("images/icon/rank/back_{}.png", rank));

    bool mine = false;
    // Rows are reused for players and alliances, so each label of the other kind is hidden here
    // and not just left unset.
    row.show("mark_back", players);
    row.show("union_short", !players);
    row.show("union_panel", !players);
    if (players) {
        const PlayerEntry& entry = infoList[std::size_t(index)];
        mine = entry.user_id == dd.uid;
        row.setPicture("mark_icon", getPlayerIcon(entry.user_pic));
        // A cross-server page carries no alliance id: there a player without a tag has no alliance either.
        const bool allied = entry.union_id > 0 || (crossServer() && !entry.union_short.empty());
        for (const char* label : {"short", "union_name", "fight_tip", "alliance_text"}) row.show(label, allied);
        row.show("user_name", !allied);
        if (allied) {
            row.setText("short", "[" + entry.union_short + "]");
            // For a player in an alliance the label "union_name" holds the player's own name,
            // beside the tag; the alliance's name goes into "alliance_text".
            row.setText("union_name", entry.user_name);
            row.setText("alliance_text", entry.union_name);
        } else {
            row.setText("user_name", entry.user_name);
        }
        row.setText("fight_text", getFormatMoney(entry.value));
    } else {
        const UnionEntry& entry = unionList[std::size_t(index)];
        mine = entry.unionid == dd.myUnion["unionid"];
        row.setPicture("mark_icon", getUnionIcon(entry.totem));
        for (const char* label : {"short", "fight_tip", "alliance_text", "user_name"}) row.show(label, false);
        // There are two labels called "union_name": the row's own, hidden here, and the one inside
        // "union_panel", which shows the alliance's name.
        row.child("union_name").setVisible(false);
        row.setText("union_short", "[" + entry.short_ + "]");
        row.child<Widget>("union_panel").setText("union_name", entry.name);
        row.setText("fight_text", getFormatMoney(entry.power));
    }
    row.setPicture("all_back", mine ? "images/icon/rank/block12_on.png" : "images/icon/rank/block04.png");
}

// Expects `myRank` to come from the page just received, so the reply handlers set it first. For an
// alliance list without a place it tells apart an unranked alliance from a player who has none.
void personRankLayer::freshMyRank() {
    auto& panel = lists();
    panel.show("top/myRank", false);
    std::string text;
    if (playerView()) {
        text = myRank > 0 ? labelValue(langString("你的排名"), std::to_string(myRank), Colon::Narrow)
                          : langString("您尚未进入此排名");
    } else if (myRank > 0) {
        text = labelValue(langString("你所在联盟的排名"), std::to_string(myRank), Colon::Narrow);
    } else {
        text = langString(dd.myUnion["unionid"] > 0 ? "您的联盟尚未进入此排名" : "您尚未加入联盟");
    }
    panel.setText("top/chu_no_rank_tip", text);
}

void personRankLayer::onRowTap(int index) {
    if (crossServer()) return;
    playSound(sound::Pick);
    if (playerView()) {
        // The table may still show a row whose entry has gone since, so the index is checked
        // against the entries themselves.
        if (index >= int(infoList.size())) return;
        const Id uid = infoList[std::size_t(index)].user_id;
        if (uid == dd.uid) {
            pop.onShowPopDialog(screen::powerInfo, ProfileTab::Overview);
        } else {
            pop.onShowPopDialog(screen::power2, uid);
        }
        return;
    }
    // An alliance's page is opened by its tag, so an entry without one cannot be opened.
    if (index >= int(unionList.size()) || unionList[std::size_t(index)].short_.empty()) return;
    pop.onShowPopDialog(screen::unionInfo, unionList[std::size_t(index)].short_);
}

void personRankLayer::onMyRank() {
    if (playerView()) {
        pop.onShowPopDialog(screen::powerInfo, ProfileTab::Overview);
    } else if (dd.myUnion["unionid"] <= 0) {
        tip("您尚未加入联盟");
    } else {
        pop.onShowPopDialog(screen::unionInfo, dd.myUnion.text("unionflag"));
    }
}

// The first request carries just the text. `searchMode` 1 then makes `getRankData` page through
// the results, and an empty reply tell the player that nobody was found.
void personRankLayer::onSearch() {
    if (searchText.empty()) return tip("输入的名称不能为空");
    qz.net->rpc(rankSearchRequest(rankingOf(state), searchText), Mask::Clear);
    searchMode = 1;
    freshView();
    rankArea().stopAutoScroll();
    rankArea().scrollToTop();
}

// Runs when the list bounces at its bottom, which can happen several times in a row; the waiting
// sign keeps a second request for the same `lastID` from going out.
void personRankLayer::checkUpdate() {
    if (!isVisible() || waiting() || ifLastPage || state == View::Main) return;
    // Shown before the request, because `getRankData` takes it away again when there is no room to
    // ask about.
    showWaiting(true);
    getRankData();
}

void personRankLayer::showWaiting(bool shown) {
    animFrames.spin(shown);
}

bool personRankLayer::waiting() const {
    return child("waiting").isVisible();
}

}  // namespace qelt

// What the alliance home asks of its alliance: the alliance's state, its gift boxes, notice, advert and board.
#include "protocol/alliance.h"
#include "protocol/alliance_membership.h"
#include "standin/server/alliances.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

// Requests from the alliance screens are answered out of the world's shared tables and each
// player's myUnion, a copy that refreshAlliance brings up to date. The info and gift box replies
// refresh that copy before reading it, and a new notice refreshes it for all members. Board posts
// are written by addPost and read back through boardPage, which filters by cursor, cuts to a page
// and orders it; the event log does the same in its own handler. Adverts are kept as one text and
// one time per alliance. The seeds fill a new world's alliance and a grown city's boxes.
constexpr Code kNoAlliance = 26, kNoRight = 28, kCoolingDown = 29;
constexpr Long kOfficer = 4;  // may edit the notice and keep and send the advert
constexpr Seconds kAdvertWait = 30 * 60;
constexpr Long kBoxDay = 24 * 3600;
// The widths serve both the table columns and the fixed-width fields of the replies, so a change
// here alters what the client must read.
constexpr int kTag = 3, kName = 15, kNotice = 256, kMessage = 511, kLanguage = 15;

// The board column names the alliance whose board it is, userunionid the poster's own. Both are
// kept, since a stranger may post and a page can show either.
constexpr SavedTable kPosts{
    "boardPosts", [] {
        return NetTable::plain({"id", "board", "time", "uid", textCol("name", kName), "face", "userunionid",
                                textCol("short", kTag), "ulevel", textCol("message", kMessage),
                                textCol("lang", kLanguage), "totem"});
    }};

constexpr std::size_t kEventsPerPage = 8;

// Empty when the player's alliance isn't found, so test it before use.
TableRow allianceOf(Player& player) {
    return player.server.world.table(kAlliances).findRow("unionid", player.myUnion["unionid"]);
}

// The same key serves twice: alliance 7 keeps its text under advert7 and its next sending time
// under advert7time.
std::string advertKey(Id alliance) {
    return fmt::format("advert{}", alliance);
}

Count waitingBoxes(const Player& player) {
    Count waiting = 0;
    for (const auto box : player.myUnionGifts) {
        // A start of 0 means unopened. A box that ends exactly now no longer counts, in step with
        // giftAction, which treats it as expired.
        if (box["start"] == 0 && box["endtime"] > player.server.now()) ++waiting;
    }
    return waiting;
}

void myAllianceInfo(Request& r) {
    Player& p = r.player;
    require(p.myUnion["unionid"] > 0, kNoAlliance);
    // Another member may have changed the alliance since this copy was made, so it is renewed
    // before any field is read.
    refreshAlliance(p);
    const auto& u = p.myUnion;
    // The client reads these fields by position; their order and widths are the message's layout.
    // The tech rows vary in number and so come last.
    r.ok(waitingBoxes(p), u["unionid"], FixedText{u.text("unionflag"), kTag}, FixedText{u.text("unionname"), kName},
         u["totem"], FixedText{u.text("master"), kName}, u["member"], u["memberMax"], u["rank"], SuperLong{u["power"]},
         u["nAllyFunds"], FixedText{u.text("nAllyBBS"), kNotice}, u["battles"], u["points"], u["helpers"], u["report"],
         u["unread"], u["nIsKingAlly"], u["lan"], u["act"], Message().addRows(p.myUnionTecs).fields());
}

void giftBoxes(Request& r) {
    Player& p = r.player;
    require(p.myUnion["unionid"] > 0, kNoAlliance);
    refreshAlliance(p);
    const auto& u = p.myUnion;
    // All boxes are sent, opened and expired ones too, unlike the count in myAllianceInfo.
    r.ok(u["boxlevel"], u["boxexp"], u["boxtotal"], Message().addRows(p.myUnionGifts).fields());
}

void editNotice(Request& r, const AllyNotice& a) {
    const std::string& text = a.text;
    Player& p = r.player;
    const TableRow alliance = allianceOf(p);
    // A player without an alliance gets kNoRight here as well, not kNoAlliance.
    require(alliance && p.myUnion["unionofficial"] >= kOfficer, kNoRight);
    alliance.set("nAllyBBS", text);
    for (Player* member : membersOf(r.server, alliance["unionid"])) refreshAlliance(*member);
    r.ok();
}

void advert(Request& r, const AdvertOrder& a) {
    const auto action = a.action;
    const std::string& text = a.text;
    Player& p = r.player;
    const Id alliance = p.myUnion["unionid"];
    require(alliance > 0, kNoAlliance);
    Store& world = r.server.world;
    // Both are references into the world's store, so the assignments below are what saves the
    // advert and its wait.
    std::string& kept = world.text(advertKey(alliance));
    Long& nextSend = world.number(advertKey(alliance) + "time");
    // Any member may read the advert; the rank matters only for saving and publishing.
    if (action != AdvertAction::Read) require(p.myUnion["unionofficial"] >= kOfficer, kNoRight);
    if (action == AdvertAction::Save) kept = text;
    if (action == AdvertAction::Publish) {
        // Publishing uses the text saved earlier and ignores any sent with the order. An empty
        // advert gets the same refusal as one still waiting.
        require(!kept.empty() && nextSend < r.server.now(), kCoolingDown);
        nextSend = r.server.now() + kAdvertWait;
    }
    r.ok(AdvertKept{action, nextSend, kept});
}

// As the client reads a page: the sixth column is the poster's alliance, or for a post the board's.
NetTable pageTable() {
    return NetTable::plain({"id", "time", "uid", textCol("name", kName), "face", "alliance", textCol("short", kTag),
                            "ulevel", textCol("message", kMessage), textCol("lang", kLanguage), "totem"});
}

// The board's newest posts, or those after or before an id, newest first.
NetTable boardPage(Server& server, Id board, Id newerThan, Id olderThan, Long count, bool posterAlliance) {
    std::vector<ConstTableRow> found;
    for (const auto post : server.world.table(kPosts)) {
        // A cursor of 0 is not applied, and both cursors leave out the post they name.
        if (post["board"] != board || (newerThan > 0 && post["id"] <= newerThan) ||
            (olderThan > 0 && post["id"] >= olderThan)) {
            continue;
        }
        found.push_back(post);
    }
    // A newer page is the posts just after the cursor; any other, those just before it.
    std::ranges::sort(
        found, [&](ConstTableRow a, ConstTableRow b) { return newerThan > 0 ? a["id"] < b["id"] : a["id"] > b["id"]; });
    if (found.size() > std::size_t(count)) found.resize(std::size_t(count));
    // A newer page was sorted upwards for the cut, so it is turned round here: 60 down to 51.
    std::ranges::sort(found, std::greater(), [](ConstTableRow row) { return row["id"]; });
    NetTable page = pageTable();
    for (const ConstTableRow post : found) {
        const TableRow row = page.append();
        for (const char* column : {"id", "time", "uid", "face", "ulevel", "totem"}) row.set(column, post[column]);
        for (const char* column : {"name", "short", "message", "lang"}) row.set(column, post.text(column));
        row.set("alliance", posterAlliance ? post["userunionid"] : board);
    }
    return page;
}

void commentList(Request& r, const BoardPageOrder& a) {
    const Long serverId = a.serverId;
    const Id board = a.alliance, newerThan = a.newerThan, olderThan = a.olderThan;
    // The client's count is held to 0 to 50; a negative one would turn into a huge size in the
    // cut.
    const Long count = std::clamp<Long>(a.count, 0, 50);
    // The board only has to belong to an existing alliance, not to the reader's own.
    require(r.server.world.table(kAlliances).findRow("unionid", board));
    const NetTable page = boardPage(r.server, board, newerThan, olderThan, count, true);
    r.ok(BoardPageShown{serverId, board, newerThan, olderThan}, Message().addRows(page).fields());
}

// The poster's name, rank and tag are copied into the post, so it keeps showing them as they were
// when written. The row is returned so that the seed can change its time.
TableRow addPost(Server& server, Id board, const Player& poster, std::string_view text) {
    const TableRow post = server.world.table(kPosts).append().set("id", server.nextId("boardPost"));
    const auto& u = poster.myUnion;
    post.set("board", board).set("time", server.now()).set("uid", poster.uid()).set("name", poster.name());
    post.set("face", poster.myinfo["face"]).set("userunionid", u["unionid"]).set("short", u.text("unionflag"));
    post.set("ulevel", u["unionofficial"]).set("message", text).set("lang", "cn").set("totem", u["totem"]);
    return post;
}

void sendComment(Request& r, const BoardPost& a) {
    const Id board = a.alliance;
    const std::string& text = a.text;
    const Id newestShown = a.newestShown;
    require(!text.empty() && r.server.world.table(kAlliances).findRow("unionid", board));
    addPost(r.server, board, r.player, text);
    // The reply holds what was posted after the newest post the client has, so others' posts
    // arrive along with its own.
    r.ok(Message().addRows(boardPage(r.server, board, newestShown, 0, 50, false)).fields());
}

// A page of the log before the id last shown, in no particular order.
void allianceEvents(Request& r, const AllyEvents& a) {
    const Id before = a.lastShown;
    const Id alliance = r.player.myUnion["unionid"];
    require(alliance > 0, kNoAlliance);
    std::vector<ConstTableRow> found;
    for (const auto event : r.server.world.table(kAllianceEvents)) {
        // A cursor of 0 or less starts from the latest event.
        if (event["unionid"] == alliance && (before <= 0 || event["id"] < before)) found.push_back(event);
    }
    std::ranges::sort(found, std::greater(), [](ConstTableRow row) { return row["id"]; });
    if (found.size() > kEventsPerPage) found.resize(kEventsPerPage);
    // The newest come first for the cut and are then reversed, so of events 1 to 20 the first page
    // is sent as 13 to 20.
    std::ranges::reverse(found);
    Message rows;
    // The number of rows goes first, so the client knows how many follow.
    rows.add(Long(found.size()));
    for (const ConstTableRow event : found) {
        rows.add(event["id"], event["time"], event["index"], FixedText{event.text("content"), kAllianceEventWidth});
    }
    r.ok(rows.fields());
}

void seedAlliance(Server& server) {
    const TableRow dawn = server.world.table(kAlliances).findRow("unionid", kFriendlyAlliance);
    // From here 580 more gift points complete level 3; addGiftPoints then raises the next goal to
    // 1500.
    dawn.set("nAllyFunds", 125'400).set("boxlevel", 3).set("boxexp", 420).set("boxtotal", 1000);
    dawn.set("nAllyBBS", "Rally at the crossroads every evening. Shields up before you log off!");
    const std::vector<Player*> members = membersOf(server, kFriendlyAlliance);
    // Oldest first. One old post is written as markup, which the board must show as written.
    constexpr const char* kPostTexts[]{"Welcome to Dawn Watch!",
                                       "<b>bold</b> [IRN] {0}",
                                       "Who has wood to spare?",
                                       "Rally on the nest at 20:00.",
                                       "Thanks for the help with the wall.",
                                       "Iron Wolves scouted my city again.",
                                       "Shields up tonight.",
                                       "New members: read the notice.",
                                       "The fort fell, regroup at home.",
                                       "Donate to research, please.",
                                       "Good fight, everyone.",
                                       "Who wants to farm the zombies?"};
    Seconds at = server.now() - 3 * 3600;
    for (std::size_t i = 0; i < std::size(kPostTexts); ++i) {
        // Authors rotate through the members, so the alliance must have at least one by now or the
        // remainder divides by zero.
        const TableRow post = addPost(server, kFriendlyAlliance, *members[i % members.size()], kPostTexts[i]);
        // This replaces the time addPost set. Twelve posts 900 seconds apart fill the three hours,
        // which puts the last one at the present.
        post.set("time", at += 900);
    }
    recordAllianceEvent(server, kFriendlyAlliance, 59, "Marisol,DWN,Dawn Watch");
    for (const char* name : {"Old Tobin", "Kestrel", "Brannoc", "Yselde", "Sly {1} Fox"}) {
        recordAllianceEvent(server, kFriendlyAlliance, 60, name);
    }
    recordAllianceEvent(server, kFriendlyAlliance, 64, "Marisol,Old Tobin,4");
    recordAllianceEvent(server, kFriendlyAlliance, 65, "Marisol,Kestrel,2");
    recordAllianceEvent(server, kFriendlyAlliance, 62, "Brannoc");
    recordAllianceEvent(server, kFriendlyAlliance, 63, "Marisol,Sly {1} Fox");
    recordAllianceEvent(server, kFriendlyAlliance, 60, "Wren");
    recordAllianceEvent(server, kFriendlyAlliance, 60, "Hollis");
}

void seedPlayer(Player& p) {
    const Seconds now = p.server.now();
    // One box of each of three kinds, open for a day. With the expired one below, waitingBoxes
    // counts 3 of these 4.
    for (const Long kind : {1, 2, 3}) {
        p.myUnionGifts.append().set("id", p.server.nextId("unionGift")).set("tid", kind).set("endtime", now + kBoxDay);
    }
    // Already out of time by a minute, so it can be thrown away but not opened.
    p.myUnionGifts.append().set("id", p.server.nextId("unionGift")).set("tid", 1).set("endtime", now - 60);
}

// server alliance tree SECONDS: the Christmas tree's window opens now for so long.
void allianceCommand(Command& c) {
    const std::string what = c.word();
    Player& p = c.player();
    if (what == "tree") {
        // The window begins a second ago, so it is already open whether or not the start itself
        // counts.
        p.myinfo.set("treeBegin", c.server.now() - 1).set("treeEnd", c.server.now() + c.number());
    } else {
        throw std::invalid_argument("alliance: tree");
    }
}

}  // namespace

void alliance_home(Server& server) {
    server.on(kMyAllyInfo, myAllianceInfo);
    server.on(kGiftBoxList, giftBoxes);
    server.on(kAllyNotice, editNotice);
    server.on(kAdvert, advert);
    server.on(kBoardPage, commentList);
    server.on(kBoardPost, sendComment);
    server.on(kAllyEvents, allianceEvents);
    server.onNewWorld(seedAlliance);
    server.onSeed(City::Grown, seedPlayer);
    server.command("alliance", allianceCommand);
}

}  // namespace qelt::server

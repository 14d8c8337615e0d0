// How an alliance is run: leaving, dismissal, applications, recruitment conditions, name, tag and badge.
#include "protocol/alliance_membership.h"
#include "standin/server/alliances.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

// Members' requests about running their alliance are checked against the rank in their own myUnion
// copy and then applied to tables shared by the whole world. An alliance's state is split: its row
// in kAlliances, its applicants' rows, and loose numbers reached through stored. After a change to
// the alliance row the members' copies are stale until refreshAll runs, so handlers that alter it
// call that before they answer. Dismissal instead clears the members' copies itself, because no
// row is left to refresh from.
constexpr Code kTaken = 3, kNoAlliance = 26, kNoRight = 28, kCoolingDown = 29;  // as in cfg_recode
constexpr int kName = 15;
// Ranks are compared by size: from 4 up a member may answer applicants and set conditions, while
// renaming, the badge and dismissal need exactly 6.
constexpr Long kCaptain = 4, kLeader = 6;
constexpr Long kDisbandedEvent = 5;
constexpr Count kRenameGold = 1000;
constexpr Seconds kRenameWait = 24 * 3600, kFirstRenameWait = 10 * 60;
constexpr Long kLanguages = 17, kRules = 5, kZones = 24, kBadges = 60;

constexpr SavedTable kApplicants{"allianceApplicants", [] {
                                     return NetTable::plain({"uid", "unionid", "time", textCol("name", kName), "face",
                                                             "vipLv", "fight", "kill", "lv"});
                                 }};

// The row is empty when the player's alliance isn't in the table, so callers test it before use.
TableRow allianceOf(Player& p) {
    return p.server.world.table(kAlliances).findRow("unionid", p.myUnion["unionid"]);
}

// It returns a reference into the world's store, so assigning to the result saves the value.
// Alliance 7's minimum level, for one, sits under "alliance7.lv".
Long& stored(Server& server, Id alliance, std::string_view what) {
    return server.world.number(fmt::format("alliance{}.{}", alliance, what));
}

void refreshAll(Server& server, Id alliance) {
    for (Player* member : membersOf(server, alliance)) refreshAlliance(*member);
}

Long pendingOf(Server& server, Id alliance) {
    Long pending = 0;
    for (const auto row : server.world.table(kApplicants)) pending += row["unionid"] == alliance ? 1 : 0;
    return pending;
}

// The alliance's apply column is derived from the applicants' rows. It is counted afresh instead
// of adjusted, so call this after any number of rows were added or removed.
void countApplicants(Server& server, Id alliance) {
    if (const TableRow row = server.world.table(kAlliances).findRow("unionid", alliance)) {
        row.set("apply", pendingOf(server, alliance));
    }
    refreshAll(server, alliance);
}

void leave(Request& r) {
    Player& p = r.player;
    // The id is read before myUnion is cleared, as the event and the refresh below still need it.
    const Id alliance = p.myUnion["unionid"];
    require(alliance > 0, kNoAlliance);
    // The leader can't leave, which would strand the alliance without one; dismissal is the way
    // out.
    require(p.myUnion["unionofficial"] < kLeader, kNoRight);
    p.myUnion.set("unionid", 0).set("unionofficial", 0);
    recordAllianceEvent(r.server, alliance, 62, p.name());
    refreshAll(r.server, alliance);
    r.ok();
}

void dismiss(Request& r) {
    Player& p = r.player;
    const Id alliance = p.myUnion["unionid"];
    require(alliance > 0, kNoAlliance);
    require(p.myUnion["unionofficial"] == kLeader, kNoRight);
    // The list is taken before the memberships are cleared, because the farewell event at the end
    // still has to reach these players.
    const std::vector<Player*> members = membersOf(r.server, alliance);
    for (Player* member : members) member->myUnion.set("unionid", 0).set("unionofficial", 0);
    r.server.world.table(kRoster).removeRowsIf([&](ConstTableRow row) { return row["unionid"] == alliance; });
    // Applications go with the alliance, or they would stay pending for one that no longer exists.
    r.server.world.table(kApplicants).removeRowsIf([&](ConstTableRow row) { return row["unionid"] == alliance; });
    r.server.world.table(kAlliances).removeRow("unionid", alliance);
    r.ok();
    for (Player* member : members) member->send(member->userEvent(UserEvent::Alliance, {kDisbandedEvent, alliance}));
}

void applications(Request& r, const Application& a) {
    const auto action = a.answer;
    const Id applicant = a.applicant;
    Player& p = r.player;
    const Id alliance = p.myUnion["unionid"];
    // Set ahead of the checks, so that a refusal from any of them carries the action and the
    // pending count.
    r.onRefusalAdd(Long(action), pendingOf(r.server, alliance));
    require(alliance > 0, kNoAlliance);
    require(p.myUnion["unionofficial"] >= kCaptain, kNoRight);
    NetTable& pending = r.server.world.table(kApplicants);
    if (action == UnionAnswer::List) {
        ApplicationList list{{action}};
        for (const auto row : pending) {
            if (row["unionid"] != alliance) continue;
            list.rows.push_back({row["time"], row["uid"], row.text("name"), row["face"], row["vipLv"], row["fight"],
                                 row["kill"], row["lv"]});
        }
        // The total is known only once the rows of other alliances have been skipped.
        list.answered.total = Long(list.rows.size());
        return r.ok(list);
    }
    const TableRow row = pending.findRow("uid", applicant);
    // An applicant to another alliance is treated like one who doesn't exist, and from here on the
    // answer can only be Accept or Refuse.
    require(row && row["unionid"] == alliance && (action == UnionAnswer::Accept || action == UnionAnswer::Refuse));
    if (action == UnionAnswer::Accept) {
        // The new member's roster row is filled from the application, so this must come before the
        // application is removed.
        r.server.world.table(kRoster)
            .append()
            .set("uid", applicant)
            .set("unionid", alliance)
            .set("name", row.text("name"))
            .set("ulevel", 1)
            .set("level", row["lv"])
            .set("power", row["fight"])
            .set("kills", row["kill"])
            .set("face", row["face"])
            .set("lastupdate", r.server.now());
        recordAllianceEvent(r.server, alliance, 60, row.text("name"));
    }
    // Accepted or refused, the application goes. The recount then follows the removal, so the
    // number in the reply no longer includes it.
    pending.removeRow("uid", applicant);
    countApplicants(r.server, alliance);
    r.ok(ApplicationsAnswered{action, pendingOf(r.server, alliance)});
}

void conditions(Request& r, const AllyCondition& a) {
    const Long action = Long(a.action);
    const Recruitment& s = a.settings;
    const Long ifAuto = s.ifAuto, lv = s.lv, fight = s.fight, lan = s.lan, rule = s.rule, zone = s.time;
    Player& p = r.player;
    r.onRefusalAdd(action);
    const TableRow alliance = allianceOf(p);
    require(alliance, kNoAlliance);
    require(p.myUnion["unionofficial"] >= kCaptain, kNoRight);
    const Id id = alliance["unionid"];
    // Only action 1 writes. Any other skips to the reply and so just reads the current conditions.
    if (action == 1) {
        require(lv >= 0 && fight >= 0 && lan >= 1 && lan <= kLanguages && rule >= 1 && rule <= kRules && zone >= 1 &&
                zone <= kZones);
        // Three of the settings live in the world's numbers and three in the alliance's row; the
        // reply gathers them from both places again.
        stored(r.server, id, "auto") = ifAuto != 0;
        stored(r.server, id, "lv") = lv;
        stored(r.server, id, "fight") = fight;
        alliance.set("lan", lan).set("rule", rule).set("time", zone);
        refreshAll(r.server, id);
    }
    r.ok(AllyCondition{a.action,
                       {stored(r.server, id, "auto") != 0, stored(r.server, id, "lv"), stored(r.server, id, "fight"),
                        alliance["lan"], alliance["rule"], alliance["time"]}});
}

// The alliance given as except may match, so a rename can keep its own name and change only the
// tag. Passing 0 exempts none, as in checkName.
bool nameTaken(Server& server, std::string_view column, std::string_view text, Id except) {
    for (const auto row : server.world.table(kAlliances)) {
        if (row["unionid"] != except && row.text(column) == text) return true;
    }
    return false;
}

void checkName(Request& r, const CheckName& a) {
    const Long kind = Long(a.kind);
    const std::string& text = a.text;
    r.onRefusalAdd(kind);
    require(!text.empty());
    // Kind 2 checks the tag and any other kind the full name.
    require(!nameTaken(r.server, kind == 2 ? "unionflag" : "unionname", text, 0), kTaken);
    r.ok(NameChecked{a.kind});
}

void rename(Request& r, const AllyName& a) {
    const Long action = Long(a.action);
    const std::string &name = a.name, &tag = a.tag;
    Player& p = r.player;
    const TableRow alliance = allianceOf(p);
    require(alliance, kNoAlliance);
    require(p.myUnion["unionofficial"] == kLeader, kNoRight);
    // A reference, so the assignment after a rename is saved and the reply shows the new time.
    // Without a rename it shows the wait as it stands.
    Long& next = stored(r.server, alliance["unionid"], "renameNext");
    if (action == 1) {
        require(next <= r.server.now(), kCoolingDown);
        // The tag's size is counted in bytes: three ASCII letters fit, while one accented letter
        // in UTF-8 already takes two.
        require(!name.empty() && tag.size() == 3);
        require(!nameTaken(r.server, "unionname", name, alliance["unionid"]), kTaken);
        require(!nameTaken(r.server, "unionflag", tag, alliance["unionid"]), kTaken);
        // The gold is charged after every check, so a name already taken costs nothing.
        p.charge({.gold = kRenameGold});
        alliance.set("unionname", name).set("unionflag", tag);
        next = r.server.now() + kRenameWait;
        refreshAll(r.server, alliance["unionid"]);
    }
    r.ok(AllyNamed{a.action, alliance.text("unionname"), alliance.text("unionflag"), next, p.held(Resource::Gold)});
}

void badge(Request& r, const AllyTotem& a) {
    const Long totem = a.badge;
    Player& p = r.player;
    const TableRow alliance = allianceOf(p);
    require(alliance, kNoAlliance);
    require(p.myUnion["unionofficial"] == kLeader, kNoRight);
    require(totem >= 1 && totem <= kBadges);
    alliance.set("totem", totem);
    refreshAll(r.server, alliance["unionid"]);
    r.ok(a);
}

void addApplicant(Server& server, Id alliance) {
    constexpr const char* kNames[]{"Ilsa", "Garrick", "Noor", "Bertil", "Oona", "Quill", "Sefa", "Tarn"};
    // The applicant is made up from the uid alone: 800'001 gives level 3, the name Garrick and a
    // fight of 135'000. Levels run from 3 to 11.
    const Id uid = 800'000 + server.nextId("applicant");
    const Long level = 3 + uid % 9;
    server.world.table(kApplicants)
        .append()
        .set("uid", uid)
        .set("unionid", alliance)
        .set("time", server.now())
        .set("name", kNames[uid % std::size(kNames)])
        .set("face", 1000 + level)
        .set("fight", 15'000 * level * level)
        .set("lv", level);
}

void seed(Server& server) {
    stored(server, kFriendlyAlliance, "auto") = 0;
    stored(server, kFriendlyAlliance, "lv") = 5;
    stored(server, kFriendlyAlliance, "fight") = 20'000;
    // The seeded alliance can't be renamed in the first ten minutes, which lets the cooldown be
    // seen without a rename.
    stored(server, kFriendlyAlliance, "renameNext") = server.now() + kFirstRenameWait;
    // The row is used without a test, so the friendly alliance must be in the world before this
    // runs.
    server.world.table(kAlliances).findRow("unionid", kFriendlyAlliance).set("lan", 1).set("rule", 2).set("time", 9);
    for (int n = 0; n < 2; ++n) addApplicant(server, kFriendlyAlliance);
    countApplicants(server, kFriendlyAlliance);
}

// server alliance-applicants N: so many more players ask to join the player's alliance.
void addApplicants(Command& c) {
    const Id alliance = c.player().myUnion["unionid"];
    // Zero or a negative number adds nobody. The count follows once, after the loop, as each
    // recount also refreshes every member.
    for (Long n = c.number(); n > 0; --n) addApplicant(c.server, alliance);
    countApplicants(c.server, alliance);
}

}  // namespace

void alliance_affairs(Server& server) {
    server.on(kAllyQuit, leave);
    server.on(kAllyDismiss, dismiss);
    server.on(kAnswerApplication, applications);
    server.on(kAllyCondition, conditions);
    server.on(kCheckName, checkName);
    server.on(kAllyName, rename);
    server.on(kAllyTotem, badge);
    server.onNewWorld(seed);
    server.command("alliance-applicants", addApplicants);
}

}  // namespace qelt::server

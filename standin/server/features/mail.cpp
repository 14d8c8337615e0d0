// Mail: the inbox and the sent box, each with a personal and an alliance folder, collected mails, and the
// counters of unread mail. Every player starts with some post from the neighbours and the system.
#include "protocol/mail.h"
#include "standin/server/alliances.h"
#include "standin/server/features/fight_bodies.h"
#include "standin/server/mailbox.h"
#include "standin/server/server.h"
#include "state/chat_codes.h"
#include "state/utf8.h"

namespace qelt::server {
namespace {

// Widths in bytes: kName, kTag, kTitle and kBody are the column widths of a stored mail, while
// kListed is how much of the body a list shows.
constexpr int kName = 15, kTag = 3, kTitle = 63, kListed = 31, kBody = 4095;
constexpr std::size_t kPage = 10;
// Bits of `read_flag`, so a mail can have both: 3 is read and collected. Change one with | or & ~
// so that the other survives.
constexpr Long kRead = 1, kCollected = 2;
constexpr Long kInbox = 1, kSentBox = 2;
constexpr Long kPersonal = 1, kAlliance = 2;
constexpr Long kAllianceMail = 1;
constexpr Long kToAlliance = 1;

// Each player has one such table, and both boxes share it, told apart by `box`. A letter between
// two players is therefore two rows with ids of their own, and deleting one leaves the other.
constexpr SavedTable kMails{
    "mails", [] {
        return NetTable::plain({superLongCol("id"), "box", "time", "mail_type", "sender_uid", textCol("sender", kName),
                                textCol("sender_union", kTag), textCol("title", kTitle), textCol("detail", kBody),
                                "read_flag", superLongCol("receiveid"), "issend"});
    }};

std::string tagOf(const Player& player) {
    return player.myUnion.text("unionflag");
}

// The folder isn't stored but follows from the mail's type: type 1 is alliance mail, and every
// other type, shared cities and reports included, is personal.
Long folderOf(ConstTableRow mail) {
    return mail["mail_type"] == kAllianceMail ? kAlliance : kPersonal;
}

// Appends one mail to the owner's table and returns its id. `other` is the opposite party: the
// writer of an inbox mail, but the addressee of a sent one, so the sender columns of the sent box
// name the receiver. Null stands for the system and is stored as uid 0 with an empty name and tag.
Id file(Player& owner, Long box, const Player* other, const Letter& letter, Long readFlag) {
    Server& server = owner.server;
    const Id id = server.nextId("mail");
    const TableRow row = owner.table(kMails).append();
    row.set("id", id).set("box", box).set("time", server.now()).set("mail_type", letter.mail_type);
    row.set("sender_uid", other ? other->uid() : 0).set("sender", other ? other->name() : "");
    row.set("sender_union", other ? tagOf(*other) : "").set("title", utf8Bytes(letter.title, kTitle));
    row.set("detail", utf8Bytes(letter.detail, kBody)).set("read_flag", readFlag);
    // 1: written by the other party, 2: by the owner
    row.set("receiveid", letter.receiveid).set("issend", box == kSentBox ? 2 : 1);
    return id;
}

// Collects the owner's mails that pass `keep`. Rows are numbered from 1 in the order they were
// filed, so walking backwards gives the newest first, which the paging in listMails relies on.
std::vector<ConstTableRow> rowsOf(Player& player, std::function<bool(ConstTableRow)> keep) {
    std::vector<ConstTableRow> rows;
    const NetTable& mails = player.table(kMails);
    for (int n = mails.rowCount(); n >= 1; --n) {  // the newest first
        if (keep(mails.row(n))) rows.push_back(mails.row(n));
    }
    return rows;
}

MailHeaderRecord headerOf(ConstTableRow mail) {
    return {SuperLong{mail["id"]},     mail["time"],      mail["mail_type"], mail["sender_uid"], mail.text("sender"),
            mail.text("sender_union"), mail.text("title")};
}

// The flag is a parameter because the list of collected mails sends 0 whatever the row holds.
ListedMailRecord listed(ConstTableRow mail, Long readFlag) {
    return {headerOf(mail), utf8Bytes(mail.text("detail"), kListed), readFlag};
}

void countUnread(Request& r) {
    const auto unread = [&](Long folder) {
        return rowsOf(r.player,
                      [&](ConstTableRow mail) {
                          // Folder 0 counts both folders, so unread alliance mail is in both
                          // figures of the answer: 3 personal and 2 alliance mails give 5 and 2.
                          // Sent mails are left out.
                          return mail["box"] == kInbox && (mail["read_flag"] & kRead) == 0 &&
                                 (folder == 0 || folderOf(mail) == folder);
                      })
            .size();
    };
    r.ok(UnreadMail{0, Count(unread(0)), 0, Count(unread(kAlliance))});
}

// Answers with up to ten mails of one folder and box. The count in the answer is that of the whole
// folder, not of the page. With mails 1 to 23, `after` 0 gives 23 to 14, `after` 14 gives 13 to 4,
// and `after` 4 gives the last three.
void listMails(Request& r, const MailList& a) {
    const Id after = a.after.value;
    const Long folder = Long(a.folder), box = Long(a.box);
    const auto all =
        rowsOf(r.player, [&](ConstTableRow mail) { return mail["box"] == box && folderOf(mail) == folder; });
    MailPageRecord page{a.folder, Count(all.size())};
    for (const ConstTableRow mail : all) {
        // A higher id is a newer mail, so ids from `after` up belong to earlier pages. The id is
        // only compared, never looked up, so paging goes on even if that mail has been deleted
        // meanwhile.
        if ((after != 0 && mail["id"] >= after) || page.mails.size() == kPage) continue;
        page.mails.push_back(listed(mail, mail["read_flag"]));
    }
    r.ok(page);
}

// Looks only in the player's own table, in either box, so the id of somebody else's mail is
// refused with code 1 like one that doesn't exist.
TableRow findMail(Request& r, Id id) {
    const TableRow mail = r.player.table(kMails).findRow("id", id);
    require(bool(mail), 1);
    return mail;
}

// The answer carries the flag that the mail had, so that the client can count it as newly read.
void openMail(Request& r, const MailBodyOrder& a) {
    const TableRow mail = findMail(r, a.mail.value);
    const Long before = mail["read_flag"];
    // Setting the bit with | keeps a collected mail collected: 2 becomes 3.
    mail.set("read_flag", before | kRead);
    r.ok(MailBodyRecord{headerOf(mail), mail.text("detail"), before, "ch", mail["issend"], {mail["receiveid"]}});
}

// Goes by the collected bit alone, so mails of both folders and both boxes come in one list,
// without paging.
void listCollected(Request& r, const CollectedMail&) {
    const auto all = rowsOf(r.player, [](ConstTableRow mail) { return (mail["read_flag"] & kCollected) != 0; });
    CollectedRecord page{MailFolder::Personal, Count(all.size())};
    for (const ConstTableRow mail : all) page.mails.push_back(listed(mail, 0));
    r.ok(page);
}

// The name must match exactly. Null means that nobody has it, and the callers decide whether that
// is a refusal or an error.
Player* playerNamed(Server& server, std::string_view name) {
    for (Player* player : server.players()) {
        if (player->name() == name) return player;
    }
    return nullptr;
}

// Finds all receivers before the first delivery, so one unknown name refuses the whole order and
// nothing is filed. An addressee goes by uid, or by name where the uid is 0.
void sendMail(Request& r, const SendMail& m) {
    const Long mailtype = m.mailtype;
    const Letter letter{.mail_type = mailtype == kToAlliance ? kAllianceMail : 0, .title = m.title, .detail = m.body};
    const Id answers = m.replyTo.value;
    std::vector<Player*> to;
    for (const MailTo& each : m.to) {
        Player* found = each.uid != 0 ? r.server.findPlayer(each.uid) : playerNamed(r.server, each.name.value);
        require(found != nullptr, 2);  // code 2: no such player
        to.push_back(found);
    }
    if (mailtype == kToAlliance) {
        r.getLong(), r.getString(kName);  // an empty addressee
        const Id alliance = r.player.myUnion["unionid"];
        require(alliance != 0, 26);
        // Replaces whatever addressees were named. The members include the sender, who thus gets
        // an inbox copy too.
        to = membersOf(r.server, alliance);
    }
    require(!to.empty(), 2);
    // Each delivery also files a row in the sender's sent box, so a letter to three players leaves
    // three there.
    for (Player* receiver : to) deliver(&r.player, *receiver, {letter.mail_type, letter.title, letter.detail, answers});
    r.ok();
}

// Operation 2 marks inbox mails as read; the others delete, 3 from the sent box and the rest from
// the inbox. Ids that are unknown or in the other box are skipped without a refusal, and the
// answer lists just those acted on. An id given twice is deleted and listed once, as the second
// lookup finds nothing.
void actOnMails(Request& r, const MailAction& a) {
    const Long op = Long(a.operation);
    std::vector<Id> ids;
    for (const MailMark& mark : a.mails) ids.push_back(mark.id.value);
    NetTable& mails = r.player.table(kMails);
    std::vector<Id> done;
    for (const Id id : ids) {
        const TableRow mail = mails.findRow("id", id);
        if (!mail || mail["box"] != (op == 3 ? kSentBox : kInbox)) continue;
        done.push_back(id);
        if (op == 2) {
            mail.set("read_flag", mail["read_flag"] | kRead);
        } else {
            mails.delRow(mail.number());
        }
    }
    MailsActedOn acted{a.operation};
    for (const Id id : done) acted.ids.push_back({id});
    r.ok(acted);
}

void collectMail(Request& r, const ToggleCollect& a) {
    const Long op = Long(a.action), kind = a.kind;
    const TableRow mail = findMail(r, a.id.value);
    // Either action also marks the mail as read. From flag 0, collecting gives 3 and releasing
    // gives 1.
    const Long flag = mail["read_flag"] | kRead;
    mail.set("read_flag", op == 1 ? flag | kCollected : flag & ~kCollected);
    r.ok(CollectToggled{a.action, kind, {mail["id"]}});
}

// Throws instead of refusing, since no request is being answered while a city is seeded. The four
// neighbours must exist before the first player's post is filed.
Player& neighbour(Server& server, std::string_view name) {
    Player* found = playerNamed(server, name);
    if (!found) throw Error("no neighbour {}", name);
    return *found;
}

// What a new city finds: the neighbours' letters, a city and a fight of theirs that they share. A grown city has
// besides what its history left: a conversation about a rally, its alliance's orders and first-alliance reward, and
// two links that lead nowhere.
void seedPost(Player& player) {
    if (player.isNeighbour()) return;
    Server& server = player.server;
    const bool grown = server.options().city == City::Grown;
    Player& marisol = neighbour(server, "Marisol");
    Player& tobin = neighbour(server, "Old Tobin");
    Player& kestrel = neighbour(server, "Kestrel");
    Player& varga = neighbour(server, "Varga");
    const auto from = [&](Player& who, const char* title, const char* text, Long kind = 0, Id answers = 0) {
        // Files only the player's copy, unread; unlike deliver, it puts nothing in the neighbour's
        // sent box.
        return file(player, kInbox, &who, {kind, title, text, answers}, 0);
    };
    // Two links that lead nowhere: one cut short where the list cuts its texts, and a cell of a cross-server room.
    if (grown) {
        // The body has 38 bytes and the list keeps 31, so its text ends inside DWN and the last
        // number is lost; only opening the mail gives the whole link.
        file(player, kInbox, &tobin, {Long(LineKind::Report), "Tobin", "123456,1,2,Tobin the Very Old,DWN,9002", 0},
             kRead);
        file(player, kInbox, &tobin, {Long(LineKind::EmptyCell), "Tobin", "-54321", 0}, kRead);
    }
    from(varga, "Your walls", "Nice walls. It would be a shame if something happened to them.");
    from(kestrel, "Wolves", "Wolf scouts were seen near the eastern farms at dawn.");
    from(tobin, "Builders", "Never let a builder stand idle. Queue the next job before you sleep.");
    from(marisol, "Welcome", "Welcome to the neighbourhood! Send word if you need anything at all.");
    from(kestrel, "Trade?", "I have wood to spare and need steel. Shall we trade?");
    from(varga, "Apology", "My last letter was a joke. Mostly.");
    from(tobin, "The old mine", "The old mine north of here still holds iron, if you dig deep enough.");
    from(marisol, "Festival", "The harvest festival starts on Sunday. Everyone is invited.");
    from(kestrel, "Scouting", "I will send my scouts past your city. Do not shoot them.");
    from(tobin, "Rain", "Rain is coming. Bring the grain in before the storm.");
    from(varga, "Iron Wolves", "The Iron Wolves are looking for brave lords. Interested?");
    if (grown) {
        // A conversation of three mails, each answering the one before.
        const Id asked =
            file(player, kSentBox, &marisol, {0, "Rally", "Shall we rally against the nest at dusk?", 0}, kRead);
        const Id answer =
            file(player, kInbox, &marisol, {0, "Re:Rally", "Yes! Bring riflemen, I'll bring tanks.", asked}, kRead);
        from(marisol, "Re:Re:Rally", "We won! Thank you for coming.", 0, answer);
        from(marisol, "Alliance orders", "All members: gather steel for the new fort this week.", kAllianceMail);
        // The notice of the first alliance: its title is text 79, its body text 80 with the gold it gave.
        file(player, kInbox, nullptr, {0, "79,", "80,7^0^500", 0}, 0);
    }
    const std::string city = fmt::format("{},{},{}", kestrel.mycity["cid"], kestrel.name(), kestrel.level());
    from(kestrel, "Kestrel", city.c_str(), Long(LineKind::City));
    // Varga held off Kestrel's scouts, and shows off the report of it.
    const std::string tag = varga.myUnion.text("unionflag");
    constexpr Id kShared = 9001;
    const Id fight =
        writeReport(varga, kFightReport, fightContent(false, true, 0, 1, kestrel, tag, varga.name()), kShared);
    // A share names the other side of the fight: Varga defended, so it is Kestrel.
    const std::string report =
        fmt::format("{},1,2,{},{},{}", varga.mycity["cid"], kestrel.name(), tagOf(kestrel), fight);
    from(varga, "Varga", report.c_str(), Long(LineKind::Report));
}

}  // namespace

// The receiver's copy starts unread and the sender's read, so that nobody's own letters look new.
// A null `from` is the system, which keeps no copy.
void deliver(Player* from, Player& to, const Letter& letter) {
    file(to, kInbox, from, letter, 0);
    if (from) file(*from, kSentBox, &to, letter, kRead);
}

void deliverFromSystem(Player& to, std::string title, std::string detail) {
    file(to, kInbox, nullptr, {0, std::move(title), std::move(detail), 0}, 0);
}

void mail(Server& server) {
    // Registered once for new cities; seedPost itself looks at the options for what a grown city
    // gets on top.
    server.onSeed(City::New, seedPost);
    server.on(kNewMailCount, countUnread);
    server.on(kMailList, listMails);
    server.on(kMailBody, openMail);
    server.on(kCollectedMail, listCollected);
    server.on(kSendMail, sendMail);
    server.on(kMailAction, actOnMails);
    server.on(kToggleCollect, collectMail);
}

}  // namespace qelt::server

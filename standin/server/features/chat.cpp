// The chat service: its login, the lines of every channel, and shared links. Friends and groups are in `social.cpp`.
#include "protocol/social.h"
#include "standin/server/alliances.h"
#include "standin/server/features/social.h"
#include "standin/server/mailbox.h"
#include "standin/server/server.h"
#include "state/chat_codes.h"

namespace qelt::server {
namespace {

// Keeps the chat lines of all four channels in one saved table and serves reading, sending and
// sharing from it. A request passes canUse first; say then appends the line and pushes it to the
// players that listeners picks, and peek later finds the same rows again through isAbout. A
// private line to a neighbour also queues an answer, which the world tick turns into another call
// of say. Since say itself checks no rights, its callers have to.
constexpr int kLinesKept = 200;

// Rows stay in the order they were said, with rising ids: say drops row 1 as the oldest, and peek
// pages backwards by id.
constexpr SavedTable kLines{"chatLines", tables::chatLines};
// Neighbours who will answer a private line: who, to whom, and when.
constexpr SavedTable kAnswers{"chatAnswers", [] { return NetTable::plain({"from", "to", "due"}); }};
// The same delay for each answer keeps kAnswers sorted by due time, which answerFriends relies on
// when it looks at the first row only.
constexpr Seconds kAnswerAfter = 3;

// The speaker has to be the exact name of a player who exists when a new world is set up, or
// playerNamed throws.
struct Remark {
    const char* speaker;
    ChatChannel channel;
    const char* text;
};

// What a new world has been saying, oldest first.
constexpr Remark kSmallTalk[]{
    {"Old Tobin", ChatChannel::World, "Good morning, lords of the valley."},
    {"Kestrel", ChatChannel::World, "Morning! The river road is flooded."},
    {"Pip", ChatChannel::World, "How do I get more farms?"},
    {"Marisol", ChatChannel::World, "Raise your headquarters, Pip."},
    {"Varga", ChatChannel::World, "Or take the farms of your neighbours."},
    {"Red Dunya", ChatChannel::World, "Iron Wolves are recruiting."},
    {"Old Tobin", ChatChannel::World, "Wolves, in my day we had manners."},
    {"Kestrel", ChatChannel::World, "Zombies near the eastern forest."},
    {"Pip", ChatChannel::World, "Are zombies worth the trouble?"},
    {"Marisol", ChatChannel::World, "Their nests drop good steel."},
    {"Varga", ChatChannel::World, "Steel for sale, ask me."},
    {"Red Dunya", ChatChannel::World, "Not at those prices, Varga."},
    {"Old Tobin", ChatChannel::World, "Research the granary first."},
    {"Kestrel", ChatChannel::World, "Anyone seen the boss castle?"},
    {"Pip", ChatChannel::World, "My shield ends tomorrow."},
    {"Marisol", ChatChannel::World, "Join an alliance before it does."},
    {"Varga", ChatChannel::World, "Or don't, and see what happens."},
    {"Red Dunya", ChatChannel::World, "He is joking. Mostly."},
    {"Old Tobin", ChatChannel::World, "The market opens at noon."},
    {"Kestrel", ChatChannel::World, "Oil prices are up again."},
    {"Pip", ChatChannel::World, "Where do I find oil?"},
    {"Pip", ChatChannel::World, "Is it safe outside the walls?"},
    {"Varga", ChatChannel::World, "Quite safe. Bring your food."},
    {"Red Dunya", ChatChannel::World, "Don't listen to him, Pip."},
    {"Marisol", ChatChannel::World, "Dawn Watch welcomes new lords!"},
    {"Old Tobin", ChatChannel::Alliance, "Never let a builder stand idle."},
    {"Kestrel", ChatChannel::Alliance, "Wolves sighted near my farms."},
    {"Marisol", ChatChannel::Alliance, "Hold on, help is on its way."},
    {"Varga", ChatChannel::Alliance, "We ride at dusk."},
};

// Names are compared exactly, and the first match in the server's order of players wins.
Player& playerNamed(Server& server, const std::string& name) {
    for (Player* player : server.players()) {
        if (player->name() == name) return *player;
    }
    throw Error("nobody is called {}", name);
}

// The one target of the world's and the alliance's channel which the player may read and write.
Id ownTarget(const Player& player, ChatChannel channel) {
    // The world's target is 0 for everybody. Private and group lines have no target of their own,
    // so for them the 0 means nothing and the caller must bring the real one.
    return channel == ChatChannel::Alliance ? player.myUnion["unionid"] : 0;
}

// The one check of rights for reading, sending and sharing into a channel. It has to run before
// say.
bool canUse(Player& player, ChatChannel channel, Id target) {
    switch (channel) {
        case ChatChannel::World: return target == 0;
        // Without the test for 0, players with no alliance would all share a channel, since their
        // own target is 0 too.
        case ChatChannel::Alliance: return target != 0 && target == ownTarget(player, channel);
        case ChatChannel::Private: return isChatFriend(player, target);
        case ChatChannel::Group: {
            const auto members = chatGroupMembers(player.server, target);
            // An unknown group has no members, so it is refused here without a check of its own.
            return std::ranges::count(members, player.uid()) > 0;
        }
    }
    return false;
}

// Whom a line goes to, and under which target each sees it: a private line is the other's on each side.
std::vector<std::pair<Player*, Id>> listeners(Player& speaker, ChatChannel channel, Id target) {
    Server& server = speaker.server;
    std::vector<std::pair<Player*, Id>> to;
    switch (channel) {
        case ChatChannel::World:
        case ChatChannel::Alliance:
            for (Player* listener : server.players()) {
                // For the world both sides are 0, so everybody matches; for an alliance only
                // players with that union id do. The speaker is found this way too and gets the
                // line back like the others.
                if (ownTarget(*listener, channel) == target) to.emplace_back(listener, target);
            }
            break;
        case ChatChannel::Private:
            // When 7 writes to 9, player 7 sees the line under target 9 and player 9 sees it under
            // target 7, so each side files it under the other's id.
            to.emplace_back(&speaker, target);
            if (Player* other = server.findPlayer(target)) to.emplace_back(other, speaker.uid());
            break;
        case ChatChannel::Group:
            for (const Id uid : chatGroupMembers(server, target)) {
                if (Player* member = server.findPlayer(uid)) to.emplace_back(member, target);
            }
            break;
    }
    return to;
}

// Whether the player may read that line, seen from the channel's target.
bool isAbout(ConstTableRow line, const Player& reader, ChatChannel channel, Id target) {
    // The channel has to match first, because targetid is a union id, a group id or a uid
    // depending on it, and the same number can occur in each.
    if (line.as<ChatChannel>("type") != channel) return false;
    if (channel != ChatChannel::Private) return line["targetid"] == target;
    // A private row is stored once, with the receiver as its target, so a conversation is made of
    // both directions: for reader 7 and target 9, the rows from 7 to 9 and those from 9 to 7.
    return (line["uid"] == reader.uid() && line["targetid"] == target) ||
           (line["uid"] == target && line["targetid"] == reader.uid());
}

// History and new lines share this one reply; only the action tells them apart. The number of
// lines comes before the rows.
Message linesMessage(ChatAction action, ChatChannel channel, Id target, const std::vector<ConstTableRow>& lines) {
    Message message(kPeekChat.reply(), code::kOk, action, channel, target, lines.size());
    for (const ConstTableRow& line : lines) message.addRow(line);
    return message;
}

// The target is given from the speaker's side. It is stored like that, and listeners translates it
// for each receiver.
void say(Player& speaker, ChatChannel channel, Id target, std::string_view text, LineKind kind = LineKind::Plain) {
    Server& server = speaker.server;
    NetTable& lines = server.world.table(kLines);
    // The limit counts the lines of all channels together, so a busy world channel also pushes out
    // old private and group lines. At 200 rows the oldest goes before the new one is added, which
    // leaves 200 again.
    if (lines.rowCount() >= kLinesKept) lines.delRow(1);
    const NetTable& alliance = speaker.myUnion;

    const TableRow line = lines.append().set("id", server.nextId("chatLine")).set("time", server.now());
    // The speaker's name, face, alliance and level are written into the line itself, so history
    // shows them as they were when it was said.
    line.set("uid", speaker.uid()).set("name", speaker.name()).set("face", speaker.myinfo["face"]);
    line.set("unionid", alliance["unionid"]).set("uflag", alliance.text("unionflag"));
    line.set("ulevel", alliance["unionofficial"]).set("uicon", alliance["totem"]).set("level", speaker.level());
    line.set("chat", text).set("lang", "0").set("group", kind).set("type", channel).set("targetid", target);

    for (const auto& [listener, seen] : listeners(speaker, channel, target)) {
        // The comparison counts on Private and Group being numbered after World and Alliance. The
        // speaker is among the listeners too and may be an offline neighbour, whose own line must
        // not count as missed.
        if (channel >= ChatChannel::Private && !listener->isOnline() && listener != &speaker) {
            countOffline(*listener, channel, seen, line["time"], text, line["id"]);
        }
        listener->send(linesMessage(ChatAction::Pushed, channel, seen, {line}));
    }
}

// Only for the world and the alliance, where the target follows from the speaker.
void say(Player& speaker, ChatChannel channel, std::string_view text) {
    say(speaker, channel, ownTarget(speaker, channel), text);
}

void peek(Request& r, const PeekChat& a) {
    const auto channel = a.channel;
    const Id target = a.target, before = a.before.value;
    // Set before the check below, so that a refusal also says which action it answers.
    r.onRefusalAdd(ChatAction::History);
    require(canUse(r.player, channel, target));

    std::vector<ConstTableRow> older;
    for (const auto line : r.server.world.table(kLines)) {
        // A before of 0 asks for the newest lines; otherwise it is the id of a line, and only
        // earlier ones count.
        if (isAbout(line, r.player, channel, target) && (before == 0 || line["id"] < before)) older.push_back(line);
    }
    // The matches are oldest first, so the page is cut from the end: with 45 matches and a page of
    // 20, the first 25 would go and the latest 20 remain, still oldest first.
    if (older.size() > kChatPageSize) older.erase(older.begin(), older.end() - kChatPageSize);
    r.player.send(linesMessage(ChatAction::History, channel, target, older));
}

// One share mail for each friend.
void shareByMail(Request& r, const Share& a) {
    std::vector<Player*> to;
    // All receivers are looked up before the first letter goes out, so one unknown uid refuses the
    // whole share with code 2 and nobody gets mail.
    for (const MailTo& each : a.to) {
        Player* friend_ = r.server.findPlayer(each.uid);
        require(friend_ != nullptr, 2);
        to.push_back(friend_);
    }
    const Letter letter{Long(a.type), a.title, a.link};
    for (Player* receiver : to) deliver(&r.player, *receiver, letter);
    r.ok();
}

constexpr const char* kAnswersOfFriends[]{
    "Hello! Good to hear from you.",
    "I'm out gathering, back soon.",
    "Sure, count me in.",
};

void sendLine(Request& r, const SendLine& a) {
    const auto channel = a.channel;
    const Id target = a.target;
    const std::string& text = a.text;
    require(canUse(r.player, channel, target) && !text.empty());
    // The reply goes out before say, so the sender has it before the line comes back as a push.
    r.ok();
    say(r.player, channel, target, text);
    Player* other = channel == ChatChannel::Private ? r.server.findPlayer(target) : nullptr;
    // Answers are queued here and not in say, so an answer, which goes through say as well, never
    // calls forth another one.
    if (other && other->isNeighbour()) {
        r.server.world.table(kAnswers)
            .append()
            .set("from", target)
            .set("to", r.player.uid())
            .set("due", r.server.now() + kAnswerAfter);
    }
}

void answerFriends(Server& server) {
    NetTable& answers = server.world.table(kAnswers);
    // Stops at the first row that is not yet due, as the rows behind it are due no earlier.
    while (answers.rowCount() > 0 && answers.row(1)["due"] <= server.now()) {
        Player* from = server.findPlayer(answers.row(1)["from"]);
        const Id to = answers.row(1)["to"];
        // Both ids are read before this, since afterwards row 1 is the next answer. The row goes
        // even if its neighbour is no longer found, or it would block the queue.
        answers.delRow(1);
        // One counter for the whole world walks through the answers in turn: 0, 1 and 2 pick the
        // three texts, and 3 % 3 starts again at the first.
        const Long said = server.world.number("chatAnswered")++;
        if (from) say(*from, ChatChannel::Private, to, kAnswersOfFriends[said % std::size(kAnswersOfFriends)]);
    }
}

// The share channels are numbered as the chat channels; a group's is 3, and a mail goes to each friend named.
void share(Request& r, const Share& a) {
    if (a.channel == ShareChannel::Mail) return shareByMail(r, a);
    // A share channel that is neither group nor alliance ends up in the world's; mail has already
    // been dealt with above.
    const ChatChannel into = a.channel == ShareChannel::Group      ? ChatChannel::Group
                             : a.channel == ShareChannel::Alliance ? ChatChannel::Alliance
                                                                   : ChatChannel::World;
    const Id target = into == ChatChannel::Group ? a.group : ownTarget(r.player, into);
    require(canUse(r.player, into, target));
    r.ok();
    // The link travels as the line's text and the type of share as its kind, which say stores in
    // the column "group"; that column has nothing to do with discussion groups.
    say(r.player, into, target, a.link.value, a.type);
}

void sayByCommand(Command& c, ChatChannel channel) {
    Player& speaker = playerNamed(c.server, c.word());
    // A speaker without an alliance has target 0 there and is refused.
    require(canUse(speaker, channel, ownTarget(speaker, channel)));
    // The first word is taken outside the loop so that the text does not begin with a space.
    std::string text = c.word();
    while (!c.atEnd()) text += " " + c.word();
    say(speaker, channel, text);
}

// share world NAME KIND LINK: a neighbour shares a cell or a report, as the share dialog sends it.
void shareByCommand(Command& c, ChatChannel channel) {
    Player& speaker = playerNamed(c.server, c.word());
    require(canUse(speaker, channel, ownTarget(speaker, channel)));
    // Read in a statement of its own: the kind comes before the link in the command, and C++ does
    // not fix the order in which the arguments of one call are evaluated.
    const auto kind = LineKind(c.number());
    say(speaker, channel, ownTarget(speaker, channel), c.word(), kind);
}

}  // namespace

void chat(Server& server) {
    server.onNewWorld([](Server& fresh) {
        // The remarks go through say like any other line, so they get ids and can be read as
        // history. They all bear the time at which the world was set up.
        for (const Remark& remark : kSmallTalk) say(playerNamed(fresh, remark.speaker), remark.channel, remark.text);
    });

    // The session has shown its key already, at the game login.
    server.on(kChatLogin, [](Request& r, const ChatLogin&) { r.ok(ChatClock{0, r.server.now()}); });
    // An answer therefore comes with the first world tick at or after its due time, not exactly
    // three seconds later.
    server.onWorldTick(answerFriends);
    server.on(kPeekChat, peek);
    server.on(kSendLine, sendLine);
    server.on(kShare, share);

    server.command("say world", [](Command& c) { sayByCommand(c, ChatChannel::World); });
    server.command("say alliance", [](Command& c) { sayByCommand(c, ChatChannel::Alliance); });
    server.command("share world", [](Command& c) { shareByCommand(c, ChatChannel::World); });
}

}  // namespace qelt::server

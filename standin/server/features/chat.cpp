// The chat service: its login, the world and alliance channels, and shared links. Nobody has friends yet.
#include "standin/server/alliances.h"
#include "standin/server/mailbox.h"
#include "standin/server/server.h"
#include "state/chat_codes.h"

namespace qelt::server {
namespace {

constexpr Cmd kPeek = 0xE05;
constexpr int kLinesKept = 200;

constexpr SavedTable kLines{"chatLines", tables::chatLines};

struct Remark {
    const char* speaker;
    ChatChannel channel;
    const char* text;
};

// What a new world has been saying.
constexpr Remark kSmallTalk[]{
    {"Pip", ChatChannel::World, "Is it safe outside the walls?"},
    {"Varga", ChatChannel::World, "Quite safe. Bring your food."},
    {"Red Dunya", ChatChannel::World, "Don't listen to him, Pip."},
    {"Marisol", ChatChannel::World, "Dawn Watch welcomes new lords!"},
    {"Old Tobin", ChatChannel::Alliance, "Never let a builder stand idle."},
    {"Kestrel", ChatChannel::Alliance, "Wolves sighted near my farms."},
    {"Marisol", ChatChannel::Alliance, "Hold on, help is on its way."},
    {"Varga", ChatChannel::Alliance, "We ride at dusk."},
};

Player& playerNamed(Server& server, const std::string& name) {
    for (Player* player : server.players()) {
        if (player->name() == name) return *player;
    }
    throw Error("nobody is called {}", name);
}

// The one target of that channel which the player may read and write.
Id ownTarget(const Player& player, ChatChannel channel) {
    return channel == ChatChannel::Alliance ? player.myUnion["unionid"] : 0;
}

bool canUse(const Player& player, ChatChannel channel) {
    return channel == ChatChannel::World || (channel == ChatChannel::Alliance && ownTarget(player, channel) != 0);
}

Message linesMessage(ChatAction action, ChatChannel channel, Id target, const std::vector<ConstTableRow>& lines) {
    Message message(replyTo(kPeek), code::kOk, action, channel, target, lines.size());
    for (const ConstTableRow& line : lines) message.addRow(line);
    return message;
}

void say(Player& speaker, ChatChannel channel, std::string_view text, LineKind kind = LineKind::Plain) {
    Server& server = speaker.server;
    NetTable& lines = server.world.table(kLines);
    if (lines.rowCount() >= kLinesKept) lines.delRow(1);
    const NetTable& alliance = speaker.myUnion;
    const Id target = ownTarget(speaker, channel);

    const TableRow line = lines.append().set("id", server.nextId("chatLine")).set("time", server.now());
    line.set("uid", speaker.uid()).set("name", speaker.name()).set("face", speaker.myinfo["face"]);
    line.set("unionid", alliance["unionid"]).set("uflag", alliance.text("unionflag"));
    line.set("ulevel", alliance["unionofficial"]).set("uicon", alliance["totem"]).set("level", speaker.level());
    line.set("chat", text).set("lang", "0").set("group", kind).set("type", channel).set("targetid", target);

    const Message push = linesMessage(ChatAction::Pushed, channel, target, {line});
    for (Player* listener : server.players()) {
        if (ownTarget(*listener, channel) == target) listener->send(push);
    }
}

void peek(Request& r) {
    const auto channel = r.get<ChatChannel>();
    const Id target = r.getLong(), before = r.getSuperLong();
    r.onRefusalAdd(ChatAction::History);
    require(canUse(r.player, channel) && target == ownTarget(r.player, channel));

    std::vector<ConstTableRow> older;
    for (const auto line : r.server.world.table(kLines)) {
        const bool inChannel = line.as<ChatChannel>("type") == channel && line["targetid"] == target;
        if (inChannel && (before == 0 || line["id"] < before)) older.push_back(line);
    }
    if (older.size() > kChatPageSize) older.erase(older.begin(), older.end() - kChatPageSize);
    r.player.send(linesMessage(ChatAction::History, channel, target, older));
}

// One share mail for each friend.
void shareByMail(Request& r, const Letter& letter) {
    std::vector<Player*> to;
    for (Long n = r.getLong(); n > 0; --n) {
        Player* friend_ = r.server.findPlayer(r.getLong());
        r.getString(15);
        require(friend_ != nullptr, 2);
        to.push_back(friend_);
    }
    for (Player* receiver : to) deliver(&r.player, *receiver, letter);
    r.ok();
}

// The world's and the alliance's share channels are numbered as their chat channels.
void share(Request& r) {
    const auto kind = r.get<LineKind>();
    const Long channel_ = r.getLong();
    const std::string title = r.getString(63);  // of a mail
    const std::string link = r.getString(kChatTextWidth);
    if (channel_ == Long(ShareChannel::Mail)) return shareByMail(r, {Long(kind), title, link});
    const auto channel = ChatChannel(channel_);
    require(canUse(r.player, channel));
    r.ok();
    say(r.player, channel, link, kind);
}

void listNothing(Request& r) {
    r.ok(ListKind::Page, 0, r.getLong(), 0);
}

void sayByCommand(Command& c, ChatChannel channel) {
    Player& speaker = playerNamed(c.server, c.word());
    require(canUse(speaker, channel));
    std::string text = c.word();
    while (!c.atEnd()) text += " " + c.word();
    say(speaker, channel, text);
}

}  // namespace

void chat(Server& server) {
    server.onNewWorld([](Server& fresh) {
        for (const Remark& remark : kSmallTalk) say(playerNamed(fresh, remark.speaker), remark.channel, remark.text);
    });

    // The session has shown its key already, at the game login.
    server.on(0xF01, [](Request& r) { r.ok(0, r.server.now()); });
    for (const Cmd list : {0xE03, 0xE04, 0xE06}) server.on(list, listNothing);
    server.on(0xE11, [](Request& r) { r.ok(0); });  // offline lines
    server.on(kPeek, peek);
    server.on(0xF0C, share);

    server.command("say world", [](Command& c) { sayByCommand(c, ChatChannel::World); });
    server.command("say alliance", [](Command& c) { sayByCommand(c, ChatChannel::Alliance); });
}

}  // namespace qelt::server

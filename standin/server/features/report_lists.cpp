// Reports and notices: the fight and scout reports, one row for each kind of report that has a list of its own,
// the system's notices with their awards, their unread counters, and the broadcasts of the announcement list.
#include "native/form.h"
#include "protocol/mail.h"
#include "protocol/pushes.h"
#include "standin/server/features/fight_bodies.h"
#include "standin/server/server.h"
#include "state/fixed_lists.h"
#include "state/gift_list.h"

namespace qelt::server {
namespace {

constexpr Long kNotices = 1, kReports = 2;
constexpr Long kUnread = 0, kRead = 1;
constexpr Long kDelete = 1, kSetState = 2;
constexpr Seconds kNoAward = -1, kAwaiting = 0;
constexpr Long kFromNotice = 41;  // the source of the drop push
constexpr std::size_t kPage = 10;
constexpr Long kFight = 212, kScout = 213;

constexpr SavedTable kRows{"reports", [] {
                               return NetTable::plain({superLongCol("id"), "list", "time", "state", "type",
                                                       textCol("content", 512), "awardTime", textCol("awardStr", 512)});
                           }};

// The counter of unread rows of each kind, in the order of the push.
struct Counter {
    const char* column;
    Long list;
    std::vector<Long> kinds;  // none: all of the list
};
const std::vector<Counter> kCounters{{"ursys", kNotices, {}},     {"urreport", kReports, {kFight, kScout}},
                                     {"urcj", kReports, {201}},   {"urpve", kReports, {211}},
                                     {"uryg", kReports, {214}},   {"urboss", kReports, {215}},
                                     {"urgc", kReports, {216}},   {"urZB", kReports, {217}},
                                     {"urRboss", kReports, {218}}};

Long unread(Player& player, const Counter& counter) {
    Long count = 0;
    for (const ConstTableRow row : player.table(kRows)) {
        const bool kind = counter.kinds.empty() || std::ranges::count(counter.kinds, row["type"]) > 0;
        if (row["list"] == counter.list && kind && row["state"] == kUnread) ++count;
    }
    return count;
}

void recount(Player& player) {
    UnreadReports counts;
    for (std::size_t i = 0; i < kCounters.size(); ++i) {
        counts.counts.at(i) = unread(player, kCounters[i]);
        player.myinfo.set(kCounters[i].column, counts.counts[i]);
    }
    player.push(kUnreadReportsPush, counts);
}

// A kind of its own, such as gathering, is listed as one row in the reports and in full in its own list.
bool inList(ConstTableRow row, Long list) {
    return row["list"] == list || (list > kReports && row["type"] == list);
}

// The reports list shows a kind of its own by its newest row alone.
bool newestOfKind(const NetTable& rows, int number) {
    const Long type = rows.row(number)["type"];
    if (type == kFight || type == kScout) return true;
    for (int later = number + 1; later <= rows.rowCount(); ++later) {
        if (rows.row(later)["type"] == type && rows.row(later)["list"] == kReports) return false;
    }
    return true;
}

void addRow(Message& m, ConstTableRow row) {
    m.add(SuperLong{row["id"]}, row["time"], row["state"], row["type"]).addSizedString(row.text("content"));
    m.add(row["awardTime"]);
    if (row["awardTime"] == kNoAward) {
        m.add(1);
    } else {
        m.addSizedString(row.text("awardStr"));
    }
}

// A kind's own list is read as it is shown: its screen sends no mark of its own, and the mailbox's badge on the
// kind's row follows the counter that this reply carries.
void listRows(Request& r, const ReportList& a) {
    const Long list = Long(a.list), collectedOnly = a.collectedOnly;
    const Id after = a.after.value;
    NetTable& rows = r.player.table(kRows);
    Message page;
    std::size_t count = 0;
    for (int n = rows.rowCount(); n >= 1 && count < kPage; --n) {  // the newest first
        const TableRow row = rows.row(n);
        if (!inList(row, list) || (after != 0 && row["id"] >= after)) continue;
        if (list == kReports && !newestOfKind(rows, n)) continue;
        if (collectedOnly != 0 && row["state"] != 3) continue;
        addRow(page, row);
        if (list > kReports && row["state"] == kUnread) row.set("state", kRead);
        ++count;
    }
    std::vector<Long> counts;
    for (const Counter& counter : kCounters) counts.push_back(unread(r.player, counter));
    r.ok(list, collectedOnly, std::vector(counts.begin(), counts.begin() + 4), count, page.fields(),
         std::vector(counts.begin() + 4, counts.end()));
}

void actOnRows(Request& r, const ReportAction& a) {
    const Long op = Long(a.operation), state = Long(a.state);
    NetTable& rows = r.player.table(kRows);
    ReportAction done{a.operation, a.state, {}};
    for (const auto [id] : a.ids) {
        const TableRow row = rows.findRow("id", id);
        if (!row) continue;
        if (op == kDelete) {
            require(row["awardTime"] != kAwaiting, 1);
            forgetFigures(r.player, id);
            rows.delRow(row.number());
        } else if (op == kSetState) {
            row.set("state", state);
        } else {
            forgetFigures(r.player, id);
            rows.delRow(row.number());  // a kind's list cleared
        }
        done.ids.push_back({id});
    }
    r.ok(done);
    recount(r.player);
}

// The full report. Reading it marks it read, unless it is collected, since the screen sends no mark of its own.
void fightReport(Request& r, const FightReportOrder& a) {
    const Id id = a.report.value;
    // A shared report may be another player's.
    Player* owner = &r.player;
    TableRow row = owner->table(kRows).findRow("id", id);
    for (Player* other : r.server.players()) {
        if (row) break;
        owner = other;
        row = other->table(kRows).findRow("id", id);
    }
    require(row && row["type"] == kFight, 1);
    Message body;
    writeFightBody(body, fightOfRow(*owner, id, row.text("content"), row["time"]));
    r.ok(SuperLong{id}, body.fields());
    if (owner == &r.player && row["state"] == kUnread) {
        row.set("state", kRead);
        recount(r.player);
    }
}

void scoutReport(Request& r, const ReportById& a) {
    const Id id = a.report.value;
    const TableRow row = r.player.table(kRows).findRow("id", id);
    require(row && row["type"] == kScout, 1);
    r.ok(scoutBody(r.player, id, row.text("content"), row["time"]));
}

void claimAward(Request& r, const ReportById& a) {
    const Id id = a.report.value;
    const TableRow row = r.player.table(kRows).findRow("id", id);
    require(row && row["list"] == kNotices && row["awardTime"] == kAwaiting, 1);
    row.set("awardTime", r.server.now());
    r.ok(ReportById{{id}});
    r.player.grant(giftPack(row.text("awardStr")), kFromNotice);
}

// `report KIND CONTENT…`, or `report rally`: three of the neighbours' troops attack the player's city together.
void reportByCommand(Command& c) {
    Player& player = c.player();
    const std::string first = c.word();
    if (first == "rally") {
        const std::string content =
            fmt::format(R"(2\1\0\3\\IRW\Varga\\\\\{}\{})", player.myUnion.text("unionflag"), player.name());
        pushFight(player, writeReport(player, kFight, content), content);
        return;
    }
    std::string content;
    while (!c.atEnd()) content += (content.empty() ? "" : " ") + c.word();
    writeReport(player, std::stol(first), content);
}

// What the stand-in writes itself, in the languages that it speaks: Simplified Chinese to a player whose client named
// it at login, English to any other. The client names it before it asks for the data load.
struct Said {
    const char* english;
    const char* chinese;
};

const char* inLanguage(Player& player, const Said& said) {
    return player.number("language") == kSimplifiedChinese ? said.chinese : said.english;
}

struct Seed {
    Long list;
    Long type;
    const char* content;
    Seconds ago;
    Long state = kUnread;
    Seconds awardTime = kNoAward;
    const char* awardStr = "";
    const char* chinese = nullptr;  // a notice's, which the system writes; a report holds no words
    bool history = true;            // what a grown city's past left; a new city has only the welcome and the news
};

// Fields are parted by backslashes; a notice writes "/n" for a line break.
const Seed kSeeds[]{
    {kReports, kFight, R"(1\1\0\\\\\\\\\IRW\Varga)", 9000},
    {kReports, kFight, R"(2\2\0\\\IRW\Red Dunya\\\\\\\Red Dunya)", 8000, kRead},
    {kReports, kFight, R"(1\3\15\\\\Sentry\\\\\\\Tower)", 7000, 3},
    {kReports, kScout, R"(1\1\\\IRW\Varga\\\\\DWN\Kestrel\\)", 6000},
    {kReports, kScout, R"(2\0\\\IRW\Red Dunya\\\\\\You\\)", 5000, kRead},
    {kReports, 201, R"(402\123456\5^0^12000|1^1001^2)", 4000},  // a wheat field brings food
    {kReports, 211, R"(\5\\1\\\1\\\1\12)", 3000, kRead},
    {kReports, 214, R"(1\7\123400\3000\0\420\2520\\0)", 2000},
    // A won wave 3: its wounded, wall lost, kills, award and wave; the score and the place; the wall's most and left.
    {kReports, 216, R"(1\\123400\\420\960\2012\5^0^8000|3^0^12000|6^0^3000\3\2450\17\9400\8600)", 1000},
    {kNotices, 101, R"(Welcome, lord\Your city is ready. Take this gold to start well./nGood luck!\0)", 900, kUnread,
     kAwaiting, "7^0^200|3^0^5000", R"(欢迎你，领主\你的城市已经建好。收下这些金币，开个好头。/n祝你好运！\0)", false},
    {kNotices, 101, R"(Sign-in gift\Thank you for coming back.\0)", 800, kRead, 1, "7^0^50",
     R"(签到礼物\感谢你回来。\0)"},
    {kNotices, 101, R"(Our news\Read what is new on our site.\998\https://example.org/news)", 700, kUnread, kNoAward,
     "", R"(我们的新闻\来我们的网站看看有什么新内容。\998\https://example.org/news)", false},
    {kNotices, 101, R"(Old link\Our old page, gone now.\998\file:///etc/passwd)", 650, kRead, kNoAward, "",
     R"(旧链接\我们的旧页面，已经没有了。\998\file:///etc/passwd)"},
    {kNotices, 112, "5", 600},
};

void seedRows(Player& player) {
    if (player.isNeighbour()) return;
    Server& server = player.server;
    const bool grown = server.options().city == City::Grown;
    for (const Seed& seed : kSeeds) {
        if (seed.history && !grown) continue;
        const TableRow row = player.table(kRows).append();
        row.set("id", 1000 + server.nextId("report")).set("list", seed.list).set("time", server.now() - seed.ago);
        row.set("state", seed.state).set("type", seed.type).set("content", seed.content);
        row.set("awardTime", seed.awardTime).set("awardStr", seed.awardStr);
    }
}

// The system's broadcasts: titles and texts.
constexpr Said kNews[][2]{
    {{"Maintenance", "维护"},
     {"The servers rest on Tuesday at 02:00 for an hour./nAll troops will be safe.",
      "服务器将于周二02:00维护一小时。/n所有部队都会安然无恙。"}},
    {{"New event", "新活动"},
     {"The harvest festival runs all week: gather food for double rewards.",
      "丰收节持续一整周：采集粮食可得双倍奖励。"}},
    {{"Alliance wars", "联盟战争"},
     {"Alliance wars open on Saturday. Strengthen your walls!", "联盟战争将于周六开启。加固你的城墙！"}},
    {{"Tip: builders", "提示：建筑队"},
     {"Two builders work at once while a VIP period runs.", "VIP期间，两支建筑队可以同时工作。"}},
    {{"Tip: hospitals", "提示：医院"},
     {"Wounded soldiers wait in the hospital. Heal them before they are lost.",
      "伤兵在医院里等待。趁他们还没有死去，快治疗他们。"}},
    {{"Tip: shields", "提示：护盾"},
     {"A shield keeps your city safe from attacks and scouts.", "护盾能保护你的城市免受攻击和侦查。"}},
    {{"Tip: gathering", "提示：采集"},
     {"Richer fields lie nearer the middle of the world.", "越靠近世界中央，资源田越富饶。"}},
    {{"Tip: alliances", "提示：联盟"},
     {"Alliance members can speed up each other's construction.", "联盟成员可以互相帮助加速建造。"}},
    {{"Tip: research", "提示：研究"},
     {"Research in the Research Centre makes every troop stronger.", "在科技中心研究，能让每支部队更强大。"}},
    {{"Tip: walls", "提示：城墙"},
     {"A higher wall holds more defenders and traps.", "城墙越高，能容纳的守军和陷阱越多。"}},
    {{"Tip: heroes", "提示：英雄"},
     {"A hero leading a march adds to its strength.\\(extra field)",
      "英雄带领行军，能增强部队的实力。\\(extra field)"}},
    {{"Tip: mail", "提示：邮件"},
     {"Shared places and reports arrive in your inbox.", "分享的地点和报告会送到你的收件箱。"}},
};

// The seeded notices, written before the player's language was known, in that language now: the notices of a
// system are in the language of whoever reads them.
void speakSeeds(Player& player) {
    for (const TableRow row : player.table(kRows)) {
        if (row["list"] != kNotices) continue;
        for (const Seed& seed : kSeeds) {
            const std::string content = row.text("content");
            if (seed.chinese && (content == seed.content || content == seed.chinese)) {
                row.set("content", inLanguage(player, {seed.content, seed.chinese}));
            }
        }
    }
}

// What the announcement list pages through: the system's broadcasts since login.
void broadcast(Player& player) {
    Message notices;
    Id id = 0;
    for (const auto& [title, text] : kNews) {
        notices.add(++id, player.server.now(), 1)
            .addSizedString(inLanguage(player, title))
            .addSizedString(inLanguage(player, text));
    }
    player.push(kNoticesPush, std::size(kNews), notices.fields());
    recount(player);
}

Id writeRow(Player& player, Long list, Long kind, std::string_view content, Id given) {
    const Id id = given > 0 ? given : 1000 + player.server.nextId("report");
    const TableRow row = player.table(kRows).append();
    row.set("id", id).set("list", list).set("time", player.server.now());
    row.set("state", kUnread).set("type", kind).set("content", content);
    row.set("awardTime", kNoAward).set("awardStr", "");
    recount(player);
    return id;
}

// The pieces of a content, as the client shows them: its fields, and their lines.
std::vector<std::string> piecesOf(std::string_view content) {
    std::vector<std::string> pieces;
    for (const auto& field : splitText(content, "\\")) {
        for (const auto& line : splitText(field, "/n")) pieces.push_back(line);
    }
    return pieces;
}

}  // namespace

std::vector<SaidPiece> systemWords() {
    std::vector<SaidPiece> words;
    const auto add = [&](const Said& said) {
        const auto english = piecesOf(said.english), chinese = piecesOf(said.chinese);
        for (std::size_t n = 0; n < std::min(english.size(), chinese.size()); ++n) {
            if (english[n] != chinese[n]) words.push_back({english[n], chinese[n]});
        }
    };
    for (const Seed& seed : kSeeds) {
        if (seed.chinese) add({seed.content, seed.chinese});
    }
    for (const auto& [title, text] : kNews) {
        add(title);
        add(text);
    }
    return words;
}

Id writeReport(Player& player, Long kind, std::string_view content, Id id) {
    return writeRow(player, kReports, kind, content, id);
}

Id writeNotice(Player& player, Long kind, std::string_view content) {
    return writeRow(player, kNotices, kind, content, 0);
}

void reportLists(Server& server) {
    server.onSeed(City::New, seedRows);
    server.onLoad(speakSeeds);
    server.onLogin(broadcast);
    server.on(kReportList, listRows);
    server.on(kReportAction, actOnRows);
    server.on(kReportBonus, claimAward);
    server.on(kFightReportBody, fightReport);
    server.on(kScoutReportBody, scoutReport);
    server.command("report", reportByCommand);
}

}  // namespace qelt::server

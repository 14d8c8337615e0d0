// The rows of the mailbox's lists: mails, reports and notices, filled from the tables of the open tab as they come
// into view.
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/world_grid.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "game/view/mail/mail_layer.h"
#include "game/view/mail/notice_text.h"
#include "state/chat_codes.h"
#include "state/config/army_rows.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/gift_list.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/split.h"
#include "state/utf8.h"

namespace qelt {
namespace {

constexpr Color kUnread{207, 201, 152}, kReadMail{122, 136, 141}, kReadReport{183, 197, 199}, kTagColor{141, 60, 64};
constexpr std::size_t kShown = 16;

// An unread row is brighter, and its mark is the closed letter.
void showUnread(Widget& row, bool unread) {
    row.show("unread", unread);
    row.setPicture("read", unread ? "ic05_mail.png" : "ic06_mail.png");
}

// Fields count from 1, and one that isn't there reads as empty: of "a", "b", "c", number 2 is "b"
// while 0 and 4 are "". The row fillers rely on this for contents with fewer fields than they ask
// for.
std::string field(const std::vector<std::string>& fields, std::size_t number) {
    return number >= 1 && number <= fields.size() ? fields[number - 1] : "";
}

std::optional<Long> numberAt(const std::vector<std::string>& fields, std::size_t number) {
    return parseLong(field(fields, number));
}

// Empty when the field holds no number, so that callers can tell a missing place from a real cell.
std::optional<CellXY> cellAt(const std::vector<std::string>& fields, std::size_t number) {
    const auto cell = numberAt(fields, number);
    return cell ? std::optional(MapidToXY(*cell)) : std::nullopt;
}

std::string cellText(const std::vector<std::string>& fields, std::size_t number) {
    const auto at = cellAt(fields, number);
    return at ? placeInBrackets(*at) : "";
}

// "From (X:12,Y:34)": where the other side came from.
std::string fromCell(const std::vector<std::string>& fields, std::size_t number) {
    const auto cell = numberAt(fields, number);
    if (!cell) return "";
    return langString("来自{0}", placeInBrackets(MapidToXY(*cell)));
}

// The line of a share, from its link's fields.
std::optional<std::string> shareSummary(Long kind, const std::vector<std::string>& f) {
    // The caller splits the link at commas. A kind without a case here gives nullopt, and the row
    // then keeps the text it was given before.
    const auto shared = [](const std::string& what) { return labelValue(langString("分享"), what, Colon::Narrow); };
    switch (LineKind(kind)) {
        case LineKind::Report:
            // Field 3 tells the side: "1" gives the attack on the player of field 4, anything else
            // the defence against them.
            return shared(langString(field(f, 3) == "1" ? "攻击{0}的战报" : "防御{0}的战报", playerText(field(f, 4))));
        case LineKind::City: return shared(nameLevel(langString("{0}的城市", playerText(field(f, 2))), field(f, 3)));
        case LineKind::Camp: return shared(nameLevel(langString("{0}的营帐", playerText(field(f, 2))), field(f, 3)));
        case LineKind::Resource: {
            // A resource whose id is missing or isn't in the table still gets its line, with an
            // empty name beside the level.
            const WorldResRow* res = numberAt(f, 2) ? dd.cfgWorldRes.find(*numberAt(f, 2)) : nullptr;
            return shared(nameLevel(res ? langString(res->name) : "", field(f, 3)));
        }
        case LineKind::EmptyCell:
            return shared(cellAt(f, 1) ? namePlace(langString("空地"), *cellAt(f, 1)) : langString("空地"));
        default: return std::nullopt;
    }
}

// Makes a wider area around a box work like the box. The area's tap flips the box in code and then
// reports the new state itself; a tap on the box reports through onToggle. The handler holds a
// reference to the box, which is a child of the same row.
void wireBox(Widget& row, std::string_view area, std::string_view box, std::function<void(bool)> toggled) {
    auto& check = row.child<CheckBox>(box);
    check.onToggle([toggled](CheckBox&, bool ticked) { toggled(ticked); });
    row.onTap(area, [&check, toggled] {
        check.setChecked(!check.isChecked());
        toggled(check.isChecked());
    });
}

std::string resourceIcon(const Gift& gift) {
    const int kind = int(gift.kind);
    // Kinds 2 to 7 have numbered pictures, one lower than the kind: 2 gives res_ic01.png and 7
    // gives res_ic06.png. The others go by kind and id.
    if (kind >= 2 && kind <= 7) return fmt::format("public/v2/res_ic{:02}.png", kind - 1);
    return getGiftsIcon(gift.kind, gift.id);
}

}  // namespace

void mailLayer::showMails() {
    // The reports tab is left alone, so mails that arrive while it is open don't replace its rows.
    if (_tables && _type != MailTab::Reports) listRows(Shown::Mails);
}

void mailLayer::onShowReps() {
    if (_tables) listRows(Shown::Reports);
}

void mailLayer::onShowNotices() {
    if (_tables) listRows(Shown::Notices);
}

// The rows of the table, in its order; a report or a notice that can't be told is left out, and the rows that come
// after it keep their index as their tag.
void mailLayer::listRows(Shown shown) {
    // Set before the rows are tested, because both `told` and modelOf read it to choose the table.
    _shown = shown;
    _listed.clear();
    const auto told = [this](std::size_t index) {
        switch (_shown) {
            case Shown::Mails: return true;
            case Shown::Reports: return !modelOf(index).empty();
            case Shown::Notices: return noticeLine(_NoticeData[index - 1], _Cfg_Activity).has_value();
        }
        return false;
    };
    const std::size_t count = _shown == Shown::Mails     ? _showData.size()
                              : _shown == Shown::Reports ? _repData.size()
                                                         : _NoticeData.size();
    for (std::size_t index = 1; index <= count; ++index) {
        // With four reports of which the second has no model, `_listed` becomes 1, 3, 4: the
        // list's second row stands for index 3. Whatever goes from a list row to its data must
        // pass through this table.
        if (told(index)) _listed.push_back(index);
    }
    list().setVisible(true);
    list().refresh();
}

// Names the row template for an index of the shown table, counted from 1. An empty name means that
// the report has no row, and listRows leaves it out. A new kind of report needs a case here and a
// filler for its model in fillRow.
std::string mailLayer::modelOf(std::size_t index) const {
    switch (_shown) {
        case Shown::Mails: return "mailinfo";
        case Shown::Notices: return "noticeRow";
        case Shown::Reports: break;
    }
    switch (_repData[index - 1].type) {
        case ReportKind::Fight:
        case ReportKind::Scout: return "fightRow";
        case ReportKind::Gathering: return "gatherRow";
        case ReportKind::Hero:
        case ReportKind::Monster:
        case ReportKind::Boss:
        case ReportKind::Gc:
        case ReportKind::Zb:
        case ReportKind::Rboss: return "aggRow";
        default: return "";
    }
}

// A table may have been changed since the rows were listed; its rows are listed again before it is shown.
void mailLayer::fillRow(Widget& row, std::size_t index) {
    switch (_shown) {
        case Shown::Mails:
            if (index <= _showData.size()) fillMail(row, index);
            break;
        case Shown::Notices:
            if (index <= _NoticeData.size()) fillNotice(row, index);
            break;
        case Shown::Reports:
            if (index > _repData.size()) break;
            const std::string model = modelOf(index);
            if (model == "fightRow") fillFightRow(row, index);
            if (model == "gatherRow") fillGatherRow(row, index);
            if (model == "aggRow") fillAggregateRow(row, index);
            break;
    }
}

void mailLayer::fillMail(Widget& row, std::size_t index) {
    const MailRow& mail = _showData[index - 1];
    const bool sent = _type == MailTab::Sent;
    const bool collected = _specialType == Folder::Collected;
    row.child<CheckBox>("checkbox2/checkbox").setChecked(mail.selected);
    row.setPicture("ico", _specialType == Folder::Alliance ? "i18_mail.png" : "i17_mail.png");
    row.setText("name", mail.sender_uid == 0 ? langString("运营团队") : mail.sender);
    const std::string title = getUTFString(mail.title, kShown);
    row.setText("title", title);
    // The fallback text. A plain mail replaces it with its content and a share with its summary;
    // it stays for a share of a kind that shareSummary doesn't know.
    row.setText("text", title + "...");
    row.show("iscollect2", !sent);
    // Types 0 to 2 are written mails; for any other the type is read as the kind of a share and
    // the content as its fields.
    const bool plain = mail.mail_type == 0 || mail.mail_type == 1 || mail.mail_type == 2;
    if (plain) {
        row.setText("text", getUTFString(mail.content, kShown) + "...");
    } else {
        std::string shareTitle = langString("{0} 发起了分享", playerText(mail.sender));
        // size() counts bytes, not characters: Chinese text at three bytes a character passes 36
        // with its 13th character.
        if (shareTitle.size() > 36) shareTitle = getUTFString(shareTitle, 26) + "...";
        row.setText("title", shareTitle);
        if (const auto summary = shareSummary(mail.mail_type, Split(mail.content, ","))) {
            row.setText("text", *summary + "...");
        }
    }
    auto& star = row.child<CheckBox>("iscollect2/iscollect");
    // In the collected folder the star is set whatever the flag says.
    star.setChecked(collected || (mail.read_flag & MailHeader::kCollected) != 0);
    // Sent and collected mails never look unread. For the rest either the server's flag or the
    // local `seen` is enough to show them as read, so a mail just opened changes its look without
    // a new page.
    const bool unread = !sent && !collected && (mail.read_flag & MailHeader::kRead) == 0 && !mail.seen;
    showUnread(row, unread);
    row.child("title").setColor(unread ? kUnread : kReadMail);
    row.child("text").setColor(unread ? kUnread : kReadMail);
    row.setText("time", showData(mail.time));
    // The handlers keep the index, not a reference to the mail, since the table can grow or be
    // replaced while the row is on screen.
    row.onTap("touch", [this, index] { openReceiveEvent(index); });
    wireBox(row, "checkbox2", "checkbox2/checkbox", [this, index](bool ticked) { checkEvent(index, ticked); });
    star.setTouchable(!sent);
    if (!sent) {
        wireBox(row, "iscollect2", "iscollect2/iscollect", [this, index](bool ticked) { collectEvent(index, ticked); });
    }
}

// Marks the row read where it shows, as opening it does, until the table's own state says so.
void mailLayer::setMailRead(std::size_t index) {
    markSeen(index);
}

// The index belongs to the table that is shown now, so the same number means a mail, a report or a
// notice depending on `_shown`. An index outside that table is ignored.
void mailLayer::markSeen(std::size_t index) {
    bool* seen = nullptr;
    switch (_shown) {
        case Shown::Mails:
            if (index >= 1 && index <= _showData.size()) seen = &_showData[index - 1].seen;
            break;
        case Shown::Reports:
            if (index >= 1 && index <= _repData.size()) seen = &_repData[index - 1].seen;
            break;
        case Shown::Notices:
            if (index >= 1 && index <= _NoticeData.size()) seen = &_NoticeData[index - 1].seen;
            break;
    }
    if (!seen) return;
    *seen = true;
    // Only a row in view is filled again; one out of view picks up the mark when it is next
    // filled.
    if (Widget* row = rowItem(index)) fillRow(*row, index);
}

void mailLayer::dropReportKind(int kind) {
    if (!_tables) return;
    const auto row = std::ranges::find(_repData, ReportKind(kind), &NoticeRow::type);
    if (row == _repData.end()) return;
    _repData.erase(row);
    // Erasing moves the later rows down by one, so the indexes in `_listed` and in the handlers of
    // the rows no longer fit until the list is built again.
    onShowReps();
}

namespace {

// "Attack [TAG]Name succeeded": the kind, the other side, and how it went. How it went moves to the next line whole,
// where a Chinese word would otherwise leave its last character alone there.
std::vector<TextRun> fightLine(const ReportRow& report, Color color, std::string* icon) {
    const auto f = Split(report.content, "\\");
    std::vector<TextRun> runs;
    const auto add = [&](std::string text) { runs.push_back({std::move(text), color}); };
    const auto addResult = [&](const char* word) {
        add(" ");
        runs.push_back({langString(word), color, false, true});
    };
    const auto addTag = [&](const std::string& tag) {
        // A tag of a single byte counts as none, and its brackets are left out with it.
        if (tag.size() > 1) runs.push_back({"[" + tag + "]", kTagColor});
    };
    const std::string side = field(f, 1), result = field(f, 2);
    if (report.type == ReportKind::Scout) {
        const bool scouted = side == "1";
        add(langString(scouted ? "侦查" : "被侦查") + " ");
        // The other side stands in different fields by role: tag and name are 11 and 12 when the
        // player scouted, 5 and 6 when the player was scouted.
        addTag(field(f, scouted ? 11 : 5));
        add(field(f, scouted ? 12 : 6));
        // With a side other than "1" or "2" the icon keeps the value that the caller put in.
        if (scouted) *icon = result == "1" ? "i11_mail.png" : "i12_mail.png";
        if (side == "2") *icon = result == "1" ? "i21_mail.png" : "i22_mail.png";
        // Three outcomes share two icons: when the player scouted and the target had moved away,
        // result "0", the line says so and the icon is the one for failure.
        addResult(result == "2" ? "失败" : result == "0" ? "目标已经转移" : "Succeeded");
        return runs;
    }
    if (side == "1") {
        add(langString("攻击") + " ");
        addTag(field(f, 12));
        const std::string target = field(f, 3);
        // Targets "5" and "15" are shown as a watchtower and "14" as a stronghold, in place of the
        // name in field 13.
        add(target == "5" || target == "15" ? langString("哨塔") : target == "14" ? langString("据点") : field(f, 13));
        if (result == "2") {
            addResult("失败");
            *icon = "i04_mail.png";
        } else if (result == "3") {
            addResult("被全灭");
            *icon = "i04_mail.png";
        } else {
            addResult("Succeeded");
            *icon = "i03_mail.png";
        }
        return runs;
    }
    add(langString("防御") + " ");
    addTag(field(f, 6));
    add(field(f, 7));
    // The result is told from the attacker's side, so "2" turns round here: it reads as failed in
    // an attack and as succeeded in a defence. "3" reads as wiped out in both, and anything else
    // is a win for the attacker.
    addResult(result == "2" ? "Succeeded" : result == "3" ? "被全灭" : "失败");
    *icon = result == "2" ? "i07_mail.png" : "i08_mail.png";
    return runs;
}

}  // namespace

void mailLayer::fillFightRow(Widget& row, std::size_t index) {
    const NoticeRow& report = _repData[index - 1];
    const bool unread = report.state == ReportState::Unread && !report.seen;
    row.child<CheckBox>("checkbox2/checkbox").setChecked(report.selected2);
    row.child<CheckBox>("iscollect2/iscollect").setChecked(report.state == ReportState::Collected);
    showUnread(row, unread);
    // A default by kind, which fightLine may replace through the pointer; the picture is therefore
    // set only after the line has been built.
    std::string icon = report.type == ReportKind::Scout ? "i11_mail.png" : "i03_mail.png";
    row.child<RichText>("lineHolder/line").setRuns(fightLine(report, unread ? kUnread : kReadReport, &icon));
    row.setPicture("kind", icon);
    row.setText("time", showData(report.time));
    row.onTap("touch", [this, index, scout = report.type == ReportKind::Scout] {
        scout ? openScoutRepEvent(index) : openFightRepEvent(index);
    });
    wireBox(row, "checkbox2", "checkbox2/checkbox", [this, index](bool ticked) { checkRepEvent(index, ticked); });
    wireBox(row, "iscollect2", "iscollect2/iscollect", [this, index](bool ticked) { collectRepEvent(index, ticked); });
}

void mailLayer::setRpRead(std::size_t index) {
    markSeen(index);
}

namespace {

// How a kind of report that shares the aggregate row is shown: its picture, the key in `dd.myinfo`
// of the number on its badge, and the field, counted from 1, that holds the result.
struct AggregateKind {
    ReportKind kind;
    const char* icon;
    const char* counter;
    std::size_t result;
};
// Must have an entry for each kind that modelOf sends to "aggRow", as fillAggregateRow uses what
// it finds here without a check.
constexpr AggregateKind kAggregates[]{
    {ReportKind::Hero, "i14_mail.png", "urpve", 7},  {ReportKind::Monster, "i20_mail.png", "uryg", 1},
    {ReportKind::Boss, "i23_mail.png", "urboss", 1}, {ReportKind::Gc, "i24_mail.png", "urgc", 1},
    {ReportKind::Zb, "i25_mail.png", "urZB", 1},     {ReportKind::Rboss, "i26_mail.png", "urRboss", 1},
};

// Empty when field 2 holds no id or the id isn't in the table; the row's name then stays blank.
std::string npcName(const std::vector<std::string>& f) {
    const auto id = numberAt(f, 2);
    const NpcRow* npc = id ? dd.cfgNpc.find(*id) : nullptr;
    return npc ? nameLevel(langString(npc->name), npc->level) : "";
}

}  // namespace

void mailLayer::fillAggregateRow(Widget& row, std::size_t index) {
    const NoticeRow& report = _repData[index - 1];
    const auto& kind = *std::ranges::find(kAggregates, report.type, &AggregateKind::kind);
    const auto f = Split(report.content, "\\");
    // Cleared first because not every branch below sets it: an enemy or npc that isn't found would
    // otherwise leave the name of the row's earlier content.
    row.setText("name", "");
    row.setPicture("kind", kind.icon);
    row.child<Badge>("kind/tag").setCount(dd.myinfo[kind.counter]);
    row.setText("time", showData(report.time));
    row.setText("result", " " + langString(field(f, kind.result) == "1" ? "Succeeded" : "失败"));
    // Where the enemy came from is the usual second line. A hero report puts the hero who carried
    // it out there instead, and a Zb report has its cell in field 2.
    std::string second = fromCell(f, 3);
    switch (report.type) {
        case ReportKind::Hero: {
            const auto enemy = numberAt(f, 4) ? _enemy.find(*numberAt(f, 4)) : _enemy.end();
            if (enemy != _enemy.end()) row.setText("name", nameLevel(enemy->second, field(f, 2)));
            // A missing field counts as 0, so both no hero and hero 0 skip the lookup and leave
            // the second line empty.
            const HeroRow* hero = numberAt(f, 10).value_or(0) > 0 ? dd.cfgHero.find(*numberAt(f, 10)) : nullptr;
            second = hero ? labelValue(langString("执行者"), nameLevel(langString(hero->name), field(f, 11))) : "";
            break;
        }
        case ReportKind::Gc:
            // The event's name and its wave are texts of their own, a blank between them.
            row.setText("name", langString("百鬼来袭") + " " + langString("第{0}波", field(f, 9)));
            break;
        case ReportKind::Zb:
            row.setText("name", langString("地下城堡") + " " + langString("第{0}波", field(f, 7)));
            second = fromCell(f, 2);
            break;
        default:
            if (const std::string name = npcName(f); !name.empty()) row.setText("name", name);
            break;
    }
    row.setText("second", second);
    // A tap opens the kind as a whole and not this one report, so the handler needs the kind and
    // no index.
    const auto open = [this, kind = report.type] { openKindEvent(kind); };
    row.onTap("touch", open);
    row.onTap("go", open);
}

void mailLayer::fillGatherRow(Widget& row, std::size_t index) {
    const NoticeRow& report = _repData[index - 1];
    const auto f = Split(report.content, "\\");
    row.setPicture("kind", "i13_mail.png");
    row.child<Badge>("kind/tag").setCount(dd.myinfo["urcj"]);
    row.setText("time", showData(report.time));
    // Hidden until an item turns up, since the row may still show the slot of the report it held
    // before.
    row.show("slot2", false);
    const auto gifts = giftPack(field(f, 3));
    row.show("slot1", !gifts.empty());
    if (!gifts.empty()) {
        row.setPicture("slot1/icon", resourceIcon(gifts.front()));
        row.setText("slot1/count", getFormatMoney(gifts.front().count));
    }
    // The first gift has slot1 whatever its kind. Among the rest only items count for slot2, so a
    // pack of two resources shows the first alone.
    for (std::size_t n = 1; n < gifts.size(); ++n) {
        if (gifts[n].kind != GiftKind::Item) continue;
        row.show("slot2");
        row.setPicture("slot2/icon", getToolsIcon(gifts[n].id));
        row.setText("slot2/count", countText(gifts[n].count));
    }
    row.setText("place", cellText(f, 2));
    const auto open = [this] { openKindEvent(ReportKind::Gathering); };
    row.onTap("touch", open);
    row.onTap("go", open);
}

void mailLayer::fillNotice(Widget& row, std::size_t index) {
    const NoticeRow& notice = _NoticeData[index - 1];
    const auto words = noticeLine(notice, _Cfg_Activity);
    // listRows already leaves out notices without words, so this matters only if the table changed
    // after the listing; the row is then left as it was.
    if (!words) return;
    const bool unread = notice.state == ReportState::Unread && !notice.seen;
    row.child<CheckBox>("checkbox2/checkbox").setChecked(notice.selected2);
    row.child<CheckBox>("iscollect2/iscollect").setChecked(notice.state == ReportState::Collected);
    row.child("heading").setColor(unread ? kUnread : kReadMail);
    row.child("summary").setColor(unread ? kUnread : kReadMail);
    showUnread(row, unread);
    row.setText("time", showData(notice.time));
    // An award still waiting to be taken has its own picture, told by a special value of
    // awardTime.
    row.setPicture("kind", notice.awardTime == ReportRow::kAwardWaiting ? "i19_mail.png" : "i15_mail.png");
    row.setText("heading", words->title.value_or(""));
    row.setText("summary", words->text.value_or(""));
    row.onTap("touch", [this, index] { openNoticeEvent(index); });
    // Notices and reports share the handlers for ticking and collecting, so these get only an
    // index and must find the table by what is shown.
    wireBox(row, "checkbox2", "checkbox2/checkbox", [this, index](bool ticked) { checkRepEvent(index, ticked); });
    wireBox(row, "iscollect2", "iscollect2/iscollect", [this, index](bool ticked) { collectRepEvent(index, ticked); });
}

}  // namespace qelt

// The rows of the mailbox's lists: mails, reports and notices, each a clone of its template in the layout.
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "framework/world_grid.h"
#include "game/kit/kit.h"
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
constexpr Tag kFirstLayer = 101, kLastLayer = 107;
constexpr std::size_t kShown = 16;

// Seven copies of the row's background brighten an unread row.
void addUnreadLayers(Widget& row) {
    const auto& model = row.child<Widget>("back");
    for (Tag tag = kFirstLayer; tag <= kLastLayer; ++tag) row.addClone(model).setTag(tag);
}

// A report's or a notice's read mark and star.
void showState(Widget& row, ReportState state) {
    auto& star = row.child<CheckBox>("iscollect2/iscollect");
    switch (state) {
        case ReportState::Unread:
            row.setPicture("read", "ic05_mail.png");
            star.setChecked(false);
            addUnreadLayers(row);
            break;
        case ReportState::Collected:
            row.setPicture("read", "ic06_mail.png");
            star.setChecked(true);
            break;
        case ReportState::Read:
            row.setPicture("read", "ic06_mail.png");
            star.setChecked(false);
            break;
    }
}

void removeUnreadLayers(Widget& row) {
    for (Tag tag = kFirstLayer; tag <= kLastLayer; ++tag) row.removeChildByTag(tag);
}

// A system mail's texts keep the keys of its notices before commas; they go.
std::string dropKeys(const std::string& text) {
    std::string kept;
    for (std::size_t n = 0; n < text.size(); ++n) {
        if (std::isdigit(static_cast<unsigned char>(text[n])) != 0 && n + 1 < text.size() && text[n + 1] == ',') {
            ++n;
            continue;
        }
        kept += text[n];
    }
    return kept;
}

std::string field(const std::vector<std::string>& fields, std::size_t number) {
    return number >= 1 && number <= fields.size() ? fields[number - 1] : "";
}

std::optional<Long> numberAt(const std::vector<std::string>& fields, std::size_t number) {
    return parseLong(field(fields, number));
}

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
    const auto shared = [](const std::string& what) { return labelValue(langString("分享"), what, Colon::Narrow); };
    switch (LineKind(kind)) {
        case LineKind::Report:
            return shared(langString(field(f, 3) == "1" ? "攻击{0}的战报" : "防御{0}的战报", playerText(field(f, 4))));
        case LineKind::City: return shared(nameLevel(langString("{0}的城市", playerText(field(f, 2))), field(f, 3)));
        case LineKind::Camp: return shared(nameLevel(langString("{0}的营帐", playerText(field(f, 2))), field(f, 3)));
        case LineKind::Resource: {
            const WorldResRow* res = numberAt(f, 2) ? dd.cfgWorldRes.find(*numberAt(f, 2)) : nullptr;
            return shared(nameLevel(res ? langString(res->name) : "", field(f, 3)));
        }
        case LineKind::EmptyCell:
            return shared(cellAt(f, 1) ? namePlace(langString("空地"), *cellAt(f, 1)) : langString("空地"));
        default: return std::nullopt;
    }
}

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
    if (kind >= 2 && kind <= 7) return fmt::format("public/v2/res_ic{:02}.png", kind - 1);
    return getGiftsIcon(gift.kind, gift.id);
}

}  // namespace

void mailLayer::showMails() {
    if (!_tables || _type == MailTab::Reports) return;
    ListView& rows = list();
    rows.removeAllChildren();
    rows.setVisible(true);
    const bool sent = _type == MailTab::Sent;
    const bool collected = _specialType == Folder::Collected;
    const auto& model = child<Widget>("mailinfo");
    for (std::size_t index = 1; index <= _showData.size(); ++index) {
        MailRow& mail = _showData[index - 1];
        Widget& row = rows.addClone(model);
        row.setTag(Tag(index));
        row.child<CheckBox>("checkbox2/checkbox").setChecked(mail.selected);
        row.setPicture("read", "ic06_mail.png");
        row.setPicture("ico", _specialType == Folder::Alliance ? "i18_mail.png" : "i17_mail.png");
        if (mail.sender_uid == 0) {
            row.setText("name", langString("运营团队"));
            mail.content = dropKeys(mail.content);
            mail.title = dropKeys(mail.title);
        } else {
            row.setText("name", mail.sender);
        }
        const std::string title = getUTFString(mail.title, kShown);
        row.setText("title", title);
        row.setText("text", title + "...");
        row.show("iscollect2", !sent);
        const bool plain = mail.mail_type == 0 || mail.mail_type == 1 || mail.mail_type == 2;
        if (plain) {
            row.setText("text", getUTFString(mail.content, kShown) + "...");
        } else {
            std::string shareTitle = langString("{0} 发起了分享", playerText(mail.sender));
            if (shareTitle.size() > 36) shareTitle = getUTFString(shareTitle, 26) + "...";
            row.setText("title", shareTitle);
            if (const auto summary = shareSummary(mail.mail_type, Split(mail.content, ","))) {
                row.setText("text", *summary + "...");
            }
        }
        auto& star = row.child<CheckBox>("iscollect2/iscollect");
        star.setChecked(collected || (mail.read_flag & MailHeader::kCollected) != 0);
        if (!sent && !collected && (mail.read_flag & MailHeader::kRead) == 0) {
            row.setPicture("read", "ic05_mail.png");
            row.child("title").setColor(kUnread);
            row.child("text").setColor(kUnread);
            addUnreadLayers(row);
        }
        row.setText("time", showData(mail.time));
        row.onTap("touch", [this, index] { openReceiveEvent(index); });
        wireBox(row, "checkbox2", "checkbox2/checkbox", [this, index](bool ticked) { checkEvent(index, ticked); });
        if (sent) {
            star.setTouchable(false);
        } else {
            wireBox(row, "iscollect2", "iscollect2/iscollect",
                    [this, index](bool ticked) { collectEvent(index, ticked); });
        }
    }
}

void mailLayer::setMailRead(std::size_t index) {
    Widget* row = rowItem(index);
    if (!row) return;
    row->setPicture("read", "ic06_mail.png");
    for (const char* text : {"title", "text", "heading", "summary"}) {
        if (Node* label = row->findChild(text)) label->setColor(kReadMail);
    }
    removeUnreadLayers(*row);
}

// Appends the rows that have not had their turn, so that the rows drawn keep their ticks and marks.
void mailLayer::onShowReps(bool redraw) {
    if (!_tables) return;
    if (redraw) {
        list().removeAllChildren();
        _drawnReports = 0;
    }
    list().setVisible(true);
    for (; _drawnReports < _repData.size(); ++_drawnReports) {
        const std::size_t index = _drawnReports + 1;
        switch (_repData[_drawnReports].type) {
            case ReportKind::Fight:
            case ReportKind::Scout: drawFightRow(index); break;
            case ReportKind::Gathering: drawGatherRow(index); break;
            case ReportKind::Hero:
            case ReportKind::Monster:
            case ReportKind::Boss:
            case ReportKind::Gc:
            case ReportKind::Zb:
            case ReportKind::Rboss: drawAggregateRow(index); break;
            default: break;
        }
    }
}

void mailLayer::dropReportKind(int kind) {
    if (!_tables) return;
    const auto row = std::ranges::find(_repData, ReportKind(kind), &NoticeRow::type);
    if (row == _repData.end()) return;
    _repData.erase(row);
    onShowReps(true);
}

namespace {

// "Attack [TAG]Name success": the kind, the other side, and how it went. How it went moves to the next line whole,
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
        if (tag.size() > 1) runs.push_back({"[" + tag + "]", kTagColor});
    };
    const std::string side = field(f, 1), result = field(f, 2);
    if (report.type == ReportKind::Scout) {
        const bool scouted = side == "1";
        add(langString(scouted ? "侦查" : "被侦查") + " ");
        addTag(field(f, scouted ? 11 : 5));
        add(field(f, scouted ? 12 : 6));
        if (scouted) *icon = result == "1" ? "i11_mail.png" : "i12_mail.png";
        if (side == "2") *icon = result == "1" ? "i21_mail.png" : "i22_mail.png";
        addResult(result == "2" ? "失败" : result == "0" ? "目标已经转移" : "成功");
        return runs;
    }
    if (side == "1") {
        add(langString("攻击") + " ");
        addTag(field(f, 12));
        const std::string target = field(f, 3);
        add(target == "5" || target == "15" ? langString("哨塔") : target == "14" ? langString("据点") : field(f, 13));
        if (result == "2") {
            addResult("失败");
            *icon = "i04_mail.png";
        } else if (result == "3") {
            addResult("被全灭");
            *icon = "i04_mail.png";
        } else {
            addResult("成功");
            *icon = "i03_mail.png";
        }
        return runs;
    }
    add(langString("防御") + " ");
    addTag(field(f, 6));
    add(field(f, 7));
    addResult(result == "2" ? "成功" : result == "3" ? "被全灭" : "失败");
    *icon = result == "2" ? "i07_mail.png" : "i08_mail.png";
    return runs;
}

}  // namespace

void mailLayer::drawFightRow(std::size_t index) {
    const NoticeRow& report = _repData[index - 1];
    Widget& row = list().addClone(child<Widget>("fightRow"));
    row.setTag(Tag(index));
    Color color = kReadReport;
    showState(row, report.state);
    if (report.state == ReportState::Unread) color = kUnread;
    std::string icon = report.type == ReportKind::Scout ? "i11_mail.png" : "i03_mail.png";
    row.child<RichText>("lineHolder/line").setRuns(fightLine(report, color, &icon));
    row.setPicture("kind", icon);
    row.setText("time", showData(report.time));
    row.onTap("touch", [this, index, scout = report.type == ReportKind::Scout] {
        scout ? openScoutRepEvent(index) : openFightRepEvent(index);
    });
    wireBox(row, "checkbox2", "checkbox2/checkbox", [this, index](bool ticked) { checkRepEvent(index, ticked); });
    wireBox(row, "iscollect2", "iscollect2/iscollect", [this, index](bool ticked) { collectRepEvent(index, ticked); });
}

void mailLayer::setRpRead(std::size_t index) {
    Widget* row = rowItem(index);
    if (!row || index > _repData.size()) return;
    removeUnreadLayers(*row);
    row->setPicture("read", "ic06_mail.png");
    std::string icon;
    row->child<RichText>("lineHolder/line").setRuns(fightLine(_repData[index - 1], kReadReport, &icon));
}

namespace {

struct AggregateKind {
    ReportKind kind;
    const char* icon;
    const char* counter;
    std::size_t result;
};
constexpr AggregateKind kAggregates[]{
    {ReportKind::Hero, "i14_mail.png", "urpve", 7},  {ReportKind::Monster, "i20_mail.png", "uryg", 1},
    {ReportKind::Boss, "i23_mail.png", "urboss", 1}, {ReportKind::Gc, "i24_mail.png", "urgc", 1},
    {ReportKind::Zb, "i25_mail.png", "urZB", 1},     {ReportKind::Rboss, "i26_mail.png", "urRboss", 1},
};

std::string npcName(const std::vector<std::string>& f) {
    const auto id = numberAt(f, 2);
    const NpcRow* npc = id ? dd.cfgNpc.find(*id) : nullptr;
    return npc ? nameLevel(langString(npc->name), npc->level) : "";
}

}  // namespace

void mailLayer::drawAggregateRow(std::size_t index) {
    const NoticeRow& report = _repData[index - 1];
    const auto& kind = *std::ranges::find(kAggregates, report.type, &AggregateKind::kind);
    const auto f = Split(report.content, "\\");
    Widget& row = list().addClone(child<Widget>("aggRow"));
    row.setTag(Tag(index));
    row.setPicture("kind", kind.icon);
    row.child<Badge>("kind/tag").setCount(dd.myinfo[kind.counter]);
    row.setText("time", showData(report.time));
    row.setText("result", " " + langString(field(f, kind.result) == "1" ? "成功" : "失败"));
    std::string second = fromCell(f, 3);
    switch (report.type) {
        case ReportKind::Hero: {
            const auto enemy = numberAt(f, 4) ? _enemy.find(*numberAt(f, 4)) : _enemy.end();
            if (enemy != _enemy.end()) row.setText("name", nameLevel(enemy->second, field(f, 2)));
            const HeroRow* hero = numberAt(f, 10).value_or(0) > 0 ? dd.cfgHero.find(*numberAt(f, 10)) : nullptr;
            second = hero ? labelValue(langString("执行者"), nameLevel(langString(hero->name), field(f, 11))) : "";
            break;
        }
        case ReportKind::Gc:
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
    const auto open = [this, kind = report.type] { openKindEvent(kind); };
    row.onTap("touch", open);
    row.onTap("go", open);
}

void mailLayer::drawGatherRow(std::size_t index) {
    const NoticeRow& report = _repData[index - 1];
    const auto f = Split(report.content, "\\");
    Widget& row = list().addClone(child<Widget>("gatherRow"));
    row.setTag(Tag(index));
    row.setPicture("kind", "i13_mail.png");
    row.child<Badge>("kind/tag").setCount(dd.myinfo["urcj"]);
    row.setText("time", showData(report.time));
    row.show("slot2", false);
    const auto gifts = giftPack(field(f, 3));
    if (!gifts.empty()) {
        row.setPicture("slot1/icon", resourceIcon(gifts.front()));
        row.setText("slot1/count", getFormatMoney(gifts.front().count));
    } else {
        row.show("slot1", false);
    }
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

void mailLayer::onShowNotices() {
    if (!_tables) return;
    ListView& rows = list();
    rows.removeAllChildren();
    rows.setVisible(true);
    const auto& model = child<Widget>("noticeRow");
    for (std::size_t index = 1; index <= _NoticeData.size(); ++index) {
        const NoticeRow& notice = _NoticeData[index - 1];
        const auto words = noticeLine(notice, _Cfg_Activity);
        if (!words) continue;
        Widget& row = rows.addClone(model);
        row.setTag(Tag(index));
        row.child<CheckBox>("checkbox2/checkbox").setChecked(notice.selected2);
        if (notice.state == ReportState::Unread) {
            row.child("heading").setColor(kUnread);
            row.child("summary").setColor(kUnread);
        }
        showState(row, notice.state);
        row.setText("time", showData(notice.time));
        row.setPicture("kind", notice.awardTime == ReportRow::kAwardWaiting ? "i19_mail.png" : "i15_mail.png");
        if (words->title) row.setText("heading", *words->title);
        if (words->text) row.setText("summary", *words->text);
        row.onTap("touch", [this, index] { openNoticeEvent(index); });
        wireBox(row, "checkbox2", "checkbox2/checkbox", [this, index](bool ticked) { checkRepEvent(index, ticked); });
        wireBox(row, "iscollect2", "iscollect2/iscollect",
                [this, index](bool ticked) { collectRepEvent(index, ticked); });
    }
}

}  // namespace qelt

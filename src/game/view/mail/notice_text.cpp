/*
 * Turns a report row's content, fields parted by backslashes, into the words, gifts and link of a
 * notice. The mailbox's short form, the full page and the link each parse the row afresh and
 * switch on its type, choosing what a line break in the text becomes. System notices share one
 * parser between the short form and the page. Nothing is kept between calls, but the results
 * depend on the language, the config tables in dd and, for transports, the player's level.
 */
#include "game/view/mail/notice_text.h"

#include "state/config/city_queries.h"
#include "state/config/event_queries.h"
#include "state/config/item_rows.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/split.h"

namespace qelt {
namespace {

constexpr Long kRankRaised = 67, kRankLowered = 69;
// Counted without the leading text key: "34,a,b,c,d,e" still fits, one more part leaves the text
// unset.
constexpr std::size_t kMostParameters = 5;
constexpr Long kLevelActivity = 1, kCrossServer = 23;

std::string notify(Long key, const TextParams& params = {}) {
    // A key without a text gives an empty string instead of sending an empty source to
    // translation.
    const std::string_view source = notifyText(key);
    return source.empty() ? "" : langString(source, params);
}

// "0,text" gives the text; any other code leaves it unset.
std::optional<std::string> afterZero(const std::string& field) {
    const auto parts = SplitEx(field, ",", 1);
    // A field without a comma has no code and is taken whole: "Hello" stays "Hello", "0,Hello"
    // gives "Hello" and "5,Hello" gives nothing. A code that is no number counts as other than 0.
    if (parts.size() < 2) return field;
    if (parseLong(parts[0]) == 0) return parts[1];
    return std::nullopt;
}

std::string activityName(Long kind, Long id, const std::map<Long, std::string>& activities) {
    // Level activities are named by the caller's map, the other kinds by the config table. An
    // unknown id gives an empty name, and the sentence around it is still built.
    if (kind == kLevelActivity) {
        const auto found = activities.find(id);
        return found == activities.end() ? "" : found->second;
    }
    const ActivityTypeRow* row = dd.Cfg_Activity_type.find(id);
    return row ? langString(row->name) : "";
}

std::string loginAward(Long day, const std::string& gold) {
    // Only days 2, 4 and 8 have a text; another day gives an empty one. The gold is inserted as
    // the field's own text, without parsing.
    switch (day) {
        case 2:
            return langString("指挥官，欢迎回到Qelt。这里是{0}金币，请继续发展。", gold) + "\n" +
                   langString("下一次登陆奖励将在第四天发放");
        case 4:
            return langString("指挥官，今天你来到Qelt的第四天了，请收下你的奖励{0}金币。", gold) + "\n" +
                   langString("下一次登陆奖励将在第八天发放");
        case 8:
            return langString("指挥官，很高兴再次与你见面，由于你的努力，城市正蓬勃发展，为此奖励你{0}金币！", gold) +
                   "\n";
        default: return "";
    }
}

// The resources that a transport brought, those that the player's level shows.
std::vector<Gift> transported(const NoticeFields& f) {
    struct Shown {
        GiftKind kind;
        std::size_t field;
        int fromLevel;
    };
    // Listed in the order shown, which differs from the order of the fields in the content. At
    // level 12 stone appears, as 12 >= 11, but iron, from 15, doesn't.
    constexpr Shown kOrder[]{{GiftKind::Wood, 3, 0},
                             {GiftKind::Food, 5, 0},
                             {GiftKind::Stone, 2, 11},
                             {GiftKind::Iron, 4, 15},
                             {GiftKind::Silver, 6, 0}};
    std::vector<Gift> gifts;
    for (const Shown& shown : kOrder) {
        // A missing count becomes 0, and counts of 0 or less add no gift.
        const Long count = f.number(shown.field).value_or(0);
        if (count > 0 && dd.myinfo["level"] >= shown.fromLevel) gifts.push_back({shown.kind, 0, count});
    }
    return gifts;
}

bool isWebAddress(std::string_view url) {
    const auto starts = [&](std::string_view scheme) {
        // A bare scheme with nothing behind it is refused. The comparison lowers only the address,
        // so the schemes passed in must be lower case.
        if (url.size() <= scheme.size()) return false;
        for (std::size_t n = 0; n < scheme.size(); ++n) {
            if (std::tolower(static_cast<unsigned char>(url[n])) != scheme[n]) return false;
        }
        return true;
    };
    if (!starts("http://") && !starts("https://")) return false;
    // Blanks and control characters are refused anywhere in the address. The cast keeps bytes from
    // 0x80 up from turning negative where char is signed, which would make them look like control
    // characters.
    return std::ranges::none_of(url, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; });
}

}  // namespace

NoticeFields::NoticeFields(std::string_view content, std::string_view lineBreak) {
    std::string text(content);
    // The mark is a slash and the letter n, not a newline. The search resumes behind the
    // replacement, so passing "/n" itself leaves the text unchanged, still counts the breaks and
    // still ends.
    for (std::size_t at = text.find("/n"); at != text.npos; at = text.find("/n", at + lineBreak.size())) {
        text.replace(at, 2, lineBreak);
        ++breaks;
    }
    fields = Split(text, "\\");
}

const std::string& NoticeFields::operator[](std::size_t number) const {
    static const std::string kNone;
    // Fields are numbered from 1. Number 0 or one past the end gives a shared empty string, so the
    // returned reference is valid even for short content.
    return number >= 1 && number <= fields.size() ? fields[number - 1] : kNone;
}

std::optional<Long> NoticeFields::number(std::size_t number) const {
    return parseLong((*this)[number]);
}

NoticeWords systemMessage(const NoticeFields& fields) {
    NoticeWords words;
    // A numeric first field is the key of a translated title, and field 2 then holds a text key
    // with its parameters: "12" and "34,Ann,Bo" give text 12 as title and text 34 filled with Ann
    // and Bo. A first field that isn't a number is a literal title.
    if (const auto key = fields.number(1)) {
        words.title = notify(*key);
        if (fields[2].empty()) {
            words.text = "";
            return words;
        }
        const auto parts = Split(fields[2], ",");
        const Long text = parseLong(parts[0]).value_or(0);
        if (*key == kRankRaised || *key == kRankLowered) {
            const std::string who = parts.size() > 1 ? parts[1] : "";
            // Here the second parameter is a rank number, replaced by its translated title. A
            // missing name becomes empty and a missing rank 0; a rank without a title is passed on
            // as an empty string, untranslated.
            const Long rank = parts.size() > 2 ? parseLong(parts[2]).value_or(0) : 0;
            const std::string_view title = official(rank);
            words.text = notify(text, {playerText(who), title.empty() ? std::string() : langString(title)});
        } else if (parts.size() - 1 <= kMostParameters) {
            // Names of players and alliances among them.
            TextParams params;
            for (auto part = parts.begin() + 1; part != parts.end(); ++part) params.push_back(playerText(*part));
            words.text = notify(text, params);
        }
        return words;
    }
    // The reader shows a literal title without the "(2/5)" position that it adds to the others.
    words.literalTitle = true;
    words.title = afterZero(fields[1]);
    // A text behind another code keeps what the title's form gave: field 2 whole, or nothing after a code.
    const bool titleCoded = fields[1].find(',') != std::string::npos;
    words.text = afterZero(fields[2]);
    // Title "Hi" with text "3,Bye" shows "3,Bye" whole; title "0,Hi" with the same text leaves the
    // text unset.
    if (!words.text && !titleCoded) words.text = fields[2];
    return words;
}

std::optional<NoticeWords> noticeLine(const ReportRow& row, const std::map<Long, std::string>& activities) {
    const auto type = NoticeType(row.type);
    const bool blanks = type == NoticeType::Plain || type == NoticeType::System;
    // Plain and system notices get their breaks turned into blanks; the other types keep the mark
    // as it came.
    const NoticeFields fields(row.content, blanks ? " " : "/n");
    NoticeWords words;
    switch (type) {
        case NoticeType::Plain:
        case NoticeType::Plain2:
        case NoticeType::Plain3: words = {fields[1], fields[2]}; break;
        case NoticeType::TopUp: {
            words.title = langString("充值");
            // Without a known offer the text stays unset here, whereas the page still writes its
            // sentence with an empty name.
            const ChargeRow* offer = fields.number(2) ? dd.cfgCharge.find(*fields.number(2)) : nullptr;
            if (offer) {
                const Long gold = fields.number(3).value_or(0) + fields.number(4).value_or(0);
                words.text = langString("{0} 充值成功获得金币{1}", langString(offer->name), getFormatMoney(gold));
            }
            break;
        }
        case NoticeType::Headquarters:
            words = {langString("司令部"), langString("恭喜！你的司令部升级到LV{0}", fields[1])};
            break;
        case NoticeType::Activity: {
            const Long kind = fields.number(1).value_or(0);
            const std::string name = activityName(kind, fields.number(2).value_or(0), activities);
            words.title = langString(kind == kCrossServer ? "{0}(跨服)奖励发放" : "{0}奖励发放", name);
            words.text = langString("你在{0}中表现出色，获得以下奖励，请再接再厉", name);
            break;
        }
        case NoticeType::System: words = systemMessage(fields); break;
        case NoticeType::OwnTransport: words = {langString("运送通知"), langString("你运送的资源已经到达！")}; break;
        case NoticeType::FriendTransport:
            words = {langString("运送通知"), langString("来自好友{0}的资源已到达！", fields[1])};
            break;
        case NoticeType::LoginAward: words = {langString("登陆奖励"), langString("请领取登陆奖励")}; break;
        // A type not handled above gives no line at all, while noticePage returns a page without
        // words or gifts for it.
        default: return std::nullopt;
    }
    return words;
}

}  // namespace qelt

namespace qelt {

NoticePage noticePage(const ReportRow& row, const std::map<Long, std::string>& activities,
                      const std::map<Long, std::vector<std::string>>& tips) {
    // The page breaks its lines for real. The reader puts the award's gifts behind page.gifts and
    // uses their number to find the award's first slot, so a change to the gifts built here moves
    // that slot too.
    const NoticeFields f(row.content, "\n");
    NoticePage page;
    NoticeWords& words = page.words;
    switch (NoticeType(row.type)) {
        case NoticeType::Plain:
        case NoticeType::Plain2:
        case NoticeType::Plain3:
            words = {f[1], f[2]};
            page.goTo = f.number(3).value_or(0) != 0;
            break;
        case NoticeType::TopUp: {
            const ChargeRow* offer = f.number(2) ? dd.cfgCharge.find(*f.number(2)) : nullptr;
            // Two fields are added up: 100 in field 3 and 20 in field 4 show 120 gold.
            const Long gold = f.number(3).value_or(0) + f.number(4).value_or(0);
            words.title = langString("充值成功");
            words.text = langString("您购买的'{0}'充值已到账，你获得{1}金币和以下道具",
                                    offer ? langString(offer->name) : "", gold);
            page.gifts = giftPack(f[5]);
            for (Gift& gift : page.gifts) {
                if (gift.kind == GiftKind(18)) gift.count = 1;  // an effect
            }
            break;
        }
        case NoticeType::Headquarters: {
            words.title = langString("恭喜！你的司令部升级到LV{0}", f[1]);
            std::string text;
            // Each tip is followed by an empty line. A level without tips gives an empty text
            // under the same title.
            if (const auto level = tips.find(f.number(1).value_or(0)); level != tips.end()) {
                for (const std::string& tip : level->second) text += tip + "\n\n";
            }
            words.text = text;
            page.bigText = true;
            break;
        }
        case NoticeType::Activity: {
            const Long kind = f.number(1).value_or(0);
            // Another kind leaves title and text unset, unlike the short form, which words any
            // kind.
            if (kind != 1 && kind != 21 && kind != 22 && kind != 23) break;
            const std::string name = activityName(kind, f.number(2).value_or(0), activities);
            words.title = langString(kind == kCrossServer ? "{0}(跨服)奖励发放" : "{0}奖励发放", name);
            // Kinds 1 and 21 get the general praise. Kinds 22 and 23 name a place taken from field
            // 4: "3" there reads as third.
            words.text = kind <= 21 ? langString("你在{0}中表现出色，获得以下奖励，请再接再厉", name)
                                    : langString("恭喜你在活动[{0}]取得了第{1}名的名次", name, f[4]);
            break;
        }
        case NoticeType::System:
            words = systemMessage(f);
            page.goTo = f.number(3).value_or(0) != 0;
            break;
        case NoticeType::OwnTransport:
            words = {langString("运送通知"), langString("你运送的资源已经到达！")};
            page.gifts = transported(f);
            break;
        case NoticeType::FriendTransport:
            words = {langString("运送通知"), langString("来自好友{0}的资源已到达！", f[1])};
            page.gifts = transported(f);
            break;
        case NoticeType::LoginAward:
            words = {langString("登陆奖励"), loginAward(f.number(1).value_or(0), f[3])};
            page.bigText = true;
            break;
    }
    return page;
}

std::optional<NoticeLink> noticeLink(const ReportRow& row) {
    const auto type = NoticeType(row.type);
    const bool linked = type == NoticeType::Plain || type == NoticeType::Plain2 || type == NoticeType::Plain3 ||
                        type == NoticeType::System;
    if (!linked) return std::nullopt;
    // Replacing the mark by itself keeps the content as it came. An address with a path such as
    // "/news" contains the mark and would be broken by any other replacement.
    const NoticeFields f(row.content, "/n");
    const Long code = f.number(3).value_or(0);
    // Code 999 leads to the store and needs no address. Code 998 opens field 4, but only if it
    // passes as a web address; with anything else there is no link, and the reader's GoTo does
    // nothing.
    if (code == 999) return NoticeLink{.store = true};
    if (code == 998 && isWebAddress(f[4])) return NoticeLink{.url = f[4]};
    return std::nullopt;
}

}  // namespace qelt

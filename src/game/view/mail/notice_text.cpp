#include "game/view/mail/notice_text.h"

#include "state/config/item_rows.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/lang.h"
#include "state/split.h"

namespace qelt {
namespace {

constexpr Long kRankRaised = 67, kRankLowered = 69;
constexpr std::size_t kMostParameters = 5;
constexpr Long kLevelActivity = 1, kCrossServer = 23;

std::string notify(Long key, const TextParams& params = {}) {
    const std::string_view source = notifyText(key);
    return source.empty() ? "" : langString(source, params);
}

// "0,text" gives the text; any other code leaves it unset.
std::optional<std::string> afterZero(const std::string& field) {
    const auto parts = SplitEx(field, ",", 1);
    if (parts.size() < 2) return field;
    if (parseLong(parts[0]) == 0) return parts[1];
    return std::nullopt;
}

std::string activityName(Long kind, Long id, const std::map<Long, std::string>& activities) {
    if (kind == kLevelActivity) {
        const auto found = activities.find(id);
        return found == activities.end() ? "" : found->second;
    }
    const ActivityTypeRow* row = dd.Cfg_Activity_type.find(id);
    return row ? langString(row->name) : "";
}

}  // namespace

NoticeFields::NoticeFields(std::string_view content, std::string_view lineBreak) {
    std::string text(content);
    for (std::size_t at = text.find("/n"); at != text.npos; at = text.find("/n", at + lineBreak.size())) {
        text.replace(at, 2, lineBreak);
        ++breaks;
    }
    fields = Split(text, "\\");
}

const std::string& NoticeFields::operator[](std::size_t number) const {
    static const std::string kNone;
    return number >= 1 && number <= fields.size() ? fields[number - 1] : kNone;
}

std::optional<Long> NoticeFields::number(std::size_t number) const {
    return parseLong((*this)[number]);
}

NoticeWords systemMessage(const NoticeFields& fields) {
    NoticeWords words;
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
            const Long rank = parts.size() > 2 ? parseLong(parts[2]).value_or(0) : 0;
            const std::string_view title = official(rank);
            words.text = notify(text, {who, title.empty() ? std::string() : langString(title)});
        } else if (parts.size() - 1 <= kMostParameters) {
            words.text = notify(text, TextParams(parts.begin() + 1, parts.end()));
        }
        return words;
    }
    words.literalTitle = true;
    words.title = afterZero(fields[1]);
    // A text behind another code keeps what the title's form gave: field 2 whole, or nothing after a code.
    const bool titleCoded = fields[1].find(',') != std::string::npos;
    words.text = afterZero(fields[2]);
    if (!words.text && !titleCoded) words.text = fields[2];
    return words;
}

std::optional<NoticeWords> noticeLine(const ReportRow& row, const std::map<Long, std::string>& activities) {
    const auto type = NoticeType(row.type);
    const bool blanks = type == NoticeType::Plain || type == NoticeType::System;
    const NoticeFields fields(row.content, blanks ? " " : "/n");
    NoticeWords words;
    switch (type) {
        case NoticeType::Plain:
        case NoticeType::Plain2:
        case NoticeType::Plain3: words = {fields[1], fields[2]}; break;
        case NoticeType::TopUp: {
            words.title = langString("充值");
            const ChargeRow* offer = fields.number(2) ? dd.cfgCharge.find(*fields.number(2)) : nullptr;
            if (offer) {
                const Long gold = fields.number(3).value_or(0) + fields.number(4).value_or(0);
                words.text = langString(offer->name) + " " + langString("充值成功") + langString("获得金币") +
                             std::to_string(gold);
            }
            break;
        }
        case NoticeType::Headquarters: words = {langString("司令部"), langString("恭喜！你的司令部升级到LV{0}", fields[1])}; break;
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
        default: return std::nullopt;
    }
    return words;
}

}  // namespace qelt

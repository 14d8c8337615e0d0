/*
 * Answers lookups in constant tables by number. Languages are counted from 0 and go through
 * languageOf, the rules, ranks and servers are counted from 1 and go through countedFromOne, and
 * the notices are searched by key. The two helpers check the range before they index, so a bad
 * number gives an empty value. The returned views point to string literals and stay valid for the
 * whole run.
 */
#include "state/fixed_lists.h"

#include <algorithm>
#include <span>

namespace qelt {
namespace {

// A value-initialized Language, which stands for an unknown id, has empty texts and is not
// offered.
struct Language {
    std::string_view name;
    std::string_view code;
    bool offered;
};
// The position is the language's id, so kEnglish (0), kSimplifiedChinese (1) and
// kTraditionalChinese (15) must keep pointing at their entries. Append new languages at the end
// and raise kLanguageCount with them; an insertion in the middle would shift the ids after it.
constexpr Language kLanguages[kLanguageCount] = {
    {"English", "en", true}, {"简体中文", "zh-CHS", true}, {"Français", "fr", true},    {"Italiano", "it", true},
    {"Deutsch", "de", true}, {"Español", "es", true},      {"Nederlands", "nl", false}, {"Русский", "ru", true},
    {"한국어", "ko", true},  {"日本語", "ja", false},      {"Magyar", "hu", false},     {"Português", "pt", true},
    {"عربي", "ar", false},   {"Norsk", "no", false},       {"Polski", "pl", false},     {"繁体中文", "zh-CHT", true},
    {"Türkçe", "tr", true},
};

constexpr std::string_view kRules[kAllianceRuleCount] = {"民主制度", "斯巴达式", "罗宾汉式", "独裁制度", "和平发展"};
// From the lowest rank to the highest: rank 1 is the newcomer at place 0, and rank 6 the leader at
// place 5.
constexpr std::string_view kRanks[] = {"新手成员", "正式成员", "精英成员", "队长", "副会长", "会长"};

// clang-format off
constexpr std::string_view kServerNames[] = {
    "New York", "Los Angeles", "Chicago", "Houston", "Philadelphia",
    "Detroit", "San francisco", "Boston", "Pittsburgh", "Atlanta",
    "London", "Paris", "Moscow", "Berlin", "Roma",
    "Madrid", "Lisbon", "Vienna", "Kiev", "Helsinki",
    "Frankfurt", "Milan", "Brussels", "Amsterdam", "Athens",
    "Tokyo", "Hong Kong", "Singapore", "Seoul", "Sydney",
    "Beijing", "Shanghai", "Taipei", "Dubai", "Istanbul",
    "Kuala Lumpur", "Manila", "Busan", "Osaka", "New Delhi",
    "Las Vegas", "New Delhi", "Orlando", "Jerusalem", "Venice",
    "Cairo", "Greenwich", "Bangkok", "Munich", "Mendoza",
    "Yakutsk", "Cannes", "Oslo", "Rio de Janeiro", "Berne",
    "Leipzig", "Kalida", "Sao Paulo", "Toronto", "Mumbai",
    "Saint Petersburg", "Edinburgh", "Bonn", "Dresden", "Hamburg",
    "Ha Noi", "Hiroshima", "Nara", "Kobe", "Harbin",
    "Seattle", "San Jose", "New Orleans", "Saint Louis", "Canberra",
    "Port Vila", "Little Rock", "Barcelona", "Johannesburg", "Vancouver",
    "Florida", "Georgia", "Hawaii State", "Idaho", "Illinois",
    "Iowa", "Kansas", "Kentucky", "Ottawa", "Montreal",
    "St. John's", "Halifax", "Brisbane", "Melbourne", "Adelaide",
    "Darwin", "Perth", "Vladivostok", "Kamchatka", "Anadyr",
};
// clang-format on

constexpr std::pair<Long, std::string_view> kNotify[] = {
    {51, "联盟解散"},
    {52, "您所在的联盟已经解散。"},
    {53, "被移出联盟"},
    {54, "您已被移出联盟。"},
    {55, "您已成为会长"},
    {56, "您已被任命为联盟的会长。"},
    {57, "会长变更"},
    {58, "您的联盟现在已经由{0}接管。"},
    {59, "{0}创建了联盟[{1}]{2}。"},
    {60, "{0}加入了联盟。"},
    {62, "{0}离开了联盟。"},
    {63, "{0}将{1}踢出了联盟。"},
    {64, "{0}将{1}提为{2}级。"},
    {65, "{0}将{1}降为{2}级。"},
    {66, "{0}将盟主之位禅让于{1}。"},
    {67, "联盟阶级提升"},
    {68, "{0}将您提升为{1}。"},
    {69, "联盟阶级降低"},
    {70, "{0}将您降为{1}。"},
    {71, "邮箱绑定成功"},
    {72, "您已成功绑定邮箱，请收下奖励：\\n{0}"},
    {73, "社交账号绑定成功"},
    {74, "您已成功绑定社交账号，请收下奖励：\\n{0}"},
    {75, "分享奖励"},
    {76, "感谢您的分享，请收下奖励：\\n{0}"},
    {77, "邀请奖励"},
    {78, "感谢您邀请好友，请收下奖励：\\n{0}"},
    {79, "首次加入联盟"},
    {80, "您首次加入了联盟，请收下奖励：\\n{0}"},
    {81, "初级成长基金"},
    {82, "中级成长基金"},
    {83, "高级成长基金"},
    {84, "恭喜您获得成长基金奖励{0}金币"},
    {85, "邀请礼包"},
    {86, "欢迎来到Qelt！请收下好友为您准备的礼包：\\n{0}"},
    {87, "好友邀请返利"},
    {88, "您邀请的好友在Qelt中充值，您获得了{0}金币。"},
    {89, "联盟充值礼物"},
    {90, "一位盟友充值了，您获得了礼物：\\n{0}"},
    {91, "连续充值奖励"},
    {92, "您已连续充值{0}天，获得了奖励。"},
    {93, "累计充值奖励"},
    {94, "您已累计充值{0}，获得了奖励。"},
    {95, "联盟圣诞树升级"},
    {96, "联盟圣诞树升到了{0}级，联盟资金增加{1}。"},
    {97, "城市沦陷"},
    {98, "在[{0}]{1}的猛攻之下，您的城防值下降到0，城市沦陷了。"},
    {99, "在{0}的猛攻之下，您的城防值下降到0，城市沦陷了。"},
    {100, "您的城防值下降到0，城市沦陷了。"},
    {101, "圣诞奇遇"},
    {102, "{0}在圣诞奇遇中救了您{1}次。"},
    {103, "情人节雕像升级"},
    {104, "联盟的情人节雕像升到了{0}级，联盟资金增加{1}。"},
    {105, "复活节雕像升级"},
    {106, "联盟的复活节雕像升到了{0}级，联盟资金增加{1}。"},
    {107, "联盟活动奖励"},
    {108, "您在联盟活动中获得了奖励：\\n{0}"},
    {109, "消费返利结束"},
    {110, "消费返利活动已经结束，请收下返利：\\n{0}"},
    {111, "英雄被俘"},
    {112, "您的英雄被[{0}]{1}俘虏了。"},
    {113, "英雄入狱"},
    {114, "您的英雄被[{0}]{1}关进了监狱。"},
    {115, "英雄受辱"},
    {116, "您的英雄遭到了[{0}]{1}的鞭打。"},
    {117, "您的英雄遭到了[{0}]{1}的电击。"},
    {118, "英雄获释"},
    {119, "[{0}]{1}释放了您的英雄。"},
    {120, "英雄刑满"},
    {121, "您的英雄在[{0}]{1}的监狱中刑满获释。"},
    {122, "英雄获救"},
    {123, "您的英雄从[{0}]{1}的监狱中被救出。"},
    {124, "英雄被处决"},
    {125, "您的英雄被[{0}]{1}处决了。"},
    {126, "被[{0}]{1}处决的英雄已经复活。"},
    {127, "您的英雄被{0}俘虏了。"},
    {128, "您的英雄被{0}关进了监狱。"},
    {129, "您的英雄遭到了{0}的鞭打。"},
    {130, "您的英雄遭到了{0}的电击。"},
    {131, "{0}释放了您的英雄。"},
    {132, "您的英雄在{0}的监狱中刑满获释。"},
    {133, "您的英雄从{0}的监狱中被救出。"},
    {134, "您的英雄被{0}处决了。"},
    {135, "被{0}处决的英雄已经复活。"},
    {136, "您的英雄被救出了。"},
    {137, "城市气泡被设置"},
    {138, "[{0}]{1}在您的城市上设置了气泡。"},
    {139, "{0}在您的城市上设置了气泡。"},
    {140, "城市气泡被清除"},
    {141, "[{0}]{1}清除了您城市上的气泡。"},
    {142, "{0}清除了您城市上的气泡。"},
};

// Both ends are checked because the id is signed: -1 and 17 each give the empty entry.
Language languageOf(Long id) {
    return id >= 0 && id < kLanguageCount ? kLanguages[id] : Language{};
}

// The span carries the array's length, so a longer list needs no change here. In kRanks, 6 gives
// the last entry, while 0 and 7 give an empty view.
std::string_view countedFromOne(std::span<const std::string_view> list, Long number) {
    return number >= 1 && number <= Long(list.size()) ? list[number - 1] : std::string_view();
}

}  // namespace

// The cast to int loses nothing, since an offered id has already passed the range check. 16 gives
// 16; 9 is in the list but not offered, so it gives -1.
int languageUse(Long language) {
    return languageOf(language).offered ? int(language) : -1;
}

// The maximum works as a fallback only because English is 0: the -1 of a refused language rises to
// 0, and every offered id stays as it is. With a higher kEnglish, the ids below it would be
// replaced too.
int offeredLanguage(Long language) {
    return std::max(languageUse(language), kEnglish);
}

// Also names languages that are not offered: 9 gives 日本語.
std::string_view languageArr(Long language) {
    return languageOf(language).name;
}

std::string_view languageCode(Long language) {
    return languageOf(language).code;
}

// Zones 1 to 13 run from "GMT + 00" to "GMT + 12", and 14 to 24 from "GMT - 01" to "GMT - 11".
// Zone 14, for example, is 14 - 13 = 1 hour behind.
std::string timeArr(Long zone) {
    constexpr Long kLastEastern = 13;
    if (zone < 1 || zone > kTimeZoneCount) return {};
    return zone <= kLastEastern ? fmt::format("GMT + {:02}", zone - 1)
                                : fmt::format("GMT - {:02}", zone - kLastEastern);
}

std::string_view ruleArr(Long rule) {
    return countedFromOne(kRules, rule);
}

std::string_view official(Long rank) {
    return countedFromOne(kRanks, rank);
}

// Searched rather than indexed, because the keys start at 51 and skip 61, which therefore gives an
// empty view. Placeholders such as {0} are still in the text, and its line breaks are a backslash
// and an n, two characters that are not yet a real break.
std::string_view notifyText(Long key) {
    for (const auto& [number, text] : kNotify) {
        if (number == key) return text;
    }
    return {};
}

// The place in the list is the server's number less one: 1 is New York and 100 is Anadyr.
std::string_view KauServerName(Long serverId) {
    return countedFromOne(kServerNames, serverId);
}

}  // namespace qelt

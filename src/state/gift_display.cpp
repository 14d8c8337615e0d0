/*
 * Works out the picture, name and tip for a reward from its kind and id. Both entry points first
 * try the table of plain amounts and only then switch on the kind, which decides the config table
 * that the id is looked up in. Effects and special items borrow the picture of an item whose id is
 * worked out from their own; a special item borrows that item's texts too, while an effect's come
 * from its own row. Nothing is kept between calls: rows come from `dd` and words from the language
 * lookup.
 */
#include "state/gift_display.h"

#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/log.h"

namespace qelt {
namespace {

constexpr const char* kFallbackIcon = "images/icon/res/ic01_bk.png";
constexpr const char* kGoldIcon = "images/icon/charge/gold.png";

// The kinds that are just an amount of something.
struct Currency {
    GiftKind kind;
    const char* icon;
    const char* name;
};
// A kind listed here is answered before either switch below is reached and has no case there, so
// taking a row out would send that kind to the "unknown kind" branch. The names are source texts,
// which `getGiftsTips` still has to look up.
constexpr Currency kCurrencies[] = {
    {GiftKind::Stone, "images/icon/charge/ic01_big.png", "石油"},
    {GiftKind::Wood, "images/icon/charge/ic02_big.png", "木材"},
    {GiftKind::Iron, "images/icon/charge/ic03_big.png", "钢铁"},
    {GiftKind::Food, "images/icon/charge/ic04_big.png", "粮食"},
    {GiftKind::Silver, "images/icon/charge/ic05_big.png", "银币"},
    {GiftKind::Gold, kGoldIcon, "金币"},
    {GiftKind::UnionContribution, "images/icon/charge/unionpoint.png", "联盟贡献"},
    {GiftKind::VipPoints, "images/icon/charge/vippoint.png", "VIP点数"},
    {GiftKind::UnionFund, "public/ic14.png", "联盟基金"},
};

const Currency* findCurrency(GiftKind kind) {
    for (const Currency& currency : kCurrencies) {
        if (currency.kind == kind) return &currency;
    }
    return nullptr;
}

// Whole division drops the amount: id 1170050 gives effect 117.
int effectOf(int giftId) {
    return giftId / 10000;
}

// Effects and special items are shown as items that nobody ever holds.
std::optional<int> itemOfEffect(int effect) {
    switch (effect) {
        case 117: return 20900;
        case 410: return 20901;
        case 413: return 20902;
        case 405: return 20903;
        case 409: return 20904;
        default: return std::nullopt;
    }
}

// Ids 1 to 4 become items 99991 to 99994. Any other id has no item, which ends in the fallback
// picture and empty tips.
std::optional<int> itemOfSpecial(int id) {
    return id >= 1 && id <= 4 ? std::optional(99990 + id) : std::nullopt;
}

std::string iconOfItem(std::optional<int> item) {
    return item ? getToolsIcon(*item) : kFallbackIcon;
}

// Id 0 means that the row has no such text. It is caught here because the lookup by id answers a
// missing text with the number or a placeholder, not with an empty string.
std::string textOf(TextId id, const TextParams& params = {}) {
    return id == 0 ? std::string() : langString(id, params);
}

// The member pointers pick the columns, so tables that name them differently can share this:
// crystals pass `disc` as the tip and effects pass `hero`. A null row gives empty tips.
template <class Row>
GiftTips tipsOf(const Row* row, TextId Row::*name, TextId Row::*tip) {
    return row ? GiftTips{textOf(row->*name), textOf(row->*tip)} : GiftTips{};
}

GiftTips itemTips(std::optional<int> id) {
    const PropRow* item = id ? dd.cfgProp.find(*id) : nullptr;
    if (!item) return {};
    // `tips1_lan` is the first parameter, so it lands where the tip's text has "{0}".
    return {propName(*item), textOf(item->tips, {item->tips1_lan})};
}

GiftTips equipmentTips(int id) {
    constexpr int kBlue = 3, kPurple = 4;
    const ArmRow* piece = dd.cfgArms.find(id);
    if (!piece) return {};
    GiftTips tips{textOf(piece->name)};
    // Only these two colours bring a tip; a piece of another colour shows its name alone.
    if (piece->color == kBlue) tips.tip = langString("欢度中秋，赢取蓝品质装备一件");
    if (piece->color == kPurple) tips.tip = langString("欢度中秋，赢取紫品质装备一件");
    return tips;
}

}  // namespace

std::string propName(const PropRow& item) {
    return textOf(item.name, {item.name1_lan});
}

std::string getGiftsIcon(GiftKind kind, int id) {
    if (const Currency* currency = findCurrency(kind)) return currency->icon;
    switch (kind) {
        case GiftKind::Item: return getToolsIcon(id);
        case GiftKind::Soldier: return getArmyIcon(id);
        case GiftKind::HeroExp: return kFallbackIcon;
        case GiftKind::UnionGift: return getUnionGiftIcon(id);
        case GiftKind::UnionShop: return kGoldIcon;
        case GiftKind::Crystal: return getHuizhangIcon(id);
        case GiftKind::Equipment: return getArmIcon(id);
        case GiftKind::ZombieSpecimen: return getBossImg();
        case GiftKind::Effect: return iconOfItem(itemOfEffect(effectOf(id)));
        case GiftKind::SpecialItem: return iconOfItem(itemOfSpecial(id));
        // A number outside the enum can get here, since kinds are cast from parsed text without a
        // check against the list.
        default: cclog("getGiftsIcon: unknown kind {}", int(kind)); return kFallbackIcon;
    }
}

GiftTips getGiftsTips(GiftKind kind, int id, std::int64_t count) {
    if (const Currency* currency = findCurrency(kind)) {
        // Under the name: the Chinese reads "数量+300", the English says that the player gains it.
        return {langString(currency->name), langString("数量+{0}", count)};
    }
    switch (kind) {
        case GiftKind::Item: return itemTips(id);
        case GiftKind::Soldier: return tipsOf(dd.cfgSoldier.find(id), &SoldierRow::soldierName, &SoldierRow::tips);
        case GiftKind::UnionGift: return tipsOf(dd.cfgUnionGift.find(id), &UnionGiftRow::name, &UnionGiftRow::tips);
        case GiftKind::Crystal: return tipsOf(dd.cfgCrystal.find(id), &CrystalRow::name, &CrystalRow::disc);
        case GiftKind::Equipment: return equipmentTips(id);
        case GiftKind::ZombieSpecimen: return {langString("僵尸标本"), langString("在监狱中使用后获得一个激励效果")};
        case GiftKind::Effect: return tipsOf(dd.cfgEffect.find(effectOf(id)), &EffectRow::name, &EffectRow::hero);
        case GiftKind::SpecialItem: return itemTips(itemOfSpecial(id));
        // Listed so that these two, which have no texts, don't reach the log line for unknown
        // kinds.
        case GiftKind::HeroExp:
        case GiftKind::UnionShop: return {};
        default: cclog("getGiftsTips: unknown kind {}", int(kind)); return {};
    }
}

}  // namespace qelt

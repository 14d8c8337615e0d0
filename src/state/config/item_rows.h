// The config rows of items, effects, city skins and store offers.
#pragma once

#include "state/config/fields.h"

namespace qelt {

inline constexpr int kGemItemType = 8;

// An item.
struct PropRow {
    int id = 0;
    TextId name = 0;
    std::string name1_lan;  // fills {0} of the name, already formatted as the tip's number is
    TextId tips = 0;
    std::string tips1_lan;  // fills {0} of the tip, already formatted
    TextId tips2 = 0;
    int image = 0, bag = 0, type = 0, showtype = 0;
    std::int64_t showcount = 0;
    int inbag = 0, color = 0, drop = 0, showorder = 0, showlevel = 0;
    int vanish = 0;              // the player level at which it expires
    std::int64_t value = 0;      // price in gold, the mall's once it lists the item
    int shop = 0;                // 1 when the mall sells it
    std::int64_t listPrice = 0;  // `value` as the database has it
    std::int64_t seconds = 0;    // the time it takes off a queue, or that its boost lasts
    std::int64_t amount = 0;     // what it grants: a resource pack's resource, a boost's strength
};

struct SynthesisRow {
    int id = 0, target_id = 0, target_num = 0;
    int Material1 = 0, Material2 = 0, Material3 = 0, Material4 = 0;
    int Material1_num = 0, Material2_num = 0, Material3_num = 0, Material4_num = 0;
};

// A kind of bonus.
struct EffectRow {
    int id = 0;
    TextId name = 0;
    TextId tips1 = 0;
    TextId tips2 = 0;
    TextId hero = 0;
    int value = 0;  // an amount divided by this fills {0} of `tips1`
    int icon = 0, open = 0, showorder = 0;
};

// A line of the city's boost list.
struct BuffShowRow {
    int id = 0;
    TextId name = 0;
    TextId disc = 0;
    int effect = 0;  // the id of its row in `myplus`
    int pic = 0, showtype = 0;
};

// A city skin.
struct AppearanceRow {
    int id = 0, itemid = 0;
    TextId name = 0;
    TextId tips = 0;
};

// A store offer. Prices are in hundredths of the currency.
struct ChargeRow {
    int id = 0;
    TextId name = 0;
    int type = 0, type2 = 0, day = 0;
    std::int64_t time = 0, keeptime = 0;
    std::int64_t gold = 0;     // the price
    std::int64_t yuanjia = 0;  // the former price, shown struck out
    int value = 0;             // the bonus in percent
    std::int64_t getgold = 0, moregold = 0, alliancegold = 0;
    int shopbox = 0, leaguebox = 0, pic = 0;
    std::string product;  // its id in the phone's store
    std::string crossgift;
    std::string otherthing;        // a gift list
    std::string fuhao;             // the currency sign shown
    std::int64_t goldforshow = 0;  // the price shown
};

}  // namespace qelt

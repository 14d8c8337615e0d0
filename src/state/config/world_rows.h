// The config rows of the world map, alliances and events.
#pragma once

#include "state/config/fields.h"

namespace qelt {

// A resource field of the world map.
struct WorldResRow {
    int id = 0;
    TextId name = 0;
    int level = 0, type = 0, image = 0;
    std::int64_t carry = 0, count = 0;
};

struct NpcRow {
    int troopsid = 0;
    TextId name = 0;
    TextId tips = 0;
    int image = 0, mapimage = 0, level = 0;
    int attackmode = 0, npcmode = 0, propstype = 0, propquantity = 0;
};

struct StrongholdRow {
    int id = 0, showorder = 0;
    TextId name = 0;
    TextId disc = 0;
    int pic = 0;
};

struct UnionTecRow {
    int techid = 0;
    TextId techname = 0;
    std::string techmemo;
    int picid = 0, maxlevel = 0;
};

struct UnionGiftRow {
    int id = 0;
    TextId name = 0;
    TextId tips = 0;
    int pic = 0, giftexp = 0, drop = 0;
};

struct ActivityTypeRow {
    int id = 0;
    TextId name = 0;
    TextId disc1 = 0;
    TextId info = 0;
    TextId help1 = 0, help2 = 0, help3 = 0, help4 = 0, help5 = 0;  // an id below 10: no such line
    std::int64_t help1_num = 0, help2_num = 0, help3_num = 0, help4_num = 0, help5_num = 0;
    int rankCount = 0, image = 0;
};

}  // namespace qelt

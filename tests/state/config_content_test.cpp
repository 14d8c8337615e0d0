// The game's own tables: that they hang together, and that they make a game one can play.
#include <gmock/gmock.h>

#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/config/columns.h"
#include "state/config/ids.h"
#include "state/config/item_rows.h"
#include "state/config/world_rows.h"
#include "state/fixed_lists.h"
#include "state/gift_list.h"
#include "state/rules/guide_steps.h"
#include "state/split.h"
#include "state/text_table.h"
#include "tests/support/game_config.h"

namespace qelt {
namespace {

struct ConfigContentTest : testing::Test {
    Database database = test::gameDatabase();
    const Config& config = test::gameConfig();

    std::vector<std::string> cells(const std::string& query) const {
        const NetTable rows = database.sql_fetch_rows(query);
        std::vector<std::string> found;
        for (int row = 1; row <= rows.rowCount(); ++row) found.push_back(rows.getString(row, rows.column(1).name));
        return found;
    }

    void expectNone(const std::string& query) const { EXPECT_THAT(cells(query), testing::IsEmpty()) << query; }

    template <class Row, template <class> class Table>
    void expectColumns(const Table<Row>& table) const {
        EXPECT_FALSE(table.empty()) << table.source();
        const auto present = cells(fmt::format("select name from pragma_table_info('{}')", table.source()));
        Row row;
        for (const RowColumn& column : columnsOf(row)) {
            EXPECT_THAT(present, testing::Contains(column.name)) << table.source();
        }
    }
};

// The loader reads a column that is not there as 0, so a misspelt one would go unnoticed.
TEST_F(ConfigContentTest, EveryFieldHasItsColumn) {
    const auto expectAll = [this](const auto&... tables) { (expectColumns(tables), ...); };
    const Config& c = config;
    expectAll(c.cfgBuilding, c.cfgBuildingUp, c.cfgPos, c.cfgTec, c.cfgTecShow, c.cfgTecLv, c.Cfg_Alchemist_Skill,
              c.Cfg_Alchemist_Lv, c.cfgProp, c.cfgPropsynthersis, c.cfgEffect, c.cfgBuffShow, c.cfgAppearance,
              c.cfgCharge, c.cfgSoldier, c.cfgHero, c.cfgHeroUp, c.cfgHeroSkill, c.cfgArms, c.cfgEquip, c.cfgGems,
              c.cfgCrystal, c.cfgCrystalLevelUp, c.cfgOffice, c.cfgWorldRes, c.cfgNpc, c.cfgStrongHold, c.cfgUnionTec,
              c.cfgUnionGift, c.Cfg_Activity_type);
}

TEST_F(ConfigContentTest, IdsReferToRows) {
    const char* effects = "id from cfg_effect";
    const char* items = "id from cfg_props";
    const char* levels = "id from cfg_build_upgrade";
    const char* research = "id from cfg_tec_levelup";
    const struct {
        const char *table, *values, *target;  // 0 refers to nothing
    } references[] = {
        {"cfg_build", "bid*100+1 bid*100+maxlevel", levels},
        {"cfg_build_upgrade", "bid1*100+level1 bid2*100+level2", levels},
        {"cfg_build_upgrade", "param1 param2 param3", effects},
        {"cfg_build_upgrade", "tid", items},
        {"cfg_build_upgrade", "tec*100+teclevel", research},
        {"cfg_build_pos", "bid", "bid from cfg_build"},
        {"cfg_tec", "tec_id*100+lv_limit", research},
        {"cfg_tec_show", "id preid1 preid2 preid3", "tec_id from cfg_tec"},
        {"cfg_tec_levelup", "pre_tec_1 pre_tec_2 pre_tec_3", research},
        {"cfg_tec_levelup", "pre_build_id*100+pre_build_lv", levels},
        {"cfg_tec_levelup", "eff_1 eff_2 eff_3", effects},
        {"cfg_soldier", "conditions", research},
        {"cfg_props", "effect", effects},
        {"cfg_props", "\"drop\"", "id from cfg_propsynthesis"},
        {"cfg_propsynthesis", "target_id Material1 Material2 Material3 Material4", items},
        {"cfg_buff_show", "effect", effects},
        {"cfg_buff_show", "showtype", "showtype from cfg_props"},
        {"cfg_appearance", "itemid", items},
        {"cfg_charge", "leaguebox", "id from cfg_league_gift"},
        {"cfg_hero", "star", "star from cfg_hero_levelup"},
        {"cfg_buffcorpse", "buffid", effects},
        {"cfg_equipment", "param1 param2 param3 param4", effects},
        {"cfg_gem", "id", items},
        {"cfg_gem", "param1 param2", effects},
        {"cfg_props_make", "needtool tool", items},
        {"cfg_crystal", "param1 param2", effects},
        {"cfg_crystal", "color*100+maxlv", "color*100+level from cfg_crystal_lvup"},
        {"cfg_lianjinlv", "propid", items},
        {"cfg_lianjinlv", "buff1id buff2id buff3id buff4id", effects},
        {"cfg_vip", "tid", items},
        {"cfg_vip", "param1 param2 param3 param4 param5 param6 exparam1 exparam2 exparam3", effects},
        // 999 is the finished tutorial.
        {"client_guide", "nextid stopid", "id from client_guide union select 999"},
    };
    for (const auto& [table, values, target] : references) {
        for (const std::string& value : Split(values, " ")) {
            expectNone(
                fmt::format("select {0} from {1} where {0} != 0 and {0} not in (select {2})", value, table, target));
        }
    }
}

TEST_F(ConfigContentTest, RewardsParseAndNameItemsThatExist) {
    const auto lists = cells(
        "select rews from cfg_build_upgrade union select reward from cfg_props union select otherthing from "
        "cfg_charge");
    for (const std::string& list : lists) {
        const auto gifts = giftPack(list);
        EXPECT_EQ(gifts.size(), Split(list, "|").size()) << list;
        for (const Gift& gift : gifts) {
            EXPECT_GT(gift.count, 0) << list;
            EXPECT_TRUE(gift.kind != GiftKind::Item || config.cfgProp.contains(gift.id)) << list;
        }
    }
}

TEST_F(ConfigContentTest, HasWhatTheLogicCountsOn) {
    EXPECT_EQ(
        fmt::to_string(fmt::join(
            cells("select soldierid from cfg_soldier where type in (1, 2, 3, 21) and step <= 6 order by type, step"),
            " ")),
        "1 2 3 4 5 6 11 12 13 14 15 16 21 22 23 24 25 26 201 202 203 204");
    EXPECT_EQ(config.cfgSoldierIndex2.size(), 22u);
    EXPECT_EQ(config.cfgPos[101].bid, building::Headquarters);
    EXPECT_EQ(config.cfgPos[104].bid, building::Research);
    EXPECT_EQ(config.cfgPos[301].bid, building::Wall);
    for (const int plot : {112, 117, 118, 206}) EXPECT_TRUE(config.cfgPos.contains(plot)) << plot;

    for (const char* column : {"buildorder", "wood", "farm", "barracks", "Hospital", "residence"}) {
        expectNone(
            fmt::format("select 1 from cfg_build_pos where {0} > 0 group by 1 having max({0}) != count(*) or "
                        "count(distinct {0}) != count(*)",
                        column));
    }
    expectNone("select id from cfg_equipment where id != 10 * type + color");
    expectNone("select id from cfg_tec_levelup where id != 100 * tec_id + lv");
    expectNone("select id from cfg_resource where id != 100 * type + level or carry <= 0");
    // A soldier stays locked unless its research stands at exactly the level named.
    expectNone(
        "select soldierid from cfg_soldier join cfg_tec on tec_id = conditions / 100 where lv_limit != conditions % "
        "100");
    for (const int showtype : {1, 2, 3, 4, 5, 7, 8, 11, 12, 13, 14, 15, 16, 18, 19, 20, 24, 29, 31, 32, 33, 34, 35}) {
        EXPECT_FALSE(cells(fmt::format("select id from cfg_props where showtype = {}", showtype)).empty()) << showtype;
    }
}

// Hero experience and VIP points are picked from rows of slots that write no amount on them, and an item's picture
// carries no figure: the sizes of each differ by what their pictures show, not by the plate's colour alone.
TEST_F(ConfigContentTest, HeroExperienceAndVipPointItemsOfEachSizeLookTheirOwn) {
    for (const int showtype : {19, 24}) {
        EXPECT_EQ(cells(fmt::format("select count(distinct emoji) from cfg_props where showtype = {}", showtype)),
                  cells(fmt::format("select count(*) from cfg_props where showtype = {}", showtype)))
            << showtype;
    }
}

TEST_F(ConfigContentTest, EveryNoticeIsTranslated) {
    for (Long key = 51; key <= 142; ++key) {
        if (key == 61) continue;
        EXPECT_TRUE(database.fetchLong("select id from cfg_lan where source = ?", {notifyText(key)})) << key;
    }
}

// A text that the game hands to the phone by its key must not reach a Chinese player as the key itself.
TEST_F(ConfigContentTest, KeysHandedToThePhoneHaveTheirChinese) {
    for (const char* key : {"fb共享语句"}) {
        const NetTable rows = database.sql_fetch_rows(
            fmt::format("select l1 from cfg_lang join cfg_lan using (id) where source = '{}'", key));
        ASSERT_EQ(rows.rowCount(), 1) << key;
        EXPECT_NE(rows.getString(1, "l1"), key);
    }
}

// A level reads "Lv." and its number in either language, as the headers and tables write it; and no text strings
// two steps together with an arrow where the words can say it.
TEST_F(ConfigContentTest, TextsWriteALevelOneWayAndNoArrows) {
    const NetTable rows = database.sql_fetch_rows("select l0, l1 from cfg_lang");
    ASSERT_GT(rows.rowCount(), 0);
    for (int row = 1; row <= rows.rowCount(); ++row) {
        for (const char* column : {"l0", "l1"}) {
            const std::string text = rows.getString(row, column);
            EXPECT_EQ(text.find("LV"), std::string::npos) << text;
            EXPECT_EQ(text.find("->"), std::string::npos) << text;
            for (std::size_t at = text.find("Lv"); at != std::string::npos; at = text.find("Lv", at + 1)) {
                EXPECT_TRUE(at + 2 == text.size() || text[at + 2] == '.' || text[at + 2] == ' ') << text;
            }
        }
    }
}

// A rally's and a defence's troop caps read "上限" (cap) in Chinese; their keys' "上线" would say "online".
TEST_F(ConfigContentTest, TroopCapsReadAsCapsInChinese) {
    for (const char* key : {"增援部队上线", "进攻部队上线"}) {
        const NetTable rows = database.sql_fetch_rows(
            fmt::format("select l1 from cfg_lang join cfg_lan using (id) where source = '{}'", key));
        ASSERT_EQ(rows.rowCount(), 1) << key;
        EXPECT_NE(rows.getString(1, "l1").find("上限"), std::string::npos) << key;
    }
}

// The account services and the word for an account are written one way in either language, as the phone writes them.
TEST_F(ConfigContentTest, AccountsAreWrittenOneWay) {
    const NetTable rows = database.sql_fetch_rows("select l0, l1 from cfg_lang");
    ASSERT_GT(rows.rowCount(), 0);
    for (int row = 1; row <= rows.rowCount(); ++row) {
        for (const char* column : {"l0", "l1"}) {
            const std::string text = rows.getString(row, column);
            for (const char* stray : {"G+", "FaceBook", "GameCenter", "Google play", "帐号"})
                EXPECT_EQ(text.find(stray), std::string::npos) << text;
        }
    }
}

// In Chinese a bracket round Chinese words is a wide one, as the rest of the Chinese texts write it; a place's
// "(X:215,Y:208)" keeps its narrow ones.
TEST_F(ConfigContentTest, ChineseWordsStandInWideBrackets) {
    const auto chinese = [](unsigned char lead) { return lead >= 0xE4 && lead <= 0xE9; };  // most of the CJK block
    const NetTable rows = database.sql_fetch_rows("select l1 from cfg_lang");
    ASSERT_GT(rows.rowCount(), 0);
    for (int row = 1; row <= rows.rowCount(); ++row) {
        const std::string text = rows.getString(row, "l1");
        for (std::size_t at = 0; at < text.size(); ++at) {
            const bool opens = text[at] == '(' && at + 1 < text.size() && chinese(text[at + 1]);
            const bool closes = text[at] == ')' && at >= 3 && chinese(text[at - 3]);
            EXPECT_FALSE(opens || closes) << text;
        }
    }
}

// The Chinese texts name the headquarters' officer 工程师 in a sentence alone; wrapping keeps such a word whole only
// when the Chinese table knows it. The English one has no use for Chinese words.
TEST_F(ConfigContentTest, TheGamesOwnWordsAreWordsOfTheChineseTexts) {
    TextTable chinese;
    chinese.setLang(database, kSimplifiedChinese);
    for (const std::string_view word : {"工程师", "僵尸", "特别任务", "铁匠铺"})
        EXPECT_TRUE(chinese.words().contains(word)) << word;
    TextTable english;
    english.setLang(database, kEnglish);
    EXPECT_FALSE(english.words().contains("工程师"));
    EXPECT_FALSE(english.words().contains("铁匠铺"));
}

TEST_F(ConfigContentTest, PlotsLieOnTheMapWithoutOverlapping) {
    // The ground of a plot is a diamond twice as wide as it is high.
    const auto halfWidth = [](const PlotRow& plot) { return plot.mod == 1 ? 324.f : plot.mod == 2 ? 127.f : 225.f; };
    const auto middle = [&](const PlotRow& plot) {
        return std::pair(plot.x + halfWidth(plot), plot.y - halfWidth(plot) / 2);
    };
    for (const PlotRow& a : config.cfgPos) {
        if (a.bid == building::Wall) continue;
        EXPECT_TRUE(a.x >= 0 && a.x + 2 * halfWidth(a) <= 4096 && a.y >= halfWidth(a) && a.y <= 2208) << a.pos;
        for (const PlotRow& b : config.cfgPos) {
            if (b.pos <= a.pos || b.bid == building::Wall) continue;
            const float apart =
                std::abs(middle(a).first - middle(b).first) + 2 * std::abs(middle(a).second - middle(b).second);
            EXPECT_GE(apart, halfWidth(a) + halfWidth(b)) << a.pos << " and " << b.pos;
        }
    }
}

// A downward arrow of the tutorial stands over the middle of its hole with its tip above the hole's top edge, so that
// it points at the control rather than lying on its label; one from the side stands just beside its hole, level
// with it. The arrow is 40 by 60, held by the middle of its left edge; turned to point left it hangs 20 below that
// point with its tip 30 left of it, turned to point right it stands 20 above it with its tip 30 right of it. A hole
// that takes a whole row may hold its arrow inside.
TEST_F(ConfigContentTest, TheTutorialsArrowsPointAtTheirHoles) {
    constexpr float kArrowWidth = 40, kArrowHalfHeight = 30, kWholeRowHeight = 200, kSideGap = 60;
    // The march's troop count, the food's tick, the Blacksmith's hint and the wood picker's count stand just above
    // these: the arrow keeps to one side of them. The chat button stands over the middle of the World button: that
    // arrow points at the button's right half. Where an item slot stands above a button, the arrow points from the
    // side instead (direction 2 from the right, 3 from the left).
    constexpr Long kBesideALabel[]{847, 1200, 1230, 7010, 795, 800, 850, 2110, 1005, 6050};
    // The wood picker's slot has the count and the dialog's title close above it: that arrow's tip reaches a little
    // into the slot's empty top, so that its bounce keeps off the title.
    constexpr Long kIntoItsSlot[]{1230};
    constexpr float kIntoTheSlot = 30;
    const NetTable steps = database.sql_fetch_rows("select id, datum, arrowpos, clickrect from client_guide");
    int pointing = 0;
    int fromTheSide = 0;
    for (int row = 1; row <= steps.rowCount(); ++row) {
        const std::vector<std::string> arrow = Split(steps.getString(row, "arrowpos"), "|");
        const std::vector<std::string> hole = Split(steps.getString(row, "clickrect"), "|");
        if (arrow.size() != 3 || arrow[0].empty() || hole.size() != 4) continue;
        const auto number = [](const std::string& text) { return float(parseLong(text).value_or(-1)); };
        // Counted up from a bottom edge: where the table counts the hole down from the top, y flips.
        const Long datum = steps.getLong(row, "datum");
        const float flip = datum == 0 || datum == guide_steps::kBoxFromBottom ? -1 : 1;
        const float arrowY = flip * number(arrow[1]);
        const float holeHeight = number(hole[3]);
        const float holeTop = flip * number(hole[1]) + holeHeight;
        if (arrow[2] == "2") {  // from the right, level with the hole and just clear of it
            const float holeRight = number(hole[0]) + number(hole[2]);
            EXPECT_TRUE(number(arrow[0]) >= holeRight && number(arrow[0]) <= holeRight + kSideGap)
                << steps.getLong(row, "id");
            EXPECT_TRUE(arrowY > holeTop - holeHeight && arrowY < holeTop) << steps.getLong(row, "id");
            ++fromTheSide;
            continue;
        }
        if (arrow[2] == "3") {  // from the left: its tip at the hole's left edge, its middle level with the hole
            const float tipX = number(arrow[0]) + kArrowHalfHeight, middleY = arrowY + kArrowWidth / 2;
            EXPECT_TRUE(tipX >= number(hole[0]) && tipX <= number(hole[0]) + kSideGap - kArrowHalfHeight)
                << steps.getLong(row, "id");
            EXPECT_TRUE(middleY > holeTop - holeHeight && middleY < holeTop) << steps.getLong(row, "id");
            ++fromTheSide;
            continue;
        }
        if (arrow[2] != "1" || holeHeight >= kWholeRowHeight) continue;
        ++pointing;
        const Long id = steps.getLong(row, "id");
        const float tipX = number(arrow[0]) + kArrowWidth / 2;
        if (std::ranges::find(kBesideALabel, id) != std::end(kBesideALabel)) {
            EXPECT_TRUE(tipX > number(hole[0]) && tipX < number(hole[0]) + number(hole[2])) << id;
        } else {
            EXPECT_NEAR(tipX, number(hole[0]) + number(hole[2]) / 2, 2) << id;
        }
        const bool intoItsSlot = std::ranges::find(kIntoItsSlot, id) != std::end(kIntoItsSlot);
        EXPECT_GE(arrowY - kArrowHalfHeight, holeTop - (intoItsSlot ? kIntoTheSlot : 0)) << id;
    }
    EXPECT_GT(pointing, 20);
    EXPECT_GT(fromTheSide, 10);
}

// The buttons of the bottom bar stand side by side, under the chat strip's two buttons and the task bar's words: an
// arrow that points at one of them, wherever it is in its bounce, lies on none of the others nor on those words (the
// arrow is 40 by 60, held by the middle of its left edge; a downward one bounces 80 up, a turned one 60 by 40 hangs
// 20 below its point and bounces 80 right).
TEST_F(ConfigContentTest, TheTutorialsArrowsAtTheBottomBarLieOnNoOtherButton) {
    struct Box {
        float x, y, w, h;
        bool meets(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    };
    constexpr float kTab = (710.0F - 146 - 5 * 4) / 6;
    std::vector<Box> buttons{{10, 10, 128, 110}, {10, 136, 64, 64}, {646, 136, 64, 64}, {94, 262, 282, 14}};
    for (int i = 0; i < 6; ++i) buttons.push_back({146 + i * (kTab + 4), 10, kTab, 104});
    const NetTable steps = database.sql_fetch_rows("select id, datum, arrowpos, clickrect from client_guide");
    int checked = 0;
    for (int row = 1; row <= steps.rowCount(); ++row) {
        const std::vector<std::string> arrow = Split(steps.getString(row, "arrowpos"), "|");
        const std::vector<std::string> hole = Split(steps.getString(row, "clickrect"), "|");
        const Long datum = steps.getLong(row, "datum");
        if (datum == 0 || datum == guide_steps::kBoxFromBottom || arrow.size() != 3 || arrow[0].empty() ||
            hole.size() != 4)
            continue;
        const auto number = [](const std::string& text) { return float(parseLong(text).value_or(-1)); };
        const Box target{number(hole[0]), number(hole[1]), number(hole[2]), number(hole[3])};
        const auto own = std::ranges::find_if(buttons, [&](const Box& b) {
            return std::abs(b.x - target.x) < 2 && std::abs(b.y - target.y) < 2 && std::abs(b.w - target.w) < 2;
        });
        if (own == buttons.end()) continue;
        const float x = number(arrow[0]), y = number(arrow[1]);
        const Box swept = arrow[2] == "2" ? Box{x - 30, y - 40, 60 + 80, 40} : Box{x, y - 30, 40, 60 + 80};
        for (const Box& other : buttons) {
            if (&other == &*own) continue;
            EXPECT_FALSE(swept.meets(other)) << steps.getLong(row, "id") << " at " << other.x;
        }
        ++checked;
    }
    EXPECT_GE(checked, 4);
}

// The step's text box (of the size its row gives, held by its lower-left corner) is drawn over the arrow, so it must
// leave the arrow whole where it rests between its bounces, at both heights of the screen.
TEST_F(ConfigContentTest, TheTutorialsTextBoxLeavesItsArrowInSight) {
    constexpr float kArrowWidth = 40, kArrowHalfHeight = 30;
    const NetTable steps =
        database.sql_fetch_rows("select id, datum, arrowpos, inforect, guideinfo_lan from client_guide");
    int checked = 0;
    for (int row = 1; row <= steps.rowCount(); ++row) {
        const std::vector<std::string> arrow = Split(steps.getString(row, "arrowpos"), "|");
        const std::vector<std::string> box = Split(steps.getString(row, "inforect"), "|");
        if (arrow.size() != 3 || arrow[0].empty() || arrow[2] != "1" || box.size() != 4) continue;
        if (steps.getLong(row, "guideinfo_lan") == 0) continue;
        for (const float height : {1280.0F, 1600.0F}) {
            const guide_steps::Placement placed =
                guide_steps::place(steps.getString(row, "arrowpos"), "", steps.getString(row, "inforect"),
                                   int(steps.getLong(row, "datum")), height);
            const float arrowLeft = placed.arrow.x, arrowBottom = placed.arrow.y - kArrowHalfHeight;
            const float boxLeft = placed.info.x, boxBottom = placed.info.y;
            const bool apart = arrowLeft + kArrowWidth <= boxLeft || boxLeft + placed.info.width <= arrowLeft ||
                               arrowBottom + 2 * kArrowHalfHeight <= boxBottom ||
                               boxBottom + placed.info.height <= arrowBottom;
            EXPECT_TRUE(apart) << steps.getLong(row, "id") << " at " << height;
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
}

// A button that a step's words name in quotes is named by a text of the table, as its label is, so that a label
// renamed on the button alone shows up here.
TEST_F(ConfigContentTest, TheTutorialsWordsQuoteLabelsThatExist) {
    const NetTable steps = database.sql_fetch_rows(
        "select client_guide.id as id, source from client_guide join cfg_lan on cfg_lan.id = guideinfo_lan");
    const std::string open = "\u201c", close = "\u201d";
    int quoted = 0;
    for (int row = 1; row <= steps.rowCount(); ++row) {
        const std::string words = steps.getString(row, "source");
        for (std::size_t at = words.find(open); at != std::string::npos; at = words.find(open, at + 1)) {
            const std::size_t end = words.find(close, at);
            ASSERT_NE(end, std::string::npos) << words;
            const std::string label = words.substr(at + open.size(), end - at - open.size());
            EXPECT_TRUE(database.fetchLong("select id from cfg_lan where source = ?", {label}))
                << steps.getLong(row, "id") << ": " << label;
            ++quoted;
        }
    }
    EXPECT_GT(quoted, 20);
}

// A player with one builder who only builds what the next level asks for, and collects nothing but its rewards.
class Builder {
public:
    explicit Builder(const Config& config) : _config(config) {
        for (const PlotRow& plot : config.cfgPos) _levels[plot.bid] = 1;
    }

    void raise(int bid, int level) {
        while (_levels[bid] < level) {
            ASSERT_TRUE(_waiting.insert(bid).second) << "building " << bid << " waits for itself at " << level;
            const BuildingLevelRow& next = _config.cfgBuildingUp[bid][_levels[bid] + 1];
            ASSERT_NO_FATAL_FAILURE(raise(next.bid1, next.level1));
            ASSERT_NO_FATAL_FAILURE(raise(next.bid2, next.level2));
            _waiting.erase(bid);
            build(bid, next);
        }
    }

    Long wood = 5000, food = 5000, lowest = 5000, seconds = 0;

private:
    void build(int bid, const BuildingLevelRow& next) {
        const int headquarters = _levels[building::Headquarters];
        const bool hasPlot = std::ranges::any_of(_config.cfgPos, [&](const PlotRow& plot) {
            const bool fits = plot.bid == 0 ? plot.type == _config.cfgBuilding[bid].type : plot.bid == bid;
            return fits && plot.lv <= headquarters;
        });
        EXPECT_TRUE(hasPlot) << "no open plot for " << bid << " at " << headquarters;
        EXPECT_TRUE(next.stone == 0 || headquarters >= _config.cfgBuildingUp[building::OilWell][1].level1) << bid;
        EXPECT_TRUE(next.iron == 0 || headquarters >= _config.cfgBuildingUp[building::SteelMill][1].level1) << bid;

        lowest = std::min({lowest, wood -= next.wood, food -= next.food});
        seconds += next.time;
        ++_levels[bid];
        for (const Gift& gift : giftPack(next.rews)) {
            if (gift.kind == GiftKind::Wood) wood += gift.count;
            if (gift.kind == GiftKind::Food) food += gift.count;
        }
    }

    const Config& _config;
    std::map<int, int> _levels;
    std::set<int> _waiting;
};

TEST_F(ConfigContentTest, TheFirstFiveLevelsTakeOneSittingAndNoLevelIsADeadEnd) {
    Builder builder(config);
    builder.raise(building::Headquarters, 5);
    EXPECT_GE(builder.lowest, 0);
    EXPECT_THAT(builder.seconds / 60, testing::AllOf(testing::Ge(15), testing::Le(30))) << "before any free finish";

    for (const BuildingRow& kind : config.cfgBuilding) builder.raise(kind.bid, kind.maxlevel);
}

}  // namespace
}  // namespace qelt

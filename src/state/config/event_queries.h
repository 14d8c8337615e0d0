// The queries of the events' tables: the level events, the ranked events and their prize bands, the Christmas
// tower and tree, the daily sign-in, the online gifts, the invitations, and the notices of a headquarters level.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "native/numbers.h"

namespace qelt {

class Database;

// A level event: its goals and prizes, and its texts, each as a source text and as an id.
struct LevelEventRow {
    Long id = 0;
    std::string name;
    Long nameId = 0;
    std::string help4;
    Long help4Id = 0;
    std::array<Count, 8> target{};
    std::array<std::string, 8> reward;  // gift lists
    std::string description1, description2;
    Long description1Id = 0, description2Id = 0;
};

// The goals of a ranked event for the players of a range of levels.
struct EventTargetRow {
    Long id = 0, type = 0;
    Long grade_lower = 0, grade_up = 0;
    std::array<Count, 3> target{};
    std::array<std::string, 3> reward;
};

// The prize of a band of ranks; the one across servers has four.
struct RankingBandRow {
    Long id = 0, ranking_lower = 0, ranking_up = 0;
    std::string reward;
};
struct ServerRankingBandRow {
    Long id = 0, ranking_lower = 0, ranking_up = 0;
    std::array<std::string, 4> reward;
};

// A stage of the Christmas tower.
struct TowerStageRow {
    Long id = 0, npcid = 0;
    std::string reward_content;
    Long tipsId = 0;
    std::string tips;  // the source text
};

// A chest of the tower, for so many stars at a difficulty.
struct TowerChestRow {
    Long id = 0, difficulty = 0, star_num = 0;
    std::string reward_content;
};

// A level of the alliance's Christmas tree.
struct TreeLevelRow {
    Long level = 0, needstar = 0;
    std::string reward;
};

// A gift list by a number: a day of the sign-in, an online gift.
struct NumberedGiftRow {
    int number = 0;
    std::string gifts;
};

struct InvitationRow {
    int id = 0;
    Count integral = 0;  // the points that open it
    std::string content;
};

// The tips of a headquarters level's notice: their text ids, the same cells as they stand (a slot of one character
// or none is empty), and the source texts where the table has them.
struct LevelNoticeRow {
    Long lv = 0;
    std::array<Long, 5> ids{};
    std::array<std::string, 5> cells;
    std::array<std::optional<std::string>, 5> sources;
};

// None when the table is missing.
std::vector<LevelEventRow> levelEvents(const Database& database);
std::vector<EventTargetRow> eventTargets(const Database& database);
std::vector<RankingBandRow> rankingBands(const Database& database);
std::vector<ServerRankingBandRow> serverRankingBands(const Database& database);
std::vector<TowerStageRow> towerStages(const Database& database);
std::vector<TowerChestRow> towerChests(const Database& database);
std::vector<TreeLevelRow> treeLevels(const Database& database);
std::vector<NumberedGiftRow> signInDays(const Database& database);
std::vector<NumberedGiftRow> onlineGifts(const Database& database);
// By id.
std::vector<InvitationRow> invitations(const Database& database);
// By level.
std::vector<LevelNoticeRow> levelNotices(const Database& database);

}  // namespace qelt

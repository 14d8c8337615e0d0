// The queries of the task tables: the task lines, the links that lead to a task's place, the ruins' new-player
// tasks and the gold tasks.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "native/numbers.h"

namespace qelt {

class Database;

struct BaseTaskRow {
    int taskid = 0;
    Long type = 0;  // the line: 1 recommended, 2 research, 3 training, 4 the others
    Long order = 0;
    Long value1 = 0, value2 = 0, value3 = 0;  // the goal, as the task's kind reads it
    Long disc = 0;                            // a text id, with the values for its {0} and {1}
    int link = 0;                             // of `cfg_task_link`
    std::string rewshow, rew;                 // gift lists: the one shown, and all
};

// The task to show first of the lines' current ones: the lowest `order`.
struct TaskChoice {
    int taskid = 0;
    int type = 0;
};

// Where a task's go button leads.
struct TaskLinkRow {
    int linkid = 0, type = 0, id = 0, param1 = 0, param2 = 0;
};

struct RuinsTaskRow {
    Long id = 0, target = 0;
    std::string reward;
    int triggertype = 0;
    Long parameter = 0;
    Long name = 0, disc = 0, targetdisc = 0;  // text ids
};

struct GoldTaskRow {
    Long taskid = 0, time1 = 0, gold1 = 0, gold2 = 0;
    int link = 0, type = 0;
    std::string pic;
    std::optional<std::string> nameSource;  // the source texts, which the table may have beside the ids
    Long name = 0;
    std::array<std::optional<std::string>, 5> discSource;
    std::array<Long, 5> disc{};
    std::array<Long, 5> target{};  // value12 to value52
    std::array<std::optional<std::string>, 3> helpSource;
    std::array<Long, 3> help{};
};

// The description, with the goal and the level in it. The goal is grouped as its progress is ("22,000").
std::string taskText(const BaseTaskRow& row);

std::optional<BaseTaskRow> findBaseTask(const Database& database, Long taskid);
// An empty row and a diagnostic when there is none.
BaseTaskRow baseTask(const Database& database, Long taskid);
std::optional<TaskChoice> firstTaskOf(const Database& database, const std::array<Long, 4>& taskids);

std::optional<TaskLinkRow> findTaskLink(const Database& database, Long linkid);
std::vector<RuinsTaskRow> ruinsTasks(const Database& database);
std::vector<GoldTaskRow> goldTasks(const Database& database);

}  // namespace qelt

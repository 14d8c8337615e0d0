// The limited-time gold tasks. Their conditions are counted off the city as it stands; a task whose conditions are all
// met is done, and pays the quick gold when that happens within its time, the slow gold after it.
#include <span>
#include <vector>

#include "protocol/economy.h"
#include "protocol/pushes.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

constexpr Code kNotDone = 2;
constexpr int kConditions = 3;  // the rows carry no progress for the others

enum class GoldState { Running = 0, Done = 1, Claimed = 2 };
constexpr Id kTutorialTask = 701;

Count countOf(const Player& p, Id kind) {
    Count count = 0;
    for (const auto built : p.mybuilds) count += built["bid"] == kind;
    return count;
}

// What condition `n` of a task counts.
Count counted(Player& p, Id task, int n) {
    switch (task * 10 + n) {
        case 7011: return countOf(p, building::Farm);
        case 7012: return p.buildLevel(building::Farm);
        case 7021: return p.myUnion["unionpoint"];
        case 7031: return p.myUnion["unionid"] > 0;
        case 7041: return p.soliders.sum("count");
        case 7042: return countOf(p, building::Barracks);
        case 7043: return p.buildLevel(building::Barracks);
        case 7051: return p.myTec.sum("lv");
        case 7061: return p.level();
        case 7071: return p.heros.rowCount();
        default: return 0;
    }
}

void addTask(Message& message, ConstTableRow row) {
    for (const char* column : {"id", "state", "starttime", "endtime", "progress1", "progress2", "progress3", "param1",
                               "param2", "param3", "param4", "param5"}) {
        message.add(row[column]);
    }
}

NetTable taskConfig(Player& p, Id task) {
    return p.server.db.sql_fetch_rows("select * from cfg_goldachievement where taskid = ?", {task});
}

void checkGoldTasks(Player& p) {
    for (const TableRow row : p.myGoldTasks) {
        if (row["state"] != int(GoldState::Running)) continue;
        const NetTable task = taskConfig(p, row["id"]);
        if (task.empty()) continue;
        bool met = true;
        for (int n = 1; n <= kConditions; ++n) {
            const Long target = task[fmt::format("value{}2", n)];
            const Count progress = std::min(counted(p, row["id"], n), target);
            if (row[fmt::format("progress{}", n)] != progress) row.set(fmt::format("progress{}", n), progress);
            met = met && progress >= target;
        }
        if (met) row.set("state", int(GoldState::Done)).set("endtime", p.server.now());
    }
}

void claim(Request& r, const ClaimGoldTask& a) {
    Player& p = r.player;
    const Id id = a.task;
    const TableRow row = p.myGoldTasks.findRow("id", id);
    require(row && row["state"] == int(GoldState::Done), kNotDone);
    const NetTable task = taskConfig(p, id);
    require(!task.empty());

    const bool inTime = row["endtime"] <= row["starttime"] + task["time1"];
    p.give({GiftKind::Gold, 0, task[inTime ? "gold1" : "gold2"]});
    row.set("state", int(GoldState::Claimed));

    Message reply(replyTo(r.getCmd()), code::kOk);
    addTask(reply, row);
    p.send(std::move(reply.add(id)));
}

// The same rows as the pushes, all at once.
void listTasks(Request& r) {
    Message reply(replyTo(r.getCmd()), code::kOk);
    reply.add(Count(r.player.myGoldTasks.rowCount()));
    for (const auto row : r.player.myGoldTasks) addTask(reply, row);
    r.player.send(std::move(reply));
}

struct Seeded {
    Id id;
    GoldState state;
    Seconds started, ended;
};

void seedTasks(Player& p, std::span<const Seeded> tasks) {
    p.myGoldTasks.delRows();
    for (const Seeded& task : tasks) {
        p.myGoldTasks.append()
            .set("id", task.id)
            .set("state", int(task.state))
            .set("starttime", task.started)
            .set("endtime", task.ended);
    }
}

// A new city's tasks have all just begun, the first featured one, to which the tutorial leads, among them.
void seedNew(Player& p) {
    const Seconds now = p.server.now();
    std::vector<Seeded> tasks;
    for (const Id id : {kTutorialTask, Id(702), Id(704), Id(705), Id(706), Id(707)}) {
        tasks.push_back({id, GoldState::Running, now, 0});
    }
    seedTasks(p, tasks);
}

// A grown city's: two featured tasks are under way, the first is claimed, and of the others one is in each state:
// one of them has run past its time.
void seedGrown(Player& p) {
    const Seconds now = p.server.now();
    const Seeded tasks[]{
        {701, GoldState::Claimed, now - 2 * 86400, now - 86400}, {702, GoldState::Running, now - 3600, 0},
        {704, GoldState::Running, now - 345600 + 90, 0},         {705, GoldState::Running, now - 7200, 0},
        {706, GoldState::Done, now - 3600, now - 600},           {707, GoldState::Claimed, now - 86400, now - 80000},
    };
    seedTasks(p, tasks);
}

void tell(Player& p, const RowChange& change) {
    if (!change.now) return;
    Message push(kGoldTaskPush, p.uid());
    addTask(push, change.now);
    p.send(std::move(push));
}

}  // namespace

void gold_tasks(Server& server) {
    server.on(kGoldTasks, listTasks);
    server.on(kClaimGoldTask, claim);
    server.onSeed(City::New, seedNew);
    server.onSeed(City::Grown, seedGrown);
    server.onTick(checkGoldTasks);
    server.mirror(Sent::WithLoad, {"myGoldTasks", tables::myGoldTasks}, "id", tell);
}

}  // namespace qelt::server

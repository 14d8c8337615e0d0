// The four lines of main tasks. Progress is read off the city as it stands, and the task push tells the client.
#include "standin/server/server.h"

namespace qelt::server {
namespace {

enum class Line { Buildings = 1, Research, Heroes, Others };
constexpr Long kTaskRewards = 3;  // the drop push's source, by which the task panel shows them
constexpr std::string_view kColumns[]{"builds", "tec", "heros", "others"};

std::string columnOf(Line line, std::string_view suffix = {}) {
    return fmt::format("{}{}", kColumns[int(line) - 1], suffix);
}

NetTable currentTask(Player& p, Line line) {
    return p.server.db.sql_fetch_rows("select * from cfg_basetask where taskid = ?", {p.myTasks[columnOf(line)]});
}

Count progressOf(const Player& p, Line line, const NetTable& task) {
    Count reached = 0;
    switch (line) {
        case Line::Buildings:
            for (const auto built : p.mybuilds)
                reached += built["bid"] == task["value1"] && built["level"] >= task["value3"];
            return reached;
        case Line::Research: return p.myTec.sum("lv");
        case Line::Heroes:
            for (const auto hero : p.heros) reached += hero["level"] >= task["value3"];
            return reached;
        case Line::Others: return p.soliders.sum("count");
    }
    return 0;
}

// The line's task after this one; 0 when the line is done.
Long nextTask(const Player& p, Line line, const NetTable& task) {
    return p.server.db
        .fetchLong("select taskid from cfg_basetask where type = ? and `order` > ? order by `order`",
                   {line, task["order"]})
        .value_or(0);
}

void moveOn(Player& p, Line line, Long task) {
    p.myTasks.set(columnOf(line), task).set(columnOf(line, "State"), 0).set(columnOf(line, "Pro"), 0);
    p.myTasks.set("recommendTask", p.myTasks["builds"]);
}

// A grown city has long done the tasks that its buildings, research, heroes and soldiers reached on the way: each line
// starts at the first that the city has still to do, so that the task bar asks for something new.
void passReachedTasks(Player& p) {
    for (const Line line : {Line::Buildings, Line::Research, Line::Heroes, Line::Others}) {
        for (NetTable task = currentTask(p, line); !task.empty() && progressOf(p, line, task) >= task["value2"];
             task = currentTask(p, line)) {
            moveOn(p, line, nextTask(p, line, task));
        }
    }
}

// A finished task stays so until it is claimed.
void checkTasks(Player& p) {
    for (const Line line : {Line::Buildings, Line::Research, Line::Heroes, Line::Others}) {
        if (p.myTasks[columnOf(line, "State")] == 1) continue;
        const NetTable task = currentTask(p, line);
        if (task.empty()) continue;
        const Count progress = std::min(progressOf(p, line, task), task["value2"]);
        p.myTasks.set(columnOf(line, "Pro"), progress).set(columnOf(line, "State"), progress == task["value2"]);
    }
}

void claim(Request& r) {
    Player& p = r.player;
    const Long number = r.getLong();
    require(number >= int(Line::Buildings) && number <= int(Line::Others), code::kFailed);
    const auto line = Line(number);
    require(p.myTasks[columnOf(line, "State")] == 1, code::kFailed);

    const NetTable task = currentTask(p, line);
    p.grant(giftPack(task.text("rew")), kTaskRewards);
    moveOn(p, line, nextTask(p, line, task));
    checkTasks(p);

    Message reply(replyTo(r.getCmd()), code::kOk);
    reply.addData(p.myTasks);
    p.send(std::move(reply));
}

}  // namespace

void tasks(Server& server) {
    server.on(0x164, claim);
    server.onSeed(City::Grown, passReachedTasks);
    server.onLoad(checkTasks);
    server.onTick(checkTasks);
    // set task COLUMN VALUE: a line's current task (0: the line is done), its progress or its state.
    server.command("set task", [](Command& c) {
        const std::string column = c.word();
        c.player().myTasks.set(column, c.number());
    });
}

}  // namespace qelt::server

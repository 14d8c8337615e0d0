/*
 * Shows a festival card with a countdown and, below it, one text block for each entry of a fixed
 * table. Opening the screen sends a request, and the list stays empty until a reply is accepted.
 * Only the code of that reply is used; the texts come from the table here, and the end time from
 * the caller. The flag _listed carries the state from the reply to the table's row count.
 */
#include "game/view/activity/festival_layer.h"

#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/countdown.h"
#include "game/kit/row_table.h"
#include "message/events/activities.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

struct Part {
    std::string_view icon, heading, body;
};
// clang-format off
constexpr Part kParts[]{
    {"🥚", "砸彩蛋，赢奖励", "复活节庆典活动期间，采集资源有概率获得彩蛋，而攻击世界地图上的僵尸可获得打开彩蛋需要的锤子。锤子的品质越高，砸开奖励获得的奖励越丰厚。"},
    {"🌷", "百合祭神像", "复活节庆典活动期间，开放联盟复活节神像，联盟成员消费金币，砸彩蛋，皆可获得升级神像需要的百合。升级神像可为所有联盟成员赢取丰厚奖励。"},
    {"🏆", "彩蛋英雄", "活动期间，使用锤子砸开彩蛋可获得积分，锤子的品质越高，获得的积分越高！"}};
// clang-format on

}  // namespace

// The event's card, and under it a block for each of its parts, as high as its text.
void ActiveInfoLayer::onCreate() {
    setPanelName("ActiveInfo");
    auto& list = child<RowTable>("list");
    // Row 0 is the card, so part n stands in row n + 1: three parts make four rows, and row 1
    // reads kParts[0]. The count follows the size of kParts, so a further part needs only its
    // entry there.
    list.setRows({.count = [this] { return _listed ? int(std::size(kParts)) + 1 : 0; },
                  .fill =
                      [this](Widget& row, int index) {
                          if (index == 0) return fillCard(row);
                          const Part& part = kParts[std::size_t(index - 1)];
                          row.setText("icon/glyph", std::string(part.icon));
                          row.setText("heading", langString(part.heading));
                          row.setText("body", langString(part.body));
                      },
                  .model = [](int index) -> std::string { return index == 0 ? "titleCard" : "block"; },
                  .fitted = true});
}

void ActiveInfoLayer::onShowActiveInfo(Seconds end) {
    _Time = end;
}

bool ActiveInfoLayer::onBefore() {
    // Registered before the request goes out, so that the handler is in place when the reply
    // comes.
    whileOpen(qz.net->registerEvent(Qmb_GetTodayEvent, [this](const TodayEvent& r) { onGetTaskList(r.code); }));
    qz.net->rpc(todayEventRequest(), Mask::Clear);
    return true;
}

void ActiveInfoLayer::onStart() {
    eachSecond();
}

void ActiveInfoLayer::onEnd() {
    // The next opening starts empty again and waits for its own reply.
    _listed = false;
    child<RowTable>("list").dropRows();
}

void ActiveInfoLayer::onGetTaskList(Code code) {
    if (refuse(code)) return;
    showList();
}

// Listed from the first success on, so a second reply cannot double it.
void ActiveInfoLayer::showList() {
    // Set before refresh(), because the count callback reads it.
    _listed = true;
    child<RowTable>("list").refresh();
}

void ActiveInfoLayer::fillCard(Widget& card) {
    // The end is read through the screen at each call and not copied into the card.
    card.child<Countdown>("time").countWhileOpen(*this, [this] { return _Time; });
    card.setPicture("picture", "images/active/active_back.jpg");
    card.setPicture("frame", "images/active/active_di.png");
}

}  // namespace qelt

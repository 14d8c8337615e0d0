/*
 * Sends research and alliance-help requests and applies their replies to dd. Starting a study
 * updates the balances, the power and then either the finished level or a running job, while the
 * info reply replaces the whole table of levels. A refused reply leaves dd as it was.
 */
#include "message/build/research.h"

#include "message/job_fields.h"
#include "message/pushes/common.h"
#include "message/request.h"
#include "protocol/construction.h"
#include "state/lang.h"
#include "state/log.h"
#include "state/qz.h"

namespace qelt {
namespace {

TecStudyResult onTecStudy(Message& m) {
    using enum ResearchAction;
    TecStudyResult result{m.getCode()};
    if (!result.code.ok()) return result;
    const auto studied = decode<TecStudied>(m);
    result.action = studied.action;
    result.tec = studied.tec;
    const Long level = studied.level;
    const JobRow job{studied.job};
    result.type = job.type;

    Balances{studied.balances}.apply();
    dd.myinfo.set("power", studied.power);
    // An instant study has its level now, so it is written straight to myTec. A timed one leaves
    // the level alone and only begins its job.
    switch (result.action) {
        case LearnNow:
        case RaiseNow: dd.myTec.upsert("tec_id", result.tec).set("lv", level); break;
        case Learn:
        case BuyAndLearn:
        case Raise:
        case BuyAndRaise:
            // A job without a start time is not begun.
            if (job.start > 0) job.begin();
    }
    return result;
}

Code onGetTecInfo(Message& m) {
    const Code code = m.getCode();
    // The table is replaced, not merged, so a tec missing from the reply disappears from it.
    if (code.ok()) dd.myTec = m.getRows(tables::myTec());
    return code;
}

std::optional<Code> onUnionHelper(Message& m) {
    if (const Code code = m.getCode(); !code.ok()) {
        cclog("alliance help refused: {}", errorCode(code));
        return code;
    }
    const auto asked = decode<HelpSought>(m);
    const QueueType type = asked.type;
    const OwnHelp help{asked.help.id, asked.help.level, asked.help.curHelp, asked.help.maxHelp, asked.help.end};

    dd.myHelper.set(type, help.curHelp);
    // ofQueue gives null for a queue type that has no help record; then only the count above is
    // kept.
    if (auto* record = dd.myHelp.ofQueue(type)) *record = help;
    tip("已向盟友申请帮助", TipStyle::Good);
    return std::nullopt;
}

}  // namespace

Message tecStudyRequest(ResearchAction action, Id tec) {
    return request(kTecStudy, {action, tec});
}

Message tecInfoRequest() {
    return request(kTecInfo);
}

Message unionHelpRequest(QueueType type) {
    return request(kAskForHelp, {type});
}

void addResearchListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_rpc_TecStudy, onTecStudy);
    net.addEventListener(Qmb_rpc_GetTecInfo, onGetTecInfo);
    net.addEventListener(Qmb_union_helper, onUnionHelper);
}

}  // namespace qelt

// Reports and system notices: their lists, their state, a notice's award, and the scout and fight records.
#pragma once

#include "message/answer.h"
#include "message/fight_report.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/mail.h"

namespace qelt {

struct ReportRow {
    static constexpr Seconds kNoAward = -1, kAwardWaiting = 0;

    Id id = 0;
    Seconds time = 0;
    ReportState state{};
    ReportKind type{};
    std::string content;
    Seconds awardTime = kNoAward;  // when it was taken
    std::string awardStr;          // a gift list
};

struct ReportPage {
    ReportKind type{};
    bool collect = false;  // only collected rows
    std::vector<ReportRow> info;
};

struct ReportActionResult {
    ReportOperation opType{};
    ReportState state{};
    std::vector<Id> info;
};

using ReportBonus = Answer<ReportById>;

struct ScoutReport {
    struct Party {
        Id uid = 0;
        Long office = 0;
        std::string tag;  // of their alliance
        std::string name;
        Id ico = 0;
        Id pos = 0;
    };
    struct Entry {
        Id id = 0;
        Count count = 0;  // of a building or a technology: its level
    };

    Code code;
    Id id = 0;
    Seconds time = 0;
    Id pos = 0;
    Long result = 0;
    Party A, B;  // the scout and the scouted
    std::string hero_name;
    Id hero_id = 0;
    Long hero_office = 0;
    Long hero_level = 0;  // 0 without a hero
    Count hero_power = 0;
    std::vector<Entry> aryminfo, cityinfo, buildinfo, tecinfo, resinfo, iteminfo;
};

struct FightReportResult {
    Code code;
    FightReport report;
};

inline constexpr Reply<std::optional<ReportPage>> Qmb_User_Report_GetList{kReportList.reply()};
inline constexpr Reply<std::optional<ReportActionResult>> Qmb_User_Report_Action{kReportAction.reply()};
inline constexpr Reply<ScoutReport> Qmb_Get_Scout_Report{kScoutReportBody.reply()};
inline constexpr Reply<FightReportResult> Qmb_Get_Fight_Report{kFightReportBody.reply()};
inline constexpr Reply<ReportBonus> Qmb_Get_Report_Get_Bonus{kReportBonus.reply()};

Message reportListRequest(ReportKind list, bool collectedOnly = false, Id after = 0);
Message deleteReportsRequest(const std::vector<Id>& ids);
Message reportStateRequest(ReportState state, const std::vector<Id>& ids);
Message clearReportsRequest(ReportKind list, const std::vector<Id>& ids);
Message reportBonusRequest(Id notice);
Message scoutReportRequest(Id report);
Message fightReportRequest(Id report);

void report_addEventListener();

}  // namespace qelt

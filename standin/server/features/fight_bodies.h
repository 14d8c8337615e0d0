// The body of a fight report, as the fight report reply and the battle push carry it, and the one the server makes
// for a report row from its content text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/mail.h"
#include "standin/server/player.h"

namespace qelt::server {

struct FightRecord {
    struct Who {
        Id uid = 0;
        std::string name;
        Long level = 1;
        Id face = 1001;
        Id cell = 0;
        Count power = 0, lost = 0;
    };
    struct Troops {
        Id uid = 0, soldier = 0;
        Count power = 0, lost = 0, wounded = 0;
    };
    struct Loot {
        Id uid = 0;
        Long kind = 0;  // a gift list's
        Id item = 0;
        Count count = 0;
    };
    struct Side {
        Id leader = 0;  // 0: the first of `who`
        std::string alliance, tag;
        Id hero = 0;
        Long heroLevel = 0;
        Count heroExp = 0;
        std::vector<Who> who;
    };

    Seconds time = 0;
    Id cell = 0;
    Long type = 1;
    Long result = 1;  // 1 side A won
    Side A, B;
    std::vector<Loot> loot;
    std::vector<Troops> troops;
    bool comparable = true;
    Count defenceBefore = 0, defenceLost = 0;  // none lost: no change to write
    Long captured = 0;                         // 1 side A's hero, 2 side B's
};

// What a fight did to each player in it, kept beside the report so that the report tells what was sent, what fell
// and what the hero gained. A report without them, as a grown city's past ones are, tells a made-up fight.
struct FightFigures {
    struct Troop {
        Id soldier = 0;
        Count count = 0, hurt = 0;  // nobody dies: the hurt go to hospital
    };
    struct Party {
        Id uid = 0;
        Id hero = 0;  // the hero's kind; 0 without one
        Long heroLevel = 0;
        Count heroExp = 0;
        std::vector<Troop> troops;
    };
    std::vector<Party> parties;
};
void keepFigures(Player& owner, Id report, const FightFigures& figures);
void forgetFigures(Player& owner, Id report);

void writeFightBody(Message& m, const FightRecord& record);
// The fight that a report row of the player tells of. The same row always gives the same fight.
FightRecord fightOfRow(Player& player, Id report, std::string_view content, Seconds time);

}  // namespace qelt::server

namespace qelt::server {

// The details of a scouting by the player: what the target's city held when the report was read.
ScoutBody scoutBody(Player& player, Id report, std::string_view content, Seconds time);

}  // namespace qelt::server

namespace qelt::server {

inline constexpr Long kFightReport = 212;  // the kind of a report row that tells of a fight

// A new row of the player's reports, told with the unread counters; gives its id. A seed may name the id, so that
// it takes none from the others.
Id writeReport(Player& player, Long kind, std::string_view content, Id id = 0);
// The same among the system's notices.
Id writeNotice(Player& player, Long kind, std::string_view content);
// The newest fight, pushed to a player who took part in it.
void pushFight(Player& player, Id report, std::string_view content);

// Content texts as the world writes them.
std::string fightContent(bool attacked, bool won, Long target, std::size_t attackers, const Player& attacker,
                         std::string_view defenderTag, std::string_view defenderName);
std::string scoutContent(bool scouted, Long result, const Player& scout, const Player& target);

}  // namespace qelt::server

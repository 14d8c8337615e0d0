// The requests that raise buildings and research, open plots, and speed up or end the city's jobs.
#pragma once

#include "protocol/alliance.h"
#include "protocol/declared.h"
#include "protocol/items.h"
#include "protocol/jobs.h"
#include "state/action_codes.h"
#include "state/enums.h"

namespace qelt {

struct BuildingAction {
    BuildingActionCode action{};
    Long pos = 0;
    Id bid = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.pos, m.bid); }
};
// The action again, the plot and what stands on it now, the totals left, the item used and how many of it are left,
// and the lord's power. An action that takes the construction queue adds its job (a `QueueRecord`).
struct BuildingActed {
    BuildingActionCode action{};
    int pos = 0;
    Id bid = 0;
    int level = 0;
    Long state = 0;
    BalancesRecord balances;
    HeldItem item;
    std::array<Long, 3> unused{};
    Count power = 0;
    static auto fields(auto& m) {
        return std::tie(m.action, m.pos, m.bid, m.level, m.state, m.balances, m.item, m.unused, m.power);
    }
};
inline constexpr RequestId<BuildingAction, BuildingActed> kBuildingAction{0x103};

struct UnlockLand {
    Long pos = 0;
    static auto fields(auto& m) { return std::tie(m.pos); }
};
// A refusal carries the plot too.
struct LandUnlocked {
    int pos = 0;
    static auto fields(auto& m) { return std::tie(m.pos); }
};
inline constexpr RequestId<UnlockLand, LandUnlocked> kUnlockLand{0x16c};

// `param` is the item for `UseItem` and `BuyItem`.
struct QueueAction {
    QueueActionCode action{};
    Long param = 0;
    QueueType type{};
    static auto fields(auto& m) { return std::tie(m.action, m.param, m.type); }
};
// The action and its parameter again, the gold left, the item used and how many of it are left, the job as it stands
// (its start 0 when it ended), and the power that its end added.
struct QueueActed {
    QueueActionCode action{};
    Long param = 0;
    Count gold = 0;
    HeldItem item;
    QueueRecord job;
    Count powerGained = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.param, m.gold, m.item, m.job, m.powerGained); }
};
inline constexpr RequestId<QueueAction, QueueActed> kQueueAction{0x104};

// Asks the alliance to help with the job of that queue.
struct AskForHelp {
    QueueType type{};
    static auto fields(auto& m) { return std::tie(m.type); }
};
// The queue again and the request as the alliance sees it now.
struct HelpSought {
    QueueType type{};
    OwnHelpRecord help;
    static auto fields(auto& m) { return std::tie(m.type, m.help); }
};
inline constexpr RequestId<AskForHelp, HelpSought> kAskForHelp{0x11c};

struct TecStudy {
    ResearchAction action{};
    Id tec = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.tec); }
};
// The study and the level now, the totals left, the lord's power, and the job: in the research queue, or done at once.
struct TecStudied {
    ResearchAction action{};
    Id tec = 0;
    Long level = 0;
    BalancesRecord balances;
    std::array<Long, 3> unused{};
    Count power = 0;
    QueueRecord job;
    static auto fields(auto& m) { return std::tie(m.action, m.tec, m.level, m.balances, m.unused, m.power, m.job); }
};
inline constexpr RequestId<TecStudy, TecStudied> kTecStudy{0x105};

inline constexpr RequestId<NoFields> kTecInfo{0x007};

}  // namespace qelt

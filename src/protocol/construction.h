// The requests that raise buildings and research, open plots, and speed up or end the city's jobs.
#pragma once

#include "protocol/declared.h"
#include "state/action_codes.h"
#include "state/enums.h"

namespace qelt {

struct BuildingAction {
    BuildingActionCode action{};
    Long pos = 0;
    Id bid = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.pos, m.bid); }
};
inline constexpr RequestId<BuildingAction> kBuildingAction{0x103};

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
inline constexpr RequestId<QueueAction> kQueueAction{0x104};

// Asks the alliance to help with the job of that queue.
struct AskForHelp {
    QueueType type{};
    static auto fields(auto& m) { return std::tie(m.type); }
};
inline constexpr RequestId<AskForHelp> kAskForHelp{0x11c};

struct TecStudy {
    ResearchAction action{};
    Id tec = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.tec); }
};
inline constexpr RequestId<TecStudy> kTecStudy{0x105};

inline constexpr RequestId<NoFields> kTecInfo{0x007};

}  // namespace qelt

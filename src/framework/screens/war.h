// The keys of the report, stronghold and zombie-fight screens.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/screens/key.h"

namespace qelt {

struct FightComparison;
struct FightReport;
struct ScoutReportArgs {
    std::int64_t report = 0;
    std::string content;  // the row's summary
    std::int64_t time = 0;
    bool collected = false;  // kept collected: the screen doesn't mark it read
};

enum class RulesPage { Stronghold = 1, DistrictCore = 2, CrossServer = 3, RoomStronghold = 4 };

// A fight report by its id. Without the report itself the screen asks the server for it.
struct FightReportArgs {
    std::int64_t id = 0;
    int isAll = 0;                                        // 3: the player's troops were wiped out
    bool fromView = false;                                // a shared report, which can be neither deleted nor shared
    std::shared_ptr<const FightReport> record = nullptr;  // none: the screen asks for it
    bool collected = false;                               // kept collected: the screen doesn't mark it read
};

struct DistrictCoreArgs {
    int core = 0;
    int cid = 0;
};

struct RallyArgs {
    std::int64_t leader = 0;
    int warType = 1;   // 1 is the player's own side attacking
    std::string name;  // the target's
    std::string tag;
};

struct SentryTowerArgs {
    int cid = 0;
    int district = 0;
};

class FightReportView {
public:
    virtual void hideShareCover() = 0;  // the shade that it lays under the share dialog
    virtual void compareClosed() = 0;   // its comparison can be opened again

protected:
    ~FightReportView() = default;
};

// A kind of zombie, as the fight popup shows it: `name` and `tips` are in the player's language.
struct PveEnemy {
    std::string name;
    std::string tips;
    int image = 0;
};

// The zombie by its id, and the field's enemies by kind.
struct PveArgs {
    std::int64_t zombie = 0;
    std::shared_ptr<const std::map<int, PveEnemy>> enemy;
};

namespace screen {
inline constexpr ScreenKey<FightComparison> fightCompare{"fightCompare"};
inline constexpr ScreenKey<FightReportArgs> fightRep{"fightRep"};
inline constexpr ScreenKey<FightReport> fightShowOthers{"fightShowOthers"};
inline constexpr ScreenKey<int> repView{"repView"};  // by report kind
inline constexpr ScreenKey<> result{"result"};
inline constexpr ScreenKey<ScoutReportArgs> scoutRep{"scoutRep"};
inline constexpr ScreenKey<int> StrongholdInfo{"StrongholdInfo"};  // by stronghold id
inline constexpr ScreenKey<DistrictCoreArgs> StrongholdInfoEEX{"StrongholdInfoEEX"};
inline constexpr ScreenKey<int> StrongholdInfoEx{"StrongholdInfoEx"};  // by stronghold id
inline constexpr ScreenKey<RulesPage> StrongholdInfoShow{"StrongholdInfoShow"};
inline constexpr ScreenKey<SentryTowerArgs> StrongTower{"StrongTower"};
inline constexpr ScreenKey<RallyArgs> warhouseinfo{"warhouseinfo"};
inline constexpr ScreenKey<PveArgs> pve{"pve"};
}  // namespace screen

}  // namespace qelt

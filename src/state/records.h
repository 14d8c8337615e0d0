// The plain records that `dd` holds beside its synced tables.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt {

struct ServerTime {
    Seconds time = 0;  // server clock minus local clock
    Long zone = 0;     // hours
    Seconds zero = 0;  // when the server's day began
    Millis ping = 0;
    Seconds chattime = 0;  // chat server's clock minus local clock
    Long chatzone = 0;
};

// What a resource building held at `lastUpdate`, and how it fills.
struct ResourceOutput {
    Long pos = 0;
    Long type = 0;  // building id
    Seconds lastUpdate = 0;
    Count nowNum = 0;
    Count pro = 0;  // per hour
    Count limit = 0;
};

struct SystemNotice {
    Id id = 0;
    Seconds time = 0;
    Long type = 0;
    std::string title;
    std::string content;
    bool once = true;      // false while it has yet to pop up as a tip
    Seconds showTime = 1;  // when such a notice arrived
    Long content_len = 0;  // the content's bytes as received, and one: a rare item's keeps it through the rewrite
};

struct RatingEvent {
    Seconds start = 0;
    Seconds end = 0;
    Long lv = 0;
    std::string reward;  // a gift list
    Seconds rewardStart = 0;
    Seconds rewardEnd = 0;
    bool isget = false;
    int star = 0;
};

struct ContinuousTopup {
    Seconds startTime = 0;
    Seconds endTime = 0;
    Long haveday = 0;
    std::vector<std::string> reward;  // a gift list for each day
};

struct CumulativeTopup {
    struct Step {
        Count money = 0;
        std::string reward;  // a gift list
    };

    Seconds startTime = 0;
    Seconds endTime = 0;
    Count havemoney = 0;
    std::vector<Step> reward;
};

// Another member's request for help.
struct HelpRequest {
    Id uid = 0;
    std::string name;
    Long official = 0;
    Long hType = 0;  // queue type
    Id hid = 0;      // building or technology
    Long lv = 0;
    Long curHelp = 0;
    Long maxHelp = 0;
    Seconds endTime = 0;
    Id face = 0;
};

// The player's own request for help.
struct OwnHelp {
    Id id = 0;  // building or technology
    Long level = 0;
    Long curHelp = 0;
    Long maxHelp = 0;
    Seconds end = 0;
};

struct OwnHelps {
    std::optional<OwnHelp> buildHelp;
    std::optional<OwnHelp> buildHelp1;  // the second construction queue
    std::optional<OwnHelp> tecHelp;

    // Null for a queue that cannot be helped.
    std::optional<OwnHelp>* ofQueue(Long queueType);
};

// The helps received, by queue type. Types that have no counter read as not asked and ignore writes.
class HelpCounters {
public:
    static constexpr Long kNotAsked = -1;

    HelpCounters() { _helps.fill(kNotAsked); }

    Long operator[](Long queueType) const;
    void set(Long queueType, Long helps);

private:
    std::array<Long, 13> _helps;
};

// Left for the building menu by whoever sends the player to a plot.
struct MenuHandOff {
    int pos = 0;
    bool upgrade = false;  // open on the upgrade page
    Long param = 0;        // for the building's own screen
};

}  // namespace qelt

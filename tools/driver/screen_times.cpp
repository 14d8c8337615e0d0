/*
 * Times screen openings and prints the slowest against a goal. The listener notes an opening in
 * _begun; the next add() gives it that piece of work's time and moves it to _awaitingFrame, and
 * the next frame given to add() adds its own time and moves it to _done. print() splits the
 * finished openings into first and later ones and reduces each screen to one median. A second
 * listener collects the distinct names of registered screens until they are printed.
 */
#include "tools/driver/screen_times.h"

#include <algorithm>
#include <map>

#include "framework/popups.h"

namespace qelt::drive {
namespace {

constexpr std::size_t kSlowestShown = 5;
// Quietly, and at a load of about 10.
struct Goal {
    double quiet;
    double loaded;
};
constexpr Goal kFirstGoal{25, 33}, kLaterGoal{8, 8};

using Times = std::map<std::string, std::vector<Spent>>;

std::string nameOf(const Screen& screen) {
    if (!screen.key().name.empty()) return std::string(screen.key().name);
    return screen.panelName().empty() ? screen.name() : screen.panelName();
}

// The median opening by the wall clock.
Spent median(std::vector<Spent> values) {
    std::ranges::sort(values, {}, &Spent::wall);
    // The upper middle for an even count: of 10, 14, 20 and 30 ms it takes index 2, the 20. The
    // list must not be empty.
    return values[values.size() / 2];
}

struct Timed {
    double wall;
    std::string key;
    double own;
    auto operator<=>(const Timed&) const = default;
};

// Each screen by the median of its openings, which takes out some of the noise of a busy machine; slowest first.
// Beside each, what its thread spent on a core: where the wall clock is much longer, the opening waited for one.
void printSlowest(const std::string& what, const Times& times, Goal goal) {
    std::vector<Timed> screens;
    std::size_t openings = 0;
    for (const auto& [key, spent] : times) {
        const Spent middle = median(spent);
        // The thread time belongs to the same opening as the median wall time; it is not a median
        // of its own.
        screens.push_back({middle.wall, key, middle.own});
        openings += spent.size();
    }
    std::ranges::sort(screens, std::greater());
    const auto over = [&](double limit) {
        return std::ranges::count_if(screens, [limit](const Timed& screen) { return screen.wall > limit; });
    };
    std::string figure =
        fmt::format("{} screens, {} openings, {} over {} ms", screens.size(), openings, over(goal.quiet), goal.quiet);
    if (goal.loaded != goal.quiet) figure += fmt::format(", {} over {}", over(goal.loaded), goal.loaded);
    const std::string target = goal.loaded == goal.quiet
                                   ? fmt::format("{} ms", goal.quiet)
                                   : fmt::format("{} ms quietly, {} at a load of 10", goal.quiet, goal.loaded);
    fmt::print("{:<44}{:<52}goal: {}\n", what, figure, target);
    for (std::size_t i = 0; i < std::min(kSlowestShown, screens.size()); ++i) {
        fmt::print("{:<44}{:>7.1f} ms {} ({:.1f} on its thread)\n", "", screens[i].wall, screens[i].key,
                   screens[i].own);
    }
    // What the game itself spends, which a busy machine changes little.
    std::ranges::sort(screens, std::greater(), &Timed::own);
    std::vector<std::string> costliest;
    for (std::size_t i = 0; i < std::min(kSlowestShown, screens.size()); ++i)
        costliest.push_back(fmt::format("{:.1f} {}", screens[i].own, screens[i].key));
    fmt::print("{:<44}on its thread the most: {}\n", "", fmt::join(costliest, ", "));
}

}  // namespace

ScreenTimes::ScreenTimes()
    : _listening(listenToOpenings([this](const Screen& screen) {
          const std::string key = nameOf(screen);
          const bool first = _seenEver.insert(key).second;
          // Both inserts succeed for the first opening ever and both fail for a repeat in the same
          // client, so equal answers are recorded. After a restart the key is in _seenEver but not
          // in _seen: the answers differ and the opening is dropped.
          if (_seen.insert(key).second == first) _begun.push_back({key, first});
      })) {}

void ScreenTimes::restart() {
    _seen.clear();
    // Whatever opened during the start belongs to the start.
    _begun.clear();
    // An opening still waiting here would otherwise take the new client's first frame as its own.
    // _done stays, so the printout spans restarts.
    _awaitingFrame.clear();
}

void ScreenTimes::add(Spent spent, bool isFrame) {
    const auto count = [spent](Opening& opening) {
        opening.spent.wall += spent.wall;
        opening.spent.own += spent.own;
    };
    // Must come before _begun is handled, or an opening that began within this frame would count
    // the frame twice and finish without the next one. An input of 12 ms that opens a screen and a
    // next frame of 9 ms make 21 ms.
    if (isFrame) {
        for (Opening& opening : _awaitingFrame) count(opening);
        _done.insert(_done.end(), _awaitingFrame.begin(), _awaitingFrame.end());
        _awaitingFrame.clear();
    }
    for (Opening& opening : _begun) count(opening);
    _awaitingFrame.insert(_awaitingFrame.end(), _begun.begin(), _begun.end());
    _begun.clear();
}

ScreensOpened::ScreensOpened()
    : _listening(listenToOpenings([this](const Screen& screen) {
          if (pop.isRegistered(screen.key())) _opened.emplace(screen.key().name);
      })) {}

void ScreensOpened::printAndForget(const std::string& journey) {
    fmt::print("{}: screens opened: {}: {}\n", journey, _opened.size(), fmt::join(_opened, " "));
    _opened.clear();
}

void ScreenTimes::print() const {
    Times first, later;
    for (const Opening& opening : _done) (opening.first ? first : later)[opening.key].push_back(opening.spent);
    printSlowest("opening a screen, the first time", first, kFirstGoal);
    printSlowest("opening a screen again", later, kLaterGoal);
}

}  // namespace qelt::drive

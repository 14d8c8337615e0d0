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

using Times = std::map<std::string, std::vector<double>>;

std::string nameOf(const Screen& screen) {
    if (!screen.key().name.empty()) return std::string(screen.key().name);
    return screen.panelName().empty() ? screen.name() : screen.panelName();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Each screen by the median of its openings, which takes out some of the noise of a busy machine; slowest first.
void printSlowest(const std::string& what, const Times& times, Goal goal) {
    std::vector<std::pair<double, std::string>> screens;
    std::size_t openings = 0;
    for (const auto& [key, millis] : times) {
        screens.emplace_back(median(millis), key);
        openings += millis.size();
    }
    std::ranges::sort(screens, std::greater());
    const auto over = [&](double limit) {
        return std::ranges::count_if(screens, [limit](const auto& screen) { return screen.first > limit; });
    };
    std::string figure =
        fmt::format("{} screens, {} openings, {} over {} ms", screens.size(), openings, over(goal.quiet), goal.quiet);
    if (goal.loaded != goal.quiet) figure += fmt::format(", {} over {}", over(goal.loaded), goal.loaded);
    const std::string target = goal.loaded == goal.quiet
                                   ? fmt::format("{} ms", goal.quiet)
                                   : fmt::format("{} ms quietly, {} at a load of 10", goal.quiet, goal.loaded);
    fmt::print("{:<44}{:<52}goal: {}\n", what, figure, target);
    for (std::size_t i = 0; i < std::min(kSlowestShown, screens.size()); ++i) {
        fmt::print("{:<44}{:>7.1f} ms {}\n", "", screens[i].first, screens[i].second);
    }
}

}  // namespace

ScreenTimes::ScreenTimes()
    : _listening(listenToOpenings([this](const Screen& screen) {
          const std::string key = nameOf(screen);
          const bool first = _seenEver.insert(key).second;
          if (_seen.insert(key).second == first) _begun.push_back({key, first});
      })) {}

void ScreenTimes::restart() {
    _seen.clear();
    // Whatever opened during the start belongs to the start.
    _begun.clear();
    _awaitingFrame.clear();
}

void ScreenTimes::add(double millis, bool isFrame) {
    if (isFrame) {
        for (Opening& opening : _awaitingFrame) opening.millis += millis;
        _done.insert(_done.end(), _awaitingFrame.begin(), _awaitingFrame.end());
        _awaitingFrame.clear();
    }
    for (Opening& opening : _begun) opening.millis += millis;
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
    for (const Opening& opening : _done) (opening.first ? first : later)[opening.key].push_back(opening.millis);
    printSlowest("opening a screen, the first time", first, kFirstGoal);
    printSlowest("opening a screen again", later, kLaterGoal);
}

}  // namespace qelt::drive

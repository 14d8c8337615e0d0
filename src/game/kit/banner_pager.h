// The banner of the event screens: pages that the player turns with a swipe or the two arrows beside them, and that
// turn by themselves, round to the first, once ten seconds have passed without a turn.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace qelt {

class PageView;
class Widget;

class BannerPager {
public:
    // `onTurned` hears of every turn, the player's or the banner's own. The pages and arrows belong to the screen
    // that keeps this pager.
    void attach(PageView& pages, Widget& left, Widget& right, std::function<void(int page)> onTurned);
    // Makes the pages again, in order a clone of `model` tagged with each key, unless they carry those keys already;
    // true when it made them. Which page shows is for the screen to say.
    bool showPages(const Widget& model, const std::vector<std::int64_t>& keys);
    // The wait starts again.
    void restart() { _idle = 0; }
    // Once a second.
    void tick();

private:
    PageView* _pages = nullptr;
    int _idle = 0;
};

}  // namespace qelt

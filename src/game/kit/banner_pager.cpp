/*
 * Turns banner pages by arrow, swipe or timer, with `_idle` counting the ticks since the last turn
 * or arrow tap. `attach` has to come first, as the other methods that touch the pages use the
 * pointer that it stores.
 */
#include "game/kit/banner_pager.h"

#include "engine/ui/page_view.h"

namespace qelt {
namespace {

constexpr int kTurnAfter = 10;

}  // namespace

void BannerPager::attach(PageView& pages, Widget& left, Widget& right, std::function<void(int page)> onTurned) {
    _pages = &pages;
    pages.onPageTurned([this, onTurned = std::move(onTurned)](PageView& view) {
        _idle = 0;
        onTurned(view.currentPage());
    });
    left.onTap([this] {
        _idle = 0;
        // The arrows stop at the first and last page, whereas `tick` goes round; a tap at the end
        // still restarts the wait.
        if (_pages->currentPage() > 0) _pages->turnTo(_pages->currentPage() - 1);
    });
    right.onTap([this] {
        _idle = 0;
        if (_pages->currentPage() < _pages->pageCount() - 1) _pages->turnTo(_pages->currentPage() + 1);
    });
}

bool BannerPager::showPages(const Widget& model, const std::vector<std::int64_t>& keys) {
    std::vector<std::int64_t> present;
    for (int index = 0; index < _pages->pageCount(); ++index) present.push_back(_pages->page(index).tag());
    // Order counts: the same keys in another order make the pages anew.
    if (present == keys) return false;
    _pages->removeAllChildren();
    for (const std::int64_t key : keys) _pages->addClone(model).setTag(key);
    return true;
}

void BannerPager::tick() {
    // The tenth tick in a row without a turn is the one that turns the page.
    if (++_idle < kTurnAfter) return;
    _idle = 0;
    if (_pages->pageCount() == 0) return;
    const int page = _pages->currentPage();
    _pages->turnTo(page >= _pages->pageCount() - 1 ? 0 : page + 1);
}

}  // namespace qelt

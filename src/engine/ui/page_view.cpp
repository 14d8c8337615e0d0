/*
 * Sizes the visible children to the view, lays them in a row and holds the offset at the current
 * page. A lifted finger goes through released, which picks the same page or a neighbour, to
 * turnTo, which glides there and calls the handler if the page is another. A change of size runs
 * sizeChildren, then viewChanged.
 */
#include "engine/ui/page_view.h"

#include <algorithm>

namespace qelt {
namespace {

// A swipe turns the page when it has covered this share of it, or would have a moment later.
constexpr float kTurningShare = 0.3F;
constexpr float kLookAheadSeconds = 0.25F;

}  // namespace

PageView::PageView() : ScrollView(ScrollAxis::Horizontal) {
    innerContainer().setFlow({.direction = Direction::Row});
}

std::vector<Widget*> PageView::pages() const {
    std::vector<Widget*> shown;
    for (const Ref<Node>& child : content().children()) {
        if (auto* widget = dynamic_cast<Widget*>(child.get()); widget && widget->isVisible()) shown.push_back(widget);
    }
    return shown;
}

Widget& PageView::page(int index) const {
    if (index < 0 || index >= pageCount()) throw Error("no page {} in \"{}\"", index, path());
    return *pages()[index];
}

Vec2 PageView::restingOffset() const {
    return {-(size().width + innerContainer().flow().gap) * float(_current), 0};
}

void PageView::turnTo(int index, float seconds) {
    const int before = std::exchange(_current, std::clamp(index, 0, std::max(pageCount() - 1, 0)));
    glideTo([this] { return restingOffset(); }, seconds);
    if (const auto handler = _turned; handler && _current != before) guarded([&] { handler(*this); });
}

void PageView::sizeChildren() {
    for (Widget* shown : pages()) shown->setSize(size());
    _current = std::clamp(_current, 0, std::max(pageCount() - 1, 0));
}

void PageView::viewChanged() {
    // Calling place leads back here once; that second call ends at once, as the offset already
    // fits.
    if (!isMoving()) place(limited(restingOffset()));
}

void PageView::released(Vec2 velocity) {
    // In a view 400 wide, 60 pulled left at 300 units per second counts as -60 - 75 = -135, beyond
    // the 120 needed, so the next page comes.
    const float pulled = offset().x + velocity.x * kLookAheadSeconds - restingOffset().x;
    const bool turns = std::abs(pulled) > size().width * kTurningShare;
    turnTo(_current + (!turns ? 0 : pulled < 0 ? 1 : -1));
}

// The wheel belongs to the lists in and around the pages.
bool PageView::wheelTurned(Vec2, float) {
    return false;
}

}  // namespace qelt

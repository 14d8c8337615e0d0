// Pages side by side, each as large as the view, turned by a swipe.
#pragma once

#include "engine/ui/scroll_view.h"

namespace qelt {

// Its visible children are the pages, counted from 0.
class PageView : public ScrollView {
public:
    static constexpr float kTurnSeconds = 0.3F;

    PageView();

    int pageCount() const { return int(pages().size()); }
    // Throws when there is none.
    Widget& page(int index) const;
    // The page that is shown, or being turned to.
    int currentPage() const { return _current; }
    // An index out of range means the nearest page.
    void turnTo(int index, float seconds = kTurnSeconds);
    // Called when the current page changes, by the player or by `turnTo`.
    void onPageTurned(std::function<void(PageView& sender)> handler) { _turned = std::move(handler); }

protected:
    Ref<Node> copy() const override { return makeNode<PageView>(*this); }
    void sizeChildren() override;
    void viewChanged() override;
    void released(Vec2 velocity) override;
    bool wheelTurned(Vec2 screenPoint, float notches) override;

private:
    std::vector<Widget*> pages() const;
    Vec2 restingOffset() const;

    int _current = 0;
    std::function<void(PageView&)> _turned;
};

}  // namespace qelt

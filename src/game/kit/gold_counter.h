// The player's gold, as a title bar shows it. It follows the table by itself, and a tap opens the store.
#pragma once

#include "engine/base/subscription.h"
#include "engine/ui/widget.h"

namespace qelt {

class GoldCounter : public Widget {
public:
    GoldCounter() = default;
    GoldCounter(const GoldCounter& other) : Widget(other) {}

    void refresh();

protected:
    Ref<Node> copy() const override { return makeNode<GoldCounter>(*this); }
    void ready() override;
    void handleEvent(NodeEvent event) override;

private:
    // In a title bar, the counter hugs its amount and the title takes the room that is left.
    void fitTitle();

    Subscription _following;
};

}  // namespace qelt

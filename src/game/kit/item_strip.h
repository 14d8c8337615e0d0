// A strip of items to choose from. Under it opens a box for the chosen one, whose button uses it, or buys and uses it.
#pragma once

#include <vector>

#include "engine/ui/widget.h"
#include "native/numbers.h"
#include "state/enums.h"

namespace qelt {

class ItemSlot;
enum class ItemSource;  // message/prop_message.h

class ItemStrip : public Widget {
public:
    using UseHandler = std::function<void(int item, ItemSource source)>;

    // With nothing chosen. A few items are filled up with empty slots.
    void setItems(const std::vector<int>& items);
    // Redraws the item's count and chooses it; nothing when it is not listed.
    void refresh(Id item);
    int chosen() const { return _chosen; }  // 0 for none

    // The player holds the item or can pay for it; otherwise a toast has said why not.
    void onUse(UseHandler handler) { _use = std::move(handler); }
    // The box has opened or closed, and the strip has become that much higher.
    void onResize(std::function<void(float growth)> handler) { _resized = std::move(handler); }

protected:
    Ref<Node> copy() const override { return makeNode<ItemStrip>(*this); }
    void ready() override;

private:
    void select(ItemSlot& slot);
    void showDetail();
    void pointAtChosen();
    void use();

    UseHandler _use;
    std::function<void(float)> _resized;
    int _chosen = 0;
};

// The resource whose packs have that `showtype`, if any.
constexpr std::optional<Resource> resourceOfShowtype(int showtype) {
    if (showtype < 1 || showtype > int(kCityResources.size())) return std::nullopt;
    return kCityResources[showtype - 1];
}

// Moves the item to the front, if it is there.
void putFirst(std::vector<int>& items, int item);

}  // namespace qelt

#include "framework/layouts.h"

#include "engine/scene/director.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"

namespace qelt {

Ref<Widget> loadUi(std::string_view layout) {
    if (hasLayout(layout)) return loadLayout(layout);
    diagnose("no layout {}", layout);
    return nullptr;
}

std::string sheetPath(std::string_view sheet) {
    return fmt::format("images/ui/{}.plist", sheet);
}

Subscription preloadLayouts(std::vector<std::string> layouts) {
    constexpr std::size_t kPerFrame = 8;
    Scope loads;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        loads.add(director().scheduler().after(float(i / kPerFrame) * kFrameSeconds, [layout = layouts[i]] {
            guarded([&] { preloadLayout(layout); });
            director().events().emit("core", "json_async");
        }));
    }
    return Subscription([held = std::make_shared<Scope>(std::move(loads))] { held->clear(); });
}

}  // namespace qelt

// How the HUD's elements follow the synced tables.
#pragma once

#include "framework/net_layer.h"
#include "framework/upward/hud.h"
#include "native/net_table.h"
#include "state/qz.h"

namespace qelt {

// Changes that come under the loading scene are dropped: the next `onShow` redraws everything.
inline Subscription bindHudField(std::string_view column, std::function<void(const FieldChange&)> redraw) {
    return qz.net->bindProperty(column, [redraw = std::move(redraw)](const FieldChange& change) {
        if (sceneHud()) redraw(change);
    });
}

}  // namespace qelt

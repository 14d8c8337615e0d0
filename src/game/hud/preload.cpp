// iOS reads the HUD's pictures before the city opens.
#include "engine/gfx/pictures.h"
#include "game/hud/city_ui_layer.h"
#include "message/login_message.h"

namespace qelt {

void aycnImageLoading() {
    // Frames and bars are drawn from skins, so only the icons are files.
    for (const char* file : {"menu01", "menu02", "menu03", "menu04", "menu05", "menu07", "v2/world", "v2/city",
                             "v2/chat_world", "v2/chat_union", "v2/chat_friend"}) {
        pictures().loadInBackground(fmt::format("images/ui/{}.png", file));
    }
    // Loads finish in order, and this one reports even when its file is no good.
    pictures().loadInBackground("images/ui/v2/map_menu.png", [](const Ref<Texture>&) { initCity(); });
}

}  // namespace qelt

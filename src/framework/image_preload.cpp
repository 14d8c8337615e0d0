#include "framework/image_preload.h"

#include "engine/base/files.h"
#include "engine/gfx/pictures.h"
#include "engine/scene/director.h"

namespace qelt {

void addImageAsync(const std::string& source, const std::string& target) {
    const auto picture = files().read(source);
    if (!picture || files().home().empty()) return;
    // Pictures are decoded by their content, whatever their ending.
    if (files().read(target) != picture) writeFileAtomically(files().home() / target, *picture);
    pictures().loadInBackground(target, [](const Ref<Texture>&) {
        if (isImagesInited()) director().events().emit("core", "image_init");
    });
}

void preloadSheet(const std::string& name) {
    if (files().exists(name)) pictures().addSheet(name);
}

int startInitImages() {
    return int(pictures().pendingLoads());
}

bool isImagesInited() {
    return pictures().pendingLoads() == 0;
}

}  // namespace qelt

#include "framework/image_preload.h"

#include "engine/base/files.h"
#include "engine/gfx/pictures.h"
#include "engine/scene/director.h"
#include "state/qz.h"

namespace qelt {

void addImageAsync(const std::string& source, const std::string& target) {
    const auto picture = files().read(source);
    if (!picture || files().home().empty()) return;
    // Pictures are decoded by their content, whatever their ending.
    if (files().read(target) != picture) {
        const Path written = files().home() / target;
        std::filesystem::create_directories(written.parent_path());  // a new home has none of the game's folders
        writeFileAtomically(written, *picture);
    }
    ++qz.imagesLoading;
    pictures().loadInBackground(target, [](const Ref<Texture>&) {
        if (--qz.imagesLoading == 0) director().events().emit("core", "image_init");
    });
}

void preloadSheet(const std::string& name) {
    if (files().exists(name)) pictures().addSheet(name);
}

// Only its own: the pictures that the city's entry has decoded ahead meanwhile are for its first frame to wait for, if
// it must, and a city that waited for them here would wait a retry's tenth of a second more.
int startInitImages() {
    return qz.imagesLoading;
}

bool isImagesInited() {
    return qz.imagesLoading == 0;
}

}  // namespace qelt

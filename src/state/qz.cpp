#include "state/qz.h"

#include <utility>

#include "state/log.h"

namespace qelt {

Framework qz;

// The old objects end after the new values are in place, so their destructors see a whole table.
void Framework::reset() {
    std::exchange(*this, Framework());
}

std::string getSounds(const SoundKey& sound) {
    cclog("sound {}", sound.name);
    if (qz.phone.isIos()) return fmt::format("sounds/ios/{}.mp3", sound.name);
    if (qz.phone.isAndroid()) return fmt::format("sounds/{}.ogg", sound.name);
    const std::string name = fmt::format("sounds/win32/{}.wav", sound.name);
    return files().find(name).value_or(name).string();
}

}  // namespace qelt

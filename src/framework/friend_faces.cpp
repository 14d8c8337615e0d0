/*
 * Downloads a friend's picture under a temporary name, renames it once it is complete and then
 * announces it with an event.
 */
#include "framework/friend_faces.h"

#include "engine/gfx/pictures.h"
#include "engine/scene/director.h"
#include "native/http.h"
#include "state/qz.h"

namespace qelt {

bool isFriendId(std::string_view id) {
    const auto isSafe = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
    };
    // `all_of` is true for an empty text, which would give "images/facebook/.jpg".
    return !id.empty() && std::all_of(id.begin(), id.end(), isSafe);
}

std::string friendFace(std::string_view id) {
    return fmt::format("images/facebook/{}.jpg", id);
}

Subscription getFaceBookFace(const std::string& url, const std::string& id) {
    if (!isFriendId(id) || !(url.starts_with("http://") || url.starts_with("https://"))) return {};
    const Path face = files().home() / friendFace(id);
    // "12.jpg" arrives as "12.jpg.part" in the same folder. The rename then replaces an older
    // picture, and the final name never holds half a file.
    const Path arriving = Path(face) += ".part";
    const auto announce = [id](DownloadResult result, const std::string&) {
        if (result != DownloadResult::Done) return;
        // Ahead of the event, or a listener could still get the old picture from the cache.
        pictures().forget(friendFace(id));
        director().events().emit(kFriendFaceEvent, id);
    };
    return qz.http->download({.url = url,
                              .file = arriving,
                              .process = [=] { std::filesystem::rename(arriving, face); },
                              .onProgress = [](int) {},
                              .onEnd = announce});
}

}  // namespace qelt

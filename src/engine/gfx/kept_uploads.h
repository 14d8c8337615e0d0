// Textures whose uploads a window keeps however long they idle: ones that may be drawn again at any moment, such as
// the marches of a map that is shown, where decoding the picture again would cost the frame that draws it.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/gfx/texture.h"

namespace qelt {

// How many `KeptUpload`s hold each texture, by its id.
inline std::unordered_map<std::uint64_t, int>& keptUploads() {
    static std::unordered_map<std::uint64_t, int> kept;
    return kept;
}

inline bool isUploadKept(const Texture& texture) {
    return keptUploads().contains(texture.id());
}

// Keeps a texture's uploads for as long as it lives.
class KeptUpload {
public:
    explicit KeptUpload(Ref<Texture> texture) : _texture(std::move(texture)) {
        if (_texture) ++keptUploads()[_texture->id()];
    }
    ~KeptUpload() {
        if (_texture && --keptUploads()[_texture->id()] == 0) keptUploads().erase(_texture->id());
    }
    KeptUpload(const KeptUpload&) = delete;
    KeptUpload& operator=(const KeptUpload&) = delete;

private:
    Ref<Texture> _texture;
};

}  // namespace qelt

#include "engine/gfx/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/base/diagnostics.h"
#include "engine/gfx/pages.h"

namespace qelt {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_image starts its decoders on first use, which two threads must not do at once.
void startDecoders() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

int readBigEndian(std::istream& in, int bytes) {
    unsigned value = 0;
    while (bytes-- > 0) value = value << 8 | std::uint8_t(in.get());
    return int(value);
}

Size readPngSize(std::istream& in) {
    constexpr int kSizeOffset = 16;
    in.seekg(kSizeOffset);
    const int width = readBigEndian(in, 4);
    return {float(width), float(readBigEndian(in, 4))};
}

// Walks the segments up to the frame header.
Size readJpegSize(std::istream& in) {
    constexpr int kBaselineFrame = 0xFFC0;
    constexpr int kProgressiveFrame = 0xFFC2;
    while (in) {
        const int marker = readBigEndian(in, 2);
        const int length = readBigEndian(in, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            in.ignore(1);
            const int height = readBigEndian(in, 2);
            return {float(readBigEndian(in, 2)), float(height)};
        }
        if (length < 2) break;
        in.ignore(length - 2);
    }
    return {};
}

}  // namespace

Size readPictureSize(const Path& file) {
    constexpr int kPngStart = 0x8950;
    constexpr int kJpegStart = 0xFFD8;
    constexpr float kLargestSide = 16384;
    std::ifstream in(file, std::ios::binary);
    const int start = readBigEndian(in, 2);
    const Size size = start == kPngStart ? readPngSize(in) : start == kJpegStart ? readJpegSize(in) : Size{};
    if (!in || std::min(size.width, size.height) <= 0 || std::max(size.width, size.height) > kLargestSide) {
        throw Error("{}: its header is not that of a PNG or JPEG picture", file.string());
    }
    return size;
}

Bitmap loadBitmap(const Path& file) {
    startDecoders();
    // The decoded surfaces give their pages back here, on this thread, as they are freed. Left in the heap, they went
    // back all at once later, when a frame freed the pixels of a picture uploaded beside them: 2 ms for a few of the
    // world's pictures decoded one after another.
    const auto letGo = [](SDL_Surface* surface) {
        if (surface && !SDL_MUSTLOCK(surface) && !(surface->flags & SDL_PREALLOC))
            giveBackPages(surface->pixels, std::size_t(surface->pitch) * surface->h);
        SDL_FreeSurface(surface);
    };
    std::unique_ptr<SDL_Surface, decltype(letGo)> rgba(IMG_Load(file.c_str()), letGo);
    // Most pictures come in the right order already, and a copy of a large one costs as much as a third of decoding it.
    if (rgba &&
        (rgba->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(rgba.get()) || SDL_HasColorKey(rgba.get()))) {
        const auto loaded = std::move(rgba);
        rgba.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) throw Error("{}: {}", file.string(), SDL_GetError());
    Bitmap bitmap = Bitmap::filled(rgba->w, rgba->h, {});
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = static_cast<const char*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch;
        std::memcpy(&bitmap.at(0, y), row, bitmap.width * sizeof(Color));
    }
    return bitmap;
}

void savePng(const Bitmap& bitmap, const Path& file) {
    startDecoders();
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * int(sizeof(Color)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw Error("{}: {}", file.string(), SDL_GetError());
}

}  // namespace qelt

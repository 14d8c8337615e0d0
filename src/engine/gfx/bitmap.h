// Pixels in memory, and the picture files they come from and go to.
#pragma once

#include <vector>

#include "engine/base/files.h"
#include "engine/base/geometry.h"

namespace qelt {

// Straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
    // Set by `prepareToShow` (in the rasterizer's header), which may run on any thread, so that it runs only once.
    bool readyToShow = false;
    bool opaque = false;  // every pixel, once ready to show

    static Bitmap filled(int width, int height, Color color) {
        return {width, height, std::vector<Color>(std::size_t(width) * height, color)};
    }

    Color& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    Color at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// PNG or JPEG, whatever the file's ending. All three throw an error that names the file, and suit any thread.
Bitmap loadBitmap(const Path& file);
Size readPictureSize(const Path& file);
void savePng(const Bitmap& bitmap, const Path& file);

}  // namespace qelt

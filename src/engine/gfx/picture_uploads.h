// The way of a picture from its file to the window, for the picture cache alone: decoded on threads, shared out by
// size, and handed to the window a few parts a frame, so that no frame waits long for either.
#pragma once

#include <chrono>
#include <deque>
#include <future>
#include <vector>

#include "engine/gfx/texture.h"

namespace qelt {

// Off the main thread, and ready to be uploaded.
Bitmap decodeToShow(const Path& file);

// Pictures decoded ahead but not yet in the window.
struct UploadQueue {
    std::deque<Ref<Texture>> textures;
    double costliestPart = 0;      // in milliseconds of the thread's own time, of the frame before
    double millisPerMadeByte = 0;  // of the last part that made memory
};

// Hands the window the front of the queue, a part at a time, until the frame has spent its share; a large sheet's
// rest waits for the next frame.
void uploadSome(UploadQueue& queue);

// Paints and uploads a few of the painted textures, such as texts, that a scene will draw.
void paintSome(std::deque<Ref<Texture>>& queue);

// Textures decoded again one after another on one thread, for `prepare`: there is no answer to wait for, and a scene's
// many pictures would take a frame each in the queue of loads.
struct Preparing {
    std::vector<Ref<Texture>> textures;
    std::future<std::vector<Bitmap>> pixels;
    bool givesWay = false;  // to the frames, so that a frame must not wait for it

    bool ready() const { return pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

// Decoded on up to `threads` threads, shared out by their sizes so that the threads end at about the same time. Those
// that no frame waits for yet give way to the frames.
std::vector<Preparing> decodeInShares(std::vector<Ref<Texture>> textures, std::size_t threads, bool givesWay);

// Waits for the batch, and hands its pixels to its textures. Gives those that took them.
std::vector<Ref<Texture>> primeBatch(Preparing& batch);

// For pictures drawn in this frame.
void uploadNow(Preparing& batch);

}  // namespace qelt

// The window the game is shown in and gets its input from: a real one, or none at all.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/platform/input.h"

namespace qelt {

class DrawList;
class Texture;

// What one call of `Window::preloadPart` did.
struct PartUploaded {
    std::size_t bytes = 0;
    bool more = false;     // the rest waits for another call
    std::size_t made = 0;  // bytes of the renderer's memory made for it, which costs about as much as their upload
};

// What a window spent on the textures it uploaded since it was last asked, for developers' statistics.
struct UploadTally {
    double paintingMillis = 0;  // making pixels that were not made ahead: texts, and pictures decoded on the spot
    double uploadingMillis = 0;
    double ownUploadingMillis = 0;  // on the thread's own clock, which leaves out its waits for a core
    std::size_t bytes = 0;
    std::size_t madeBytes = 0;  // of the textures made, which the driver may clear first
    int textures = 0;           // uploads begun, or parts of one
    double longestMillis = 0;   // of one texture's painting and uploading in the frame
    std::string longest;        // its file's name, or its size when it is painted
    // Textures larger than a part that went up in one piece, or were finished so, because a frame drew them before
    // their parts were all in: what the parts could not spread.
    int atOnce = 0;
    std::size_t atOnceBytes = 0;
};

// `screen` is the design size. A window shows all of it, as large as fits, with bars where the shapes differ.
class Window {
public:
    virtual ~Window() = default;

    virtual Size frameSize() const = 0;  // in pixels
    // False while a window opened aside is still opening: the frames go on, but there is nothing to show them in.
    virtual bool isOpen() const { return true; }
    // Lets go of what ties the window to the thread that opened it, so that another can take it over.
    virtual void leaveThread() {}
    virtual std::vector<InputEvent> poll(Size screen) = 0;
    // Paints a frame and shows it. The two are apart for developers' statistics: painting hands the drawing to the
    // renderer, and showing waits for it to be done, which a software renderer does on threads of its own.
    void present(const DrawList& list) {
        paint(list);
        show();
    }
    virtual void paint(const DrawList& list) = 0;
    virtual void show() {}
    // What draws the frames, for developers' statistics.
    virtual std::string renderer() const = 0;
    // Uploads a texture ahead of its first drawing, where there is anything to upload to.
    virtual void preload(const Ref<Texture>& /*texture*/) {}
    // Uploads about `bytes` more of a texture decoded ahead, so that a large one can go up over several frames; it is
    // drawn only once whole. Nothing goes up when there is nothing to upload to, or the pixels weren't made ahead.
    virtual PartUploaded preloadPart(const Ref<Texture>& /*texture*/, std::size_t /*bytes*/) { return {}; }
    // The bytes of memory that the texture's next part will make, which cost more than the upload of as many: a
    // large texture's first part, or one that begins a band of its rows, makes more than a part's worth at once.
    virtual std::size_t nextPartMakes(const Texture& /*texture*/) const { return 0; }
    // Since the last call; nothing where there is nothing to upload to.
    virtual UploadTally takeUploadTally() { return {}; }

    // `field` is where the text is, so that an input method can stand beside it.
    virtual void startTextInput(const Rect& field, Size screen) = 0;
    virtual void stopTextInput() = 0;
    virtual std::string clipboard() const = 0;
    virtual void setClipboard(const std::string& text) = 0;
};

// Throws when there is no display.
std::unique_ptr<Window> openWindow(const std::string& title, int width, int height);
// Opening a window takes a while, most of it the graphics driver's getting ready, so this one opens on a thread of its
// own while the caller goes on, and stands for the window meanwhile: its frame is the size asked for, it gives no
// input and takes no picture. The caller's thread uses it from then on, and starts no other part of SDL until it is
// open. The error of a window that could not open is thrown by the first use that finds it.
std::unique_ptr<Window> openWindowAside(const std::string& title, int width, int height);
// Shows nothing, gives no input, and keeps a clipboard of its own.
std::unique_ptr<Window> headlessWindow(int width = 720, int height = 1280);
// The same, but it uploads every texture a frame draws, and those decoded ahead, into a software renderer with no
// display, as a window without a graphics card does: what a benchmark needs to see of a window's frames.
std::unique_ptr<Window> uploadingWindow(int width = 720, int height = 1280);

}  // namespace qelt

// The texture and frame caches: pictures by name, from sprite sheets or from files.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/gfx/texture.h"

namespace qelt {

class DrawList;
class Node;

// A picture file decoded on a thread of its own before there is a director to hand it to, as the loading screen's
// background is while the window opens. `Pictures::adopt` takes it.
class PictureAhead {
public:
    PictureAhead(std::string name, const Path& file);

    // Until it is decoded, for a rig that has no window to open meanwhile.
    void wait() const { _pixels.wait(); }

private:
    friend class Pictures;
    std::string _name;
    Path _file;
    std::future<std::vector<Bitmap>> _pixels;
};

// A name is looked up as a frame of a loaded sheet, then as a file, then under "images/" and "images/ui/".
class Pictures {
public:
    enum class Loading { Inline, Threaded };

    Pictures();
    ~Pictures();

    // Empty when there is none; `get` also gives a diagnostic. A malformed file throws.
    Frame find(std::string_view name);
    Frame get(std::string_view name);
    Frame findInSheets(std::string_view name) const;
    // Files only; null when there is none.
    Ref<Texture> findTexture(std::string_view name);

    // A sheet is JSON, whatever its ending: {"image": "file.png", "frames": {"name": [x, y, width, height]}}, y from
    // the top, the image beside it. A missing sheet gives a diagnostic and false; a malformed one throws.
    bool addSheet(std::string_view name);
    void removeSheet(std::string_view name);
    bool hasSheet(std::string_view name) const;

    // Decodes a picture file ahead of its use. `done` runs on a later frame, with null when the file is no good.
    void loadInBackground(std::string_view name, std::function<void(Ref<Texture>)> done = {});
    // Adds the sheet now, and decodes its image as `loadInBackground` does, so that its first drawing needn't wait.
    // A sheet added before has its image decoded again when a window has let go of it.
    void loadSheetInBackground(std::string_view name);
    // How soon a frame will draw what is decoded ahead.
    enum class Need { Later, Soon };
    // Decodes a sheet's image as `prepare` does, without adding the sheet.
    void prepareSheetImage(std::string_view name, Need need = Need::Later);
    // A sheet's image, whether the sheet is added or not; null when there is none, or the sheet is no good.
    Ref<Texture> findSheetImage(std::string_view name);
    // Decodes textures read from files ahead of their next drawing, unless a window holds them or their pixels are
    // made. Only where loads are threaded. Their threads give way to the frames, unless a frame will soon wait for
    // them, as the next few frames draw the cloud that begins to close.
    void prepare(const Ref<Texture>& texture, Need need = Need::Later);
    void prepare(std::vector<Ref<Texture>> textures, Need need = Need::Later);
    // The picture decoded ahead becomes that of its name, if the name still leads to its file and nothing has made
    // its pixels meanwhile; the first frame that draws it waits for the thread. Only where loads are threaded.
    void adopt(PictureAhead ahead);
    // Every texture that the node and all below it would draw now.
    void prepareDrawing(Node& node);
    std::vector<Ref<Texture>> drawnBy(Node& node);
    // Whether any of them is still being decoded ahead, or waits to go up to the window, so that a frame that drew it
    // now would decode or upload it whole itself.
    bool onTheirWay(const std::vector<Ref<Texture>>& textures);
    // They go up to the window before the others decoded ahead, once decoded.
    void sendFirst(const std::vector<Ref<Texture>>& textures);
    // Paints the texts and emoji that the node and all below it would draw were it shown, and uploads them, a few a
    // frame, so that the frame that first shows them needn't: one emoji takes milliseconds. Only where loads are
    // threaded.
    void paintAhead(Node& node);
    // Whether the window should leave this frame unshown: one that has shown nothing yet, or one that shows a scene
    // revealed behind the last frame shown, meets pictures still on their way that would go up whole in it. Those
    // that no thread decodes in time are decoded now, and they go up first meanwhile, in parts, for half a second at
    // most before a window's first frame and a third of one before a scene's. A window is empty until its first
    // frame anyway, and the frame before a scene revealed behind it is one that shows nothing moving, such as the
    // loading screen, so showing the next a few frames later, whole, flashes nothing.
    bool holdsFrame(const DrawList& list);
    // The scene that has just entered is revealed behind the last frame shown: `holdsFrame` holds its first frames.
    void revealBehind();
    // Decodes the pictures that the list draws and no window holds, on the decoding threads together, so that a frame
    // that meets many of them, as the first of a scene does, needn't decode them one after another. Only where loads
    // are threaded.
    void decodeDrawn(const DrawList& list);
    std::size_t pendingLoads() const;
    // Whether pictures decoded or painted ahead still wait to be decoded or uploaded.
    bool uploadsPending() const;
    // Whether some are decoded and wait only to be uploaded.
    bool uploadsQueued() const;
    // Whether `prepare` decodes anything: only where loads are threaded.
    bool preparesAhead() const;
    // Inline, the default, finishes every load on the next frame.
    void setLoading(Loading loading);
    // Whether a frame uploads some of the pictures decoded ahead.
    enum class Uploads { AFew, Held };
    // The director calls this once a frame.
    void finishLoads(Uploads uploads = Uploads::AFew);

    // Forgets the textures that no node and no loaded sheet uses.
    void purgeUnused();
    // Forgets one file, so that the next look-up reads it again.
    void forget(std::string_view name);

private:
    struct State;
    std::unique_ptr<State> _state;
};

// The director's.
Pictures& pictures();

}  // namespace qelt

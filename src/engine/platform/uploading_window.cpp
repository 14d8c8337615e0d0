// A window with no display that still pays for its uploads, for the benchmarks: SDL's software renderer keeps each
// texture in memory as a window without a graphics card does, and so costs what its uploads cost there.
#include <SDL.h>

#include "engine/platform/sdl_painter.h"
#include "engine/platform/window.h"

namespace qelt {
namespace {

class UploadingWindow final : public Window {
public:
    explicit UploadingWindow(Size size)
        : _size(size),
          _surface(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface),
          _renderer(_surface ? SDL_CreateSoftwareRenderer(_surface.get()) : nullptr, SDL_DestroyRenderer) {
        if (!_renderer) throw Error("no software renderer: {}", SDL_GetError());
        _painter.emplace(*_renderer);
    }
    ~UploadingWindow() override { _painter.reset(); }

    Size frameSize() const override { return _size; }
    std::vector<InputEvent> poll(Size) override { return {}; }
    // The drawing itself is the renderer's work, which a graphics card, or software OpenGL's own threads, would do.
    void paint(const DrawList& list) override { _painter->uploadOnly(list, Letterbox(_size, list.screen())); }
    std::string renderer() const override { return "uploads alone, in software"; }
    void preload(const Ref<Texture>& texture) override { _painter->preload(texture); }
    PartUploaded preloadPart(const Ref<Texture>& texture, std::size_t bytes) override {
        return _painter->preloadPart(texture, bytes);
    }
    std::size_t nextPartMakes(const Texture& texture) const override { return _painter->nextPartMakes(texture); }
    UploadTally takeUploadTally() override { return _painter->takeTally(); }
    void startTextInput(const Rect&, Size) override {}
    void stopTextInput() override {}
    std::string clipboard() const override { return _clipboard; }
    void setClipboard(const std::string& text) override { _clipboard = text; }

private:
    Size _size;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> _surface;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    std::optional<SdlPainter> _painter;
    std::string _clipboard;
};

}  // namespace

std::unique_ptr<Window> uploadingWindow(int width, int height) {
    return std::make_unique<UploadingWindow>(Size{float(width), float(height)});
}

}  // namespace qelt

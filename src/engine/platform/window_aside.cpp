#include <SDL.h>

#include <future>
#include <optional>

#include "engine/base/start_trace.h"
#include "engine/platform/window.h"

namespace qelt {
namespace {

class WindowAside final : public Window {
public:
    WindowAside(const std::string& title, int width, int height)
        : _asked{float(width), float(height)}, _opening(std::async(std::launch::async, [title, width, height] {
              try {
                  auto window = openWindow(title, width, height);
                  window->leaveThread();
                  traceStart("window open");
                  return window;
              } catch (...) {
                  // SDL keeps the error in storage of this thread, which it lets go only for threads of its making.
                  SDL_TLSCleanup();
                  throw;
              }
          })) {}

    Size frameSize() const override { return open() ? _window->frameSize() : _asked; }
    bool isOpen() const override { return open() != nullptr; }
    std::vector<InputEvent> poll(Size screen) override {
        return open() ? _window->poll(screen) : std::vector<InputEvent>{};
    }
    void paint(const DrawList& list) override {
        if (open()) _window->paint(list);
    }
    void show() override {
        if (open()) _window->show();
    }
    std::string renderer() const override { return opened().renderer(); }
    void preload(const Ref<Texture>& texture) override {
        if (open()) _window->preload(texture);
    }
    // Until the window is there, a texture waits in its queue for it, as though this frame had sent all it may.
    PartUploaded preloadPart(const Ref<Texture>& texture, std::size_t bytes) override {
        return open() ? _window->preloadPart(texture, bytes) : PartUploaded{.bytes = bytes, .more = true};
    }
    std::size_t nextPartMakes(const Texture& texture) const override {
        return open() ? _window->nextPartMakes(texture) : 0;
    }
    UploadTally takeUploadTally() override { return open() ? _window->takeUploadTally() : UploadTally{}; }
    void startTextInput(const Rect& field, Size screen) override { opened().startTextInput(field, screen); }
    void stopTextInput() override { opened().stopTextInput(); }
    std::string clipboard() const override { return opened().clipboard(); }
    void setClipboard(const std::string& text) override { opened().setClipboard(text); }

private:
    // The window once it is open, without waiting for it.
    Window* open() const {
        if (!_window && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            _window = _opening.get();
        return _window.get();
    }
    Window& opened() const {
        if (!_window) _window = _opening.get();
        return *_window;
    }

    Size _asked;
    mutable std::future<std::unique_ptr<Window>> _opening;
    mutable std::unique_ptr<Window> _window;
};

}  // namespace

std::unique_ptr<Window> openWindowAside(const std::string& title, int width, int height) {
    return std::make_unique<WindowAside>(title, width, height);
}

}  // namespace qelt

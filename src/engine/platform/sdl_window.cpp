/*
 * Opens the real window through SDL and serves it as a `Window`. Opening starts SDL's video, makes
 * the window and its renderer, then runs one hidden round of drawing so that the driver is ready.
 * After that, events flow in through `poll`, which turns SDL's into the engine's own in screen
 * coordinates, and draw lists flow out through `paint` to the painter, then `show`. Two
 * letterboxes are in use: one in pixels for drawing, and one in window units for the pointer and
 * text fields.
 */
#include <SDL.h>

#include <cstdint>
#include <optional>

#include "engine/platform/sdl_painter.h"
#include "engine/platform/window.h"

namespace qelt {
namespace {

// In window units, for width and height alike, so a dense display has more pixels than this.
constexpr int kSmallestSide = 240;

// Holds SDL's video for as long as the window exists. SDL counts the starts of a subsystem, so
// each successful start needs exactly one quit, which is why this can't be copied.
class VideoSystem {
public:
    VideoSystem() {
        // The click that brings the window to the front also arrives as a press, instead of being
        // swallowed.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // On X11 SDL asks the compositor to step aside by default; this is read when a window is
        // made, so it is set before.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("no display: {}", SDL_GetError());
        // Without a display SDL falls back to a driver that shows nothing, which only counts when it was asked for.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            // A constructor that throws gets no destructor call, so the start just made is undone
            // here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw Error("no display to open a window on");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Takes over what an SDL call has just made. The error is read at once, before another SDL call
// can replace it, and the result is never null.
template <class T>
std::unique_ptr<T, void (*)(T*)> owned(T* made, void (*destroy)(T*)) {
    if (!made) throw Error("cannot open a window: {}", SDL_GetError());
    return {made, destroy};
}

std::optional<Key> shortcutOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_a: return Key::SelectAll;
        case SDLK_c: return Key::Copy;
        case SDLK_x: return Key::Cut;
        case SDLK_v: return Key::Paste;
        default: return std::nullopt;
    }
}

// With Ctrl or the GUI key held only the four shortcuts count, so Ctrl+Left gives nothing. Plain
// letters give nothing here either, since they arrive as text.
std::optional<Key> keyOf(const SDL_KeyboardEvent& event) {
    if (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) return shortcutOf(event.keysym.sym);
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        // A held key repeats, which suits deleting and moving the cursor, but a held Escape or
        // Back must count once.
        case SDLK_AC_BACK: return event.repeat ? std::nullopt : std::optional(Key::Escape);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

// SDL sends the size change whether the user or the program caused it, and a separate resized
// event only for some of these, so listening to this one reports each change once.
std::optional<InputEvent> windowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return input::Minimised{};
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return input::Restored{};
        case SDL_WINDOWEVENT_SIZE_CHANGED: return input::Resized{};
        default: return std::nullopt;
    }
}

// A driver that draws in software makes the code for each way of drawing the first time it meets it, which would
// otherwise be in the first frame of the thread that draws. Meets the ways the painter draws in: textured or not,
// opaque, blended and added, clipped, scaled smoothly. Nothing of it is shown.
void meetTheWaysOfDrawing(SDL_Renderer& renderer) {
    constexpr int kSide = 2;
    SDL_Texture* texture = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    // This is only a warm-up, so the window opens all the same without it.
    if (!texture) return;
    const std::uint32_t pixels[kSide * kSide]{};
    SDL_UpdateTexture(texture, nullptr, pixels, kSide * int(sizeof(std::uint32_t)));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const SDL_Rect clip{0, 0, 1, 1};
    SDL_RenderSetClipRect(&renderer, &clip);
    const SDL_Vertex corners[4]{{{0, 0}, {0, 0, 0, 0}, {0, 0}},
                                {{1, 0}, {0, 0, 0, 0}, {1, 0}},
                                {{1, 1}, {0, 0, 0, 0}, {1, 1}},
                                {{0, 1}, {0, 0, 0, 0}, {0, 1}}};
    const int indices[6]{0, 1, 2, 0, 2, 3};
    // Two draws in each of three modes, six in all. A textured draw blends by the texture's mode
    // and an untextured one by the renderer's, so both are set.
    for (const SDL_BlendMode mode : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD}) {
        SDL_SetTextureBlendMode(texture, mode);
        SDL_RenderGeometry(&renderer, texture, corners, 4, indices, 6);
        SDL_SetRenderDrawBlendMode(&renderer, mode);
        SDL_RenderGeometry(&renderer, nullptr, corners, 4, indices, 6);
    }
    // The clip is the renderer's state and would otherwise outlast this function.
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_RenderClear(&renderer);
    // SDL only queues the draws above; flushing makes the driver meet them now, on this thread.
    SDL_RenderFlush(&renderer);
    SDL_DestroyTexture(texture);
}

class SdlWindow final : public Window {
public:
    SdlWindow(const std::string& title, int width, int height)
        : _window(owned(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                        SDL_DestroyWindow)),
          _renderer(owned(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer)),
          _painter(*_renderer) {
        SDL_SetWindowMinimumSize(_window.get(), kSmallestSide, kSmallestSide);
        // SDL may begin with text input on; from here text comes only after `startTextInput`.
        SDL_StopTextInput();
        meetTheWaysOfDrawing(*_renderer);
    }

    Size frameSize() const override {
        int width = 0;
        int height = 0;
        // In pixels, unlike the window's size: a window of 720 by 1280 units on a display twice as
        // dense gives 1440 by 2560.
        SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
        return {float(width), float(height)};
    }

    // Empties SDL's queue, in order, and drops events that have no counterpart in the engine.
    std::vector<InputEvent> poll(Size screen) override {
        std::vector<InputEvent> events;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // The painter's textures are gone after a reset, so it must drop them before the next
            // paint.
            if (event.type == SDL_RENDER_DEVICE_RESET) _painter.forgetTextures();
            if (auto translated = translate(event, pointerBox(screen))) events.push_back(std::move(*translated));
        }
        return events;
    }

    // SDL queues what is drawn: flushed, the renderer has it all before the frame is shown.
    void paint(const DrawList& list) override {
        _painter.paint(list, Letterbox(frameSize(), list.screen()));
        SDL_RenderFlush(_renderer.get());
    }
    void show() override { SDL_RenderPresent(_renderer.get()); }

    void preload(const Ref<Texture>& texture) override { _painter.preload(texture); }
    PartUploaded preloadPart(const Ref<Texture>& texture, std::size_t bytes) override {
        return _painter.preloadPart(texture, bytes);
    }
    std::size_t nextPartMakes(const Texture& texture) const override { return _painter.nextPartMakes(texture); }
    UploadTally takeUploadTally() override { return _painter.takeTally(); }

    // An OpenGL renderer's context is current on one thread at a time, and its next drawing makes it current on the
    // thread that draws. SDL keeps its own storage for each thread, and lets go of it only for threads of its making.
    void leaveThread() override {
        // Must be the last use on the old thread, since drawing there again would take the context
        // back.
        if (SDL_GL_GetCurrentContext()) SDL_GL_MakeCurrent(_window.get(), nullptr);
        SDL_TLSCleanup();
    }

    std::string renderer() const override {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(_renderer.get(), &info);
        std::string name = fmt::format("{} on {}", info.name ? info.name : "?", SDL_GetCurrentVideoDriver());
        if (info.flags & SDL_RENDERER_PRESENTVSYNC) name += " with vsync";
        // An OpenGL renderer leaves its context current, so the driver can say what it is, such as llvmpipe.
        using GetString = const unsigned char* (*)(unsigned);
        constexpr unsigned kGlRenderer = 0x1F01;
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        if (std::string_view(info.name ? info.name : "").starts_with("opengl") && getString) {
            if (const auto* gl = getString(kGlRenderer))
                name += fmt::format(" ({})", reinterpret_cast<const char*>(gl));
        }
        return name;
    }

    void startTextInput(const Rect& field, Size screen) override {
        const Letterbox box = pointerBox(screen);
        // Screen heights count upwards and window heights downwards, so the field's top edge gives
        // the rectangle's corner. With a 720 by 1280 screen in a 360 by 640 window, x 100 and top
        // 300 become 50 and (1280 - 300) * 0.5 = 490.
        const Vec2 corner = box.toWindow({field.x, field.top()});
        const SDL_Rect rect{int(corner.x), int(corner.y), int(field.width * box.scale), int(field.height * box.scale)};
        SDL_StartTextInput();
        SDL_SetTextInputRect(&rect);
    }
    void stopTextInput() override { SDL_StopTextInput(); }

    std::string clipboard() const override {
        // SDL hands over a copy that must be freed with `SDL_free`; the returned string is made
        // before that happens.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }
    void setClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

private:
    // On a dense display the pointer counts in larger units than pixels.
    Letterbox pointerBox(Size screen) const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(_window.get(), &width, &height);
        return {{float(width), float(height)}, screen};
    }

    // Positions over the bars are not clamped: a 720 wide screen in a 1000 by 1280 window starts
    // at 140, so a pointer at 100 gives x = -40.
    std::optional<InputEvent> translate(const SDL_Event& event, const Letterbox& box) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
                _pointer = box.toScreen({float(event.button.x), float(event.button.y)});
                if (event.type == SDL_MOUSEBUTTONUP) return input::FingerUp{_pointer};
                return input::FingerDown{_pointer};
            case SDL_MOUSEMOTION:
                _pointer = box.toScreen({float(event.motion.x), float(event.motion.y)});
                // Motion without the left button sends nothing, but its position is kept for the
                // wheel, whose event is given the last one known.
                if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
                return input::FingerMove{_pointer};
            case SDL_MOUSEWHEEL: return input::Wheel{_pointer, event.wheel.preciseY};
            case SDL_KEYDOWN:
                if (const auto key = keyOf(event.key)) return input::KeyPress{*key};
                return std::nullopt;
            case SDL_TEXTINPUT: return input::Text{event.text.text};
            case SDL_TEXTEDITING: return input::Composition{event.edit.text};
            case SDL_WINDOWEVENT: return windowChange(event.window);
            case SDL_QUIT: return input::Close{};
            default: return std::nullopt;
        }
    }

    // The order of these members matters: each needs the one before it, and they are destroyed in
    // reverse, so the painter goes before its renderer, and video stops last.
    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    SdlPainter _painter;
    Vec2 _pointer;
};

}  // namespace

std::unique_ptr<Window> openWindow(const std::string& title, int width, int height) {
    return std::make_unique<SdlWindow>(title, width, height);
}

}  // namespace qelt

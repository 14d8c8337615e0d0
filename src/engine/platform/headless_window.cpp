/*
 * A window without a display: it reports the fixed size it was made with, yields no input and
 * ignores what is painted, so a texture's painter never runs on its account. Only the clipboard
 * keeps state, handing back the last text set.
 */
#include "engine/platform/window.h"

namespace qelt {
namespace {

class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(Size size) : _size(size) {}

    Size frameSize() const override { return _size; }
    std::vector<InputEvent> poll(Size) override { return {}; }
    void paint(const DrawList&) override {}
    std::string renderer() const override { return "no window"; }
    void startTextInput(const Rect&, Size) override {}
    void stopTextInput() override {}
    std::string clipboard() const override { return _clipboard; }
    void setClipboard(const std::string& text) override { _clipboard = text; }

private:
    Size _size;
    std::string _clipboard;
};

}  // namespace

std::unique_ptr<Window> headlessWindow(int width, int height) {
    return std::make_unique<HeadlessWindow>(Size{float(width), float(height)});
}

}  // namespace qelt

/*
 * Draws a percentage as a filled bar, as a bar with a knob, or as a sweep around a centre.
 * ProgressBar keeps the value, and setPercent brings it into range, so the drawing code uses it
 * without further checks. Slider turns a touch into a percentage along its track, stores it
 * through setPercent and tells its handler. RadialProgress draws a fan of triangles textured with
 * its picture or its fill.
 */
#include "engine/ui/progress.h"

#include <numbers>

#include "engine/gfx/pictures.h"
#include "engine/scene/director.h"
#include "engine/ui/layout_properties.h"

namespace qelt {
namespace {

constexpr Size kBarSize{240, 26};
constexpr Size kSliderSize{240, 52};
constexpr float kRadialSide = 72;
constexpr float kTrackHeight = 20;
constexpr float kKnobSide = 42;

}  // namespace

ProgressBar::ProgressBar() : _fill(themeSkin("fillGreen")) {
    setAnchor(kAnchorCentre);
    setSkin("track");
    setFlow({});
}

void ProgressBar::setPercent(double percent) {
    // std::clamp would let a NaN through, as comparisons with it are false, and the fill would get
    // a length that is no number.
    _percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0);
}

void ProgressBar::configure(const LayoutProperties& properties) {
    Widget::configure(properties);
    _fill = properties.skin("fillSkin").value_or(_fill);
    setPercent(properties.number("percent").value_or(0));
}

Size ProgressBar::naturalSize(std::optional<float>) {
    return kBarSize;
}

void ProgressBar::draw(DrawList& list) {
    drawBar(list, localBounds());
}

void ProgressBar::drawBar(DrawList& list, const Rect& track) const {
    drawSkin(list, skin(), track);
    if (_percent <= 0) return;
    const float rim = skin().borderWidth;
    Rect filled = inside(track, {rim, rim, rim, rim});
    // With a rim of 2, a track of 240 by 26 leaves 236 by 22 inside. At 5 percent the length is
    // 11.8, so the fill is drawn 22 wide and cut off 2 + 11.8 units from the track's left.
    const float length = filled.width * float(_percent / 100);
    // A fill shorter than it is high would poke out of the round end, so a round one is cut to length instead.
    filled.width = std::max(length, filled.height);
    const Rect clip = list.clip();
    const Rect shown = list.pen.transform.bounds({track.x, track.y, rim + length, track.height});
    // The clip is narrowed, not replaced, so that a bar half scrolled out of a view stays within
    // that view; the old one is put back for what is drawn next.
    if (length < filled.width) list.setClip(overlap(clip, shown));
    drawSkin(list, isBright() ? _fill : themeSkin("disc"), filled);
    if (length < filled.width) list.setClip(clip);
}

Slider::Slider() {
    setFill("fillBlue");
    setTouchable(true);
    contentChanged();
}

Size Slider::naturalSize(std::optional<float>) {
    return kSliderSize;
}

// The knob's middle travels along this, so that the knob stays inside the widget.
Rect Slider::track() const {
    return {kKnobSide / 2, (size().height - kTrackHeight) / 2, std::max(size().width - kKnobSide, 1.0F), kTrackHeight};
}

void Slider::touched(TouchPhase phase) {
    if (phase == TouchPhase::Moved) director().touches().takeOver(*this);
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved) {
        const double before = percent();
        // In a slider 240 wide the track starts at 21 and is 198 long, so a finger at 120 gives 50
        // percent. setPercent clamps, so dragging on past an end changes nothing and raises no
        // event.
        setPercent(100.0 * (toLocal(touch().point).x - track().x) / track().width);
        const auto handler = _changed;
        if (handler && percent() != before) guarded([&] { handler(*this, percent()); });
    }
    ProgressBar::touched(phase);
}

void Slider::draw(DrawList& list) {
    const Rect way = track();
    drawBar(list, {way.x - kTrackHeight / 2, way.y, way.width + kTrackHeight, way.height});
    const Vec2 knob{way.x + way.width * float(percent() / 100), way.centre().y};
    drawSkin(list, themeSkin(isBright() ? "knob" : "disc"),
             {knob.x - kKnobSide / 2, knob.y - kKnobSide / 2, kKnobSide, kKnobSide});
}

RadialProgress::RadialProgress() {
    contentChanged();
}

void RadialProgress::setSweepPicture(std::string_view picture) {
    _sweep = pictures().get(picture);
    setSkin(Skin{});
    contentChanged();
}

void RadialProgress::configure(const LayoutProperties& properties) {
    if (const auto picture = properties.string("sweep")) setSweepPicture(*picture);
    ProgressBar::configure(properties);
}

Size RadialProgress::naturalSize(std::optional<float>) {
    return _sweep ? _sweep.size() : Size{kRadialSide, kRadialSide};
}

void RadialProgress::draw(DrawList& list) {
    drawSkin(list, skin(), localBounds());
    const float rim = skin().borderWidth;
    const Rect box = inside(localBounds(), {rim, rim, rim, rim});
    const Frame frame = _sweep ? _sweep : skinFrame(fill(), box.size());
    if (!frame) return;

    // `offset` runs from -1 to 1 across the box, y upwards.
    const auto vertex = [&](Vec2 offset) {
        const Vec2 share = (offset + Vec2{1, 1}) / 2;
        const Rect& uv = frame.uv();
        return Vertex{.position = {box.x + share.x * box.width, box.y + share.y * box.height},
                      .uv = {uv.x + share.x * uv.width, uv.y + (1 - share.y) * uv.height}};
    };
    const auto onEdge = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 ray{std::sin(angle), std::cos(angle)};
        // Dividing by the larger component moves the point from the circle out to the box's edge:
        // an eighth of a turn, about (0.71, 0.71), becomes the corner (1, 1).
        return vertex(ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    // Eighths of a turn end at the box's corners, so the triangles cover all of it.
    constexpr float kEighth = 0.125F;
    const auto swept = float(percent() / 100);
    // At 30 percent the triangles end at 0.125, 0.25 and 0.3 of a turn. An eighth is exact in
    // binary, so a full turn takes exactly eight.
    for (float from = 0; from < swept; from += kEighth) {
        list.triangle(frame.texture(), vertex({}), onEdge(from), onEdge(std::min(from + kEighth, swept)));
    }
}

}  // namespace qelt

/*
 * Nodes that show a frame or a plain colour, and an action that steps a sprite through frames. A
 * sprite's frame and blend change through `setFrame` and `setBlend`, which keep the node's size
 * and its plain picture in step.
 */
#include "engine/gfx/sprite.h"

#include <algorithm>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/pictures.h"

namespace qelt {

Sprite::Sprite() {
    setAnchor(kAnchorCentre);
    setBlend(Blend::Alpha);
}

// `setBlend` hands over the address of this sprite's own `_frame`; the other sprite's may not live
// as long.
Sprite::Sprite(const Sprite& other) : Node(other), _frame(other._frame) {
    setBlend(other._blend);
}

Sprite::Sprite(Frame frame) : Sprite() {
    setFrame(std::move(frame));
}

Sprite::Sprite(std::string_view picture) : Sprite(pictures().get(picture)) {}

void Sprite::setFrame(Frame frame) {
    _frame = std::move(frame);
    setSize(_frame.size());
    setBlend(_blend);  // which promises the new frame
}

void Sprite::setPicture(std::string_view picture) {
    setFrame(pictures().get(picture));
}

void Sprite::setBlend(Blend blend) {
    _blend = blend;
    setPlainPicture(blend == Blend::Alpha ? &_frame : nullptr);
}

std::uint8_t Sprite::alphaAt(Vec2 screenPoint) const {
    // An empty sprite has nothing to hit, and the fractions below would divide by zero.
    if (size().width <= 0 || size().height <= 0) return 0;
    const Vec2 local = toLocal(screenPoint);
    const Vec2 fraction{local.x / size().width, local.y / size().height};
    // Mirrored as the picture is: on a sprite flipped in x, 0.25 across reads the frame at 0.75.
    return _frame.alphaAt({isFlippedX() ? 1 - fraction.x : fraction.x, isFlippedY() ? 1 - fraction.y : fraction.y});
}

void Sprite::draw(DrawList& list) {
    list.pen.blend = _blend;
    list.picture(_frame, localBounds());
}

ColorNode::ColorNode(Color color, Size size) {
    setColor(color);
    setOpacity(color.a);
    setCascadeOpacity(false);  // a dimming backdrop must not dim what stands on it
    setSize(size);
}

void ColorNode::draw(DrawList& list) {
    list.fill(localBounds(), {});
}

Action act::animate(std::vector<Frame> frames, float secondsPerFrame) {
    if (frames.empty()) throw Error("an animation needs frames");
    const int count = int(frames.size());
    // Copies of the tween's function share this one list.
    const auto shared = std::make_shared<const std::vector<Frame>>(std::move(frames));
    return tween(secondsPerFrame * float(count), [shared, count](Node& node, float t) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite) throw Error("\"{}\" is no sprite and cannot show frames", node.path());
        // At t = 1 the index would be `count`, so it is clamped: of 4 frames, t = 0.5 shows index
        // 2 and t = 1 index 3.
        const Frame& frame = (*shared)[std::clamp(int(t * float(count)), 0, count - 1)];
        // `setFrame` also resets the size, so it runs only when the frame differs.
        if (frame.uv() != sprite->frame().uv() || frame.texture() != sprite->frame().texture()) sprite->setFrame(frame);
    });
}

}  // namespace qelt

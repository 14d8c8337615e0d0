// The plain drawing nodes: a picture, and a rectangle of one colour.
#pragma once

#include <vector>

#include "engine/gfx/texture.h"
#include "engine/scene/node.h"

namespace qelt {

// Anchored at its centre. The picture is stretched over the node's size, which each new picture sets to its own.
// Neighbouring sprites of one sheet are drawn in one call, so a plain node serves as a sprite batch. Aligned to a cache
// line, so that what its parent's drawing reads of it lies in one.
class alignas(kCacheLine) Sprite : public Node {
public:
    Sprite();
    Sprite(const Sprite& other);
    explicit Sprite(Frame frame);
    // A missing picture gives a diagnostic and an empty sprite.
    explicit Sprite(std::string_view picture);

    const Frame& frame() const { return _frame; }
    void setFrame(Frame frame);
    void setPicture(std::string_view picture);
    void setBlend(Blend blend);

    // The picture's alpha under a screen point, flips included; 0 beside it.
    std::uint8_t alphaAt(Vec2 screenPoint) const;

protected:
    // A sprite that needs more drawn gets a child.
    void draw(DrawList& list) final;
    void drawTree(DrawList& list, const Pen& inherited) final { Node::drawTree(list, inherited); }
    Ref<Node> copy() const override { return makeNode<Sprite>(*this); }

private:
    Frame _frame;
    Blend _blend = Blend::Alpha;
};

// Fills its size with the node's colour and opacity, which it does not pass on.
class ColorNode : public Node {
public:
    explicit ColorNode(Color color = {}, Size size = {});

protected:
    void draw(DrawList& list) override;
    Ref<Node> copy() const override { return makeNode<ColorNode>(*this); }
};

namespace act {
// Shows the frames in turn on a sprite, and leaves the last.
Action animate(std::vector<Frame> frames, float secondsPerFrame);
}  // namespace act

}  // namespace qelt

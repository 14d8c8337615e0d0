// The node: a thing in the scene tree, with a place, children, actions and listeners.
#pragma once

#include <bit>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/gfx/pen.h"
#include "engine/scene/actions.h"
#include "engine/scene/touch.h"

namespace qelt {

class DrawList;
class Frame;
class Node;
class Texture;

using Tag = std::int64_t;
inline constexpr Tag kNoTag = -1;

inline constexpr Vec2 kAnchorCentre{0.5F, 0.5F};

// What the memory brings in at a time; the hot parts of a sprite are laid out in its lines.
inline constexpr std::size_t kCacheLine = 64;

// Parents hear `Enter` and `EnterFinished` before their children, and the others after them.
enum class NodeEvent { Enter, EnterFinished, ExitStarted, Exit, Cleanup };

// Deletes the node when the frame ends; at once when there is no director.
void destroyLater(Node* node);

// The only way to make a node. Its constructor may add children and run actions, but cannot take a Handle to itself.
template <class T = Node, class... Args>
Ref<T> makeNode(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...), destroyLater);
}

// A node's own space has its origin at its bottom left corner. Scenes and layers are plain nodes.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    // For `copy`: the name, tag, place and appearance, without parent, children, actions or listeners.
    Node(const Node& other);
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    Tag tag() const { return _tag; }
    void setTag(Tag tag) { _tag = tag; }
    // The names from the root down, for messages.
    std::string path() const;

    // Place. The position is that of the anchor, in the parent's space.

    Vec2 position() const { return _drawn.position; }
    void setPosition(Vec2 position) { _drawn.position = position; }
    void setPosition(float x, float y) { _drawn.position = {x, y}; }
    void setX(float x) { _drawn.position.x = x; }
    void setY(float y) { _drawn.position.y = y; }
    Size size() const { return _props.size; }
    void setSize(Size size);
    Vec2 anchor() const { return _props.anchor; }
    void setAnchor(Vec2 fractions);
    float scale() const { return _props.scale.x; }
    float scaleX() const { return _props.scale.x; }
    float scaleY() const { return _props.scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    float rotation() const { return _props.rotation; }
    void setRotation(float degreesClockwise);

    Transform toParentTransform() const;
    Transform toScreenTransform() const;
    Vec2 toScreen(Vec2 local) const { return toScreenTransform().apply(local); }
    Vec2 toLocal(Vec2 screenPoint) const { return toScreenTransform().inverse().apply(screenPoint); }
    Rect localBounds() const { return {0, 0, _props.size.width, _props.size.height}; }
    Rect bounds() const { return toParentTransform().bounds(localBounds()); }  // in the parent's space
    Rect screenBounds() const { return toScreenTransform().bounds(localBounds()); }
    bool containsScreenPoint(Vec2 point) const { return localBounds().contains(toLocal(point)); }

    // Appearance. Flips and the look apply to the node's own drawing, not to its children.

    bool isVisible() const { return _drawn.flags.visible; }
    void setVisible(bool visible);
    // In the running scene, and visible with all its ancestors.
    bool isShown() const;
    bool isFlippedX() const { return _drawn.flags.flippedX; }
    bool isFlippedY() const { return _drawn.flags.flippedY; }
    void setFlippedX(bool flipped) { _drawn.flags.flippedX = flipped; }
    void setFlippedY(bool flipped) { _drawn.flags.flippedY = flipped; }
    // Multiplies what the node draws. Its alpha is the opacity, which `setColor` leaves alone.
    Color color() const { return _drawn.color; }
    void setColor(Color color) { _drawn.color = {color.r, color.g, color.b, opacity()}; }
    std::uint8_t opacity() const { return _drawn.color.a; }
    void setOpacity(std::uint8_t opacity) { _drawn.color.a = opacity; }
    void setCascadeOpacity(bool passOn) { _props.cascadeOpacity = passOn; }  // on at first
    void setCascadeColor(bool passOn) { _props.cascadeColor = passOn; }      // off at first
    Look look() const { return _drawn.flags.look; }
    void setLook(Look look) { _drawn.flags.look = look; }
    // Cuts the children, and their touches, to the node's size.
    bool clipsChildren() const { return _props.clips; }
    void setClipsChildren(bool clips) { _props.clips = clips; }

    // The tree. Children are drawn by rising z, equal z in adding order, and negative z behind their parent.

    Node* parent() const { return _parent; }
    // In drawing order. Copy the list before a loop that adds or removes.
    const std::vector<Ref<Node>>& children() const { return _children; }
    // In adding order, whatever their z.
    std::vector<Node*> childrenByArrival() const;
    int zOrder() const { return _props.z; }
    void setZOrder(int z);
    // As if it had been added as its parent's child number `index`; past the end means last.
    void setSiblingIndex(std::size_t index);
    bool isRunning() const { return _running; }
    bool isInside(const Node& ancestor) const;

    // The node that adding, removing and look-up work on: this one, or a scroll view's inner container.
    Node& content() const { return _content ? *_content : const_cast<Node&>(*this); }

    // Throws when the child has a parent. Without `z` it keeps its own.
    void addChild(Ref<Node> child);
    void addChild(Ref<Node> child, int z);
    void addChild(Ref<Node> child, int z, Tag tag);
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        const Ref<T> node = makeNode<T>(std::forward<Args>(args)...);
        addChild(node);
        return *node;
    }

    // With clean-up: the actions and updates of the node and of all below it end. Children and listeners stay.
    void removeFromParent();
    void removeAllChildren();
    void removeChildByTag(Tag tag);  // quiet when there is none
    // Without clean-up: actions pause until the node is attached again.
    Ref<Node> detach();

    // The children of a grouping node, such as a layout's unnamed row, are found as if they were its parent's.
    void setGrouping(bool grouping) { _props.grouping = grouping; }

    // A direct child by name or tag, or a path of names such as "top/gold/icon". Null when missing or of another type.
    template <class T = Node>
    T* findChild(std::string_view path) const {
        return dynamic_cast<T*>(lookUp(path));
    }
    template <class T = Node>
    T* findChild(Tag tag) const {
        return dynamic_cast<T*>(lookUp(tag));
    }
    // The same, but throws.
    template <class T = Node>
    T& child(std::string_view path) const {
        if (T* found = findChild<T>(path)) return *found;
        throwNoChild(path);
    }
    template <class T = Node>
    T& child(Tag tag) const {
        if (T* found = findChild<T>(tag)) return *found;
        throwNoChild(tag);
    }

    // A detached deep copy. Nodes whose type has no `copy` are left out; throws when this is one.
    Ref<Node> cloneTree() const;

    Subscription listen(std::function<void(NodeEvent)> listener);

    // Time. Actions and updates advance while the node is in the running scene, hidden or not, from the next frame on.

    ActionId run(Action action, Tag tag = kNoTag);
    void stopAction(ActionId id);
    void stopActionByTag(Tag tag);
    void stopAllActions();  // its own, not its children's
    bool hasAction(ActionId id) const;
    bool hasActionWithTag(Tag tag) const;
    std::size_t actionCount() const;

    // One call a frame, with the seconds that have passed.
    void scheduleUpdate(std::function<void(float)> update);
    void unscheduleUpdate();

    // Replaces the node's listener, which is asked before the node's own `touchBegan`.
    void setTouchListener(TouchListener listener);
    void removeTouchListener();

    // Draws the node and all below it, when it is visible.
    void render(DrawList& list, const Pen& inherited = {}) {
        if (_drawn.flags.visible) drawTree(list, inherited);
    }
    // Draws the node and all below it where they stand on the screen, as they would be drawn were the node itself
    // shown, as a hidden one will be.
    void renderAsShown(DrawList& list);

protected:
    // A new node like this one, without children: `return makeNode<Mine>(*this);`.
    virtual Ref<Node> copy() const;
    // On a clone, once its children are there.
    virtual void cloned(const Node& /*original*/) {}
    virtual void handleEvent(NodeEvent) {}
    virtual void sizeChanged() {}
    // A child of `content()` was added, removed, resized, shown or hidden.
    virtual void childrenChanged() {}
    // Attaches `inner` as a direct child and makes it the `content()`.
    void setContent(Ref<Node> inner);

    // For a type's own motion: unlike an update, `tick` outlasts clean-up. It follows the node's actions.
    void setTicking(bool ticking);
    virtual void tick(float /*seconds*/) {}

    // The node's own shapes, in its own space.
    virtual void draw(DrawList&) {}
    // The node with its children. `inherited` is the parent's space and what it passes on.
    virtual void drawTree(DrawList& list, const Pen& inherited);

    // A promise that `draw` only stretches this frame over the node, which lets the parent do it without a call. The
    // parent keeps a copy of what it needs of the frame: promise again when the frame changes.
    void setPlainPicture(const Frame* frame);

    // Asked about every touch, wherever it falls. A node that claims it gets moves, then an end or a cancel.
    virtual Claim touchBegan(const Touch&) { return Claim::Decline; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}
    // True for a scrolling node: it is offered a touch even when a node inside it has swallowed it.
    virtual bool followsChildTouches() const { return false; }
    // True where the node would swallow a touch; it then also shields what is behind it from the wheel.
    virtual bool covers(Vec2 /*screenPoint*/) const { return false; }
    // True when it has used the turn.
    virtual bool wheelTurned(Vec2 /*screenPoint*/, float /*notches*/) { return false; }
    virtual bool childrenReach(Vec2 screenPoint) const { return !_props.clips || containsScreenPoint(screenPoint); }

private:
    friend class Director;
    friend class TouchDispatcher;
    struct Activity;
    struct Running;
    struct Listeners;

    // What decides whether a node is drawn as a plain picture, tested as one word.
    struct DrawFlags {
        Look look = Look::Normal;
        bool visible = true;
        bool flippedX = false;
        bool flippedY = false;

        bool isPlain() const {
            return std::bit_cast<std::uint32_t>(*this) == std::bit_cast<std::uint32_t>(DrawFlags{});
        }
    };

    // What every frame reads of a plain sprite, and what its actions most often write. A sprite is aligned to a cache
    // line, and this fills the second one of it: its drawing and its motion read one line of the node, where they read
    // three of the node and its picture.
    struct Drawn {
        Vec2 origin;  // of the shape
        Vec2 position;
        Vec2 across;  // the sides of the node's box in the parent's space, kept with the shape
        Vec2 up;
        Color color;
        DrawFlags flags;
        // Of the promised picture while the node has no children, which the parent's stamp of it would leave out.
        const Texture* texture = nullptr;
        Rect uv;
    };
    static_assert(sizeof(Drawn) == kCacheLine);

    // What a copy takes over, with `Drawn` but for its picture.
    struct Properties {
        int z = 0;
        Vec2 anchor;
        Vec2 scale{1, 1};
        float rotation = 0;
        Size size;
        bool clips = false;
        bool cascadeOpacity = true;
        bool cascadeColor = false;
        bool grouping = false;
        Transform shape;  // to the parent's space, but for the position
    };

    void updateShape();
    void keepPlainPicture();
    void drawSelf(DrawList& list, const Transform& toScreen, Color tint);
    void drawChildren(DrawList& list, const Pen& passedOn, std::size_t first, std::size_t last);
    template <bool kTinted, bool kShifting>
    void drawChildrenAs(DrawList& list, const Pen& passedOn, std::size_t first, std::size_t last);
    void drawFamily(DrawList& list, const Transform& toScreen, Color tint);

    template <class Test>
    Node* firstChild(const Test& test) const;
    Node* lookUp(std::string_view path) const;
    Node* lookUp(Tag tag) const;
    [[noreturn]] void throwNoChild(std::string_view path) const;
    [[noreturn]] void throwNoChild(Tag tag) const;
    Ref<Node> cloneOrNull() const;
    void attach(Ref<Node> child);
    static bool drawnBefore(const Ref<Node>& a, const Ref<Node>& b);
    void insertInOrder(Ref<Node> child);
    void tellChildrenChanged();

    void enter();
    void finishEntering();
    void startExiting();
    void exit();
    void cleanUp();
    void raise(NodeEvent event);
    Listeners& listeners();
    std::shared_ptr<TouchListener> touchListener() const;

    Activity& activity();
    void wake();
    void sleep();
    inline void advance(float seconds);  // its update and tick; only the director calls it

    // The first cache line: what a node's parent and its actions look at most, before `_drawn`.
    bool _running = false;
    bool _entered = false;  // has heard EnterFinished, and not yet ExitStarted
    Node* _parent = nullptr;
    Node* _content = nullptr;
    std::uint64_t _arrival = 0;
    Tag _tag = kNoTag;
    Drawn _drawn;
    std::string _name;
    std::unique_ptr<Activity> _activity;
    std::unique_ptr<Listeners> _listeners;
    Properties _props;
    const Frame* _promisedPicture = nullptr;  // by `setPlainPicture`, children or not
    std::vector<Ref<Node>> _children;
};

}  // namespace qelt

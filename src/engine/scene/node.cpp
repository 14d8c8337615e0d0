/*
 * Keeps the scene tree: it places nodes, links and orders them, carries enter and exit events
 * through them, and draws them. `attach` and `detach` link and unlink a child, and one attached
 * below a running node enters at once. Siblings stay sorted by z and then by arrival number, which
 * drawing relies on. The shape setters keep a ready corner and sides in `_drawn`, so that a parent
 * can stamp a childless picture without calling it. Events run listeners that may alter the tree,
 * so their walks copy the child list and check the parent again.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <typeinfo>

#include "engine/gfx/draw_list.h"
#include "engine/scene/director.h"
#include "engine/scene/node_state.h"

namespace qelt {
namespace {

// One counter serves all nodes, so two siblings never tie. The first number is 1, which leaves 0
// for a node that was never attached.
std::uint64_t nextArrival() {
    static std::uint64_t arrivals = 0;
    return ++arrivals;
}

}  // namespace

Node::Node() {
    // `_drawn` is the second cache line of a sprite, which is aligned to lines. GCC's offsetof serves a node.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Node, _drawn) == kCacheLine);
#pragma GCC diagnostic pop
}

Node::Node(const Node& other)
    : enable_shared_from_this(), _tag(other._tag), _drawn(other._drawn), _name(other._name), _props(other._props) {
    // The promised frame is not copied, and `drawChildrenAs` dereferences it whenever a texture is
    // set. The copy has to promise its picture anew.
    _drawn.texture = nullptr;
}

// Children may outlive their parent through other references, and `_parent` is a bare pointer that
// would be left dangling.
Node::~Node() {
    for (const auto& child : _children) child->_parent = nullptr;
}

// Unnamed nodes leave no mark: "top", an unnamed row and "icon" give "top/icon".
std::string Node::path() const {
    const std::string above = _parent ? _parent->path() : "";
    return above.empty() || _name.empty() ? above + _name : above + "/" + _name;
}

// Place

void Node::setSize(Size size) {
    if (size == _props.size) return;
    _props.size = size;
    updateShape();
    sizeChanged();
    if (_parent) _parent->tellChildrenChanged();
}

void Node::setAnchor(Vec2 fractions) {
    _props.anchor = fractions;
    updateShape();
}

void Node::setScale(float x, float y) {
    _props.scale = {x, y};
    updateShape();
}

void Node::setRotation(float degreesClockwise) {
    _props.rotation = degreesClockwise;
    updateShape();
}

// Shifts the origin so that the anchor lands on the position. With size 100 x 40, anchor {0.5,
// 0.5}, scale 2 and no rotation, the origin is {-100, -40}, `across` is {200, 0} and `up` is {0,
// 80}. Whatever changes size, anchor, scale or rotation must call this, or drawing goes on with
// the old box.
void Node::updateShape() {
    Transform& shape = _props.shape = Transform::of({}, _props.scale, _props.rotation);
    shape.origin = -shape.direction({_props.anchor.x * _props.size.width, _props.anchor.y * _props.size.height});
    _drawn.origin = shape.origin;
    _drawn.across = shape.xAxis * _props.size.width;
    _drawn.up = shape.yAxis * _props.size.height;
}

Transform Node::toParentTransform() const {
    return {_props.shape.xAxis, _props.shape.yAxis, _drawn.origin + _drawn.position};
}

Transform Node::toScreenTransform() const {
    return _parent ? _parent->toScreenTransform() * toParentTransform() : toParentTransform();
}

void Node::setVisible(bool visible) {
    if (std::exchange(_drawn.flags.visible, visible) != visible && _parent) _parent->tellChildrenChanged();
}

bool Node::isShown() const {
    return _running && _drawn.flags.visible && (!_parent || _parent->isShown());
}

// The tree

bool Node::isInside(const Node& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->isInside(ancestor));
}

void Node::addChild(Ref<Node> child) {
    content().attach(std::move(child));
}

void Node::addChild(Ref<Node> child, int z) {
    // A child that has a parent is left as it is: `attach` will throw, and a changed z would break
    // the sorting of the list it is in.
    if (child && !child->_parent) child->_props.z = z;
    addChild(std::move(child));
}

void Node::addChild(Ref<Node> child, int z, Tag tag) {
    if (child && !child->_parent) child->_tag = tag;
    addChild(std::move(child), z);
}

void Node::setContent(Ref<Node> inner) {
    // Set before attaching, so that the arrival of the container itself does not count as a change
    // of the node's children.
    _content = inner.get();
    attach(std::move(inner));
}

void Node::attach(Ref<Node> child) {
    if (!child) throw Error("no node to add to \"{}\"", path());
    if (child->_parent) throw Error("\"{}\" already has a parent", child->path());
    // A loop of parents would make the recursive walks, such as `path` and `toScreenTransform`,
    // run without end.
    if (child.get() == this || isInside(*child)) throw Error("\"{}\" cannot be put inside itself", child->path());

    child->_parent = this;
    // The number must be there before the insertion, which sorts by it.
    child->_arrival = nextArrival();
    insertInOrder(child);
    tellChildrenChanged();
    if (_running) child->enter();
    // While this node is still entering, `_entered` is false and the child hears EnterFinished
    // later, from the walk in `finishEntering`.
    if (_entered) child->finishEntering();
}

// Orders by z first, then arrival: (0, 7) comes before (0, 9), and both before (1, 3).
bool Node::drawnBefore(const Ref<Node>& a, const Ref<Node>& b) {
    return std::pair(a->_props.z, a->_arrival) < std::pair(b->_props.z, b->_arrival);
}

void Node::insertInOrder(Ref<Node> child) {
    const auto place = std::upper_bound(_children.begin(), _children.end(), child, drawnBefore);
    _children.insert(place, std::move(child));
    // With a child the node is no longer a plain picture. `detach` brings the texture back once
    // the last child has gone.
    _drawn.texture = nullptr;
}

void Node::setPlainPicture(const Frame* frame) {
    _promisedPicture = frame;
    keepPlainPicture();
}

// The frame is kept by pointer and read again at each stamp, so it must live as long as the
// promise stands.
void Node::keepPlainPicture() {
    const bool plain = _promisedPicture && *_promisedPicture && _children.empty();
    _drawn.texture = plain ? _promisedPicture->texture().get() : nullptr;
    _drawn.uv = plain ? _promisedPicture->uv() : Rect{};
}

void Node::setZOrder(int z) {
    if (z == _props.z) return;
    _props.z = z;
    if (!_parent) return;
    // Holds the node while the parent's list has let go of it. The arrival number stays, so going
    // back to an earlier z also restores the place among equals.
    const Ref<Node> self = shared_from_this();
    std::erase(_parent->_children, self);
    _parent->insertInOrder(self);
}

void Node::setSiblingIndex(std::size_t index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const Ref<Node> self = shared_from_this();
    std::erase(siblings, self);
    // The index counts in adding order, so z is set aside here and sorted in again below. With A,
    // B, C added in that order, moving C to 0 gives C, A, B, and the fresh numbers rise in that
    // order.
    std::ranges::sort(siblings, {}, &Node::_arrival);
    siblings.insert(siblings.begin() + std::ptrdiff_t(std::min(index, siblings.size())), self);
    for (const auto& sibling : siblings) sibling->_arrival = nextArrival();
    std::ranges::sort(siblings, drawnBefore);
    _parent->tellChildrenChanged();
}

// With an inner container, the node's direct children are its own parts and are not reported. A
// change inside the container is reported to the container and to the node that owns it.
void Node::tellChildrenChanged() {
    if (!_content) childrenChanged();
    if (_parent && _parent->_content == this) _parent->childrenChanged();
}

Ref<Node> Node::detach() {
    Ref<Node> self = weak_from_this().lock();
    Node* const from = _parent;
    if (!from) return self;
    // The exit events go out while the node is still linked, so its listeners can still reach the
    // parent.
    startExiting();
    exit();
    // A listener may have removed or moved it meanwhile.
    if (_parent != from || _running) return self;
    _parent = nullptr;
    std::erase(from->_children, self);
    if (from->_children.empty()) from->keepPlainPicture();
    if (from->_content == this) from->_content = nullptr;
    from->tellChildrenChanged();
    return self;
}

void Node::removeFromParent() {
    if (!_parent) return;
    const Ref<Node> self = detach();
    // If a listener kept the node in a tree, its actions and updates are left running. `self`
    // keeps the node alive through the clean-up.
    if (!_parent) cleanUp();
}

void Node::removeAllChildren() {
    Node& holder = content();
    for (const auto& child : std::vector(holder._children)) {
        // Removing one child may have removed or moved others from the copied list.
        if (child->_parent == &holder) child->removeFromParent();
    }
}

void Node::removeChildByTag(Tag tag) {
    if (Node* found = lookUp(tag)) found->removeFromParent();
}

std::vector<Node*> Node::childrenByArrival() const {
    std::vector<Node*> ordered;
    ordered.reserve(_children.size());
    for (const auto& child : _children) ordered.push_back(child.get());
    // The list is sorted by z, so equal values at both ends mean one z throughout, and then it is
    // in arrival order already.
    const bool mixedZ = !ordered.empty() && ordered.front()->_props.z != ordered.back()->_props.z;
    if (mixedZ) std::ranges::sort(ordered, {}, &Node::_arrival);
    return ordered;
}

// Direct children are tried before the insides of grouping ones, so a direct match wins even over
// one in an earlier group.
template <class Test>
Node* Node::firstChild(const Test& test) const {
    for (const auto& child : content()._children) {
        if (test(*child)) return child.get();
    }
    for (const auto& child : content()._children) {
        if (Node* found = child->_props.grouping ? child->firstChild(test) : nullptr) return found;
    }
    return nullptr;
}

Node* Node::lookUp(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // The first match for a name decides: if it lacks the rest of the path, a later sibling of the
    // same name is not tried.
    Node* found = firstChild([name = path.substr(0, slash)](const Node& child) { return child._name == name; });
    return found && slash != path.npos ? found->lookUp(path.substr(slash + 1)) : found;
}

Node* Node::lookUp(Tag tag) const {
    return firstChild([tag](const Node& child) { return child._tag == tag; });
}

void Node::throwNoChild(std::string_view childPath) const {
    if (lookUp(childPath)) throw Error("child \"{}\" of \"{}\" is of another type", childPath, path());
    throw Error("no child \"{}\" in \"{}\"", childPath, path());
}

void Node::throwNoChild(Tag tag) const {
    if (lookUp(tag)) throw Error("child with tag {} of \"{}\" is of another type", tag, path());
    throw Error("no child with tag {} in \"{}\"", tag, path());
}

// Cloning

Ref<Node> Node::copy() const {
    // The exact type is compared, so a derived type without its own `copy` gives null instead of a
    // clone cut down to a plain node.
    return typeid(*this) == typeid(Node) ? makeNode<Node>(*this) : nullptr;
}

Ref<Node> Node::cloneOrNull() const {
    Ref<Node> clone = copy();
    if (!clone) return nullptr;
    // Adding in arrival order gives the clones fresh numbers in the same sequence, and their z
    // comes with the copy. A child that cannot be copied is dropped with all below it.
    for (const Node* child : content().childrenByArrival()) {
        if (Ref<Node> childClone = child->cloneOrNull()) clone->addChild(std::move(childClone));
    }
    clone->cloned(*this);
    return clone;
}

Ref<Node> Node::cloneTree() const {
    if (Ref<Node> clone = cloneOrNull()) return clone;
    throw Error("\"{}\" is of a type that cannot be cloned", path());
}

// Events. Any listener may change the tree, so each walk goes over a copy and each step happens only once.

Node::Listeners& Node::listeners() {
    if (!_listeners) _listeners = std::make_unique<Listeners>();
    return *_listeners;
}

Subscription Node::listen(std::function<void(NodeEvent)> listener) {
    return listeners().events.connect([call = std::move(listener)](NodeEvent event) { guarded([&] { call(event); }); });
}

void Node::raise(NodeEvent event) {
    // The node's own handler comes first, so `_listeners` may still be created by it and is looked
    // at afterwards.
    guarded([&] { handleEvent(event); });
    if (_listeners) _listeners->events.emit(event);
}

void Node::enter() {
    if (_running) return;
    // Set before the event, so a child added by a listener enters through `attach`; the walk below
    // then finds it running and does nothing.
    _running = true;
    wake();
    raise(NodeEvent::Enter);
    for (const auto& child : std::vector(_children)) {
        if (_running && child->_parent == this) child->enter();
    }
}

void Node::finishEntering() {
    if (!_running || _entered) return;
    _entered = true;
    raise(NodeEvent::EnterFinished);
    for (const auto& child : std::vector(_children)) {
        if (_entered && child->_parent == this) child->finishEntering();
    }
}

void Node::startExiting() {
    // Cleared first, so a listener that detaches the node again cannot raise ExitStarted twice.
    if (!std::exchange(_entered, false)) return;
    for (const auto& child : std::vector(_children)) {
        if (child->_parent == this) child->startExiting();
    }
    raise(NodeEvent::ExitStarted);
}

void Node::exit() {
    if (!std::exchange(_running, false)) return;
    _entered = false;
    sleep();
    for (const auto& child : std::vector(_children)) {
        if (child->_parent == this) child->exit();
    }
    // A touch that this node holds ends for it now, while the screen that handles it is still there to hear it.
    if (Director* running = findDirector()) running->touches().left(*this);
    raise(NodeEvent::Exit);
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleUpdate();
    for (const auto& child : std::vector(_children)) {
        if (child->_parent == this) child->cleanUp();
    }
    raise(NodeEvent::Cleanup);
}

void Node::setTouchListener(TouchListener listener) {
    // A new object replaces the old one, so whoever got the old listener from `touchListener` can
    // finish with it.
    listeners().touch = std::make_shared<TouchListener>(std::move(listener));
}

void Node::removeTouchListener() {
    if (_listeners) _listeners->touch.reset();
}

std::shared_ptr<TouchListener> Node::touchListener() const {
    return _listeners ? _listeners->touch : nullptr;
}

// Drawing

inline void Node::drawSelf(DrawList& list, const Transform& toScreen, Color tint) {
    list.pen = {toScreen, tint, _drawn.flags.look};
    Transform& space = list.pen.transform;
    // Mirrors within the box: at width 100, the origin moves to x = 100 and the axis turns round,
    // so local x = 30 lands at 70.
    if (_drawn.flags.flippedX) space = {-space.xAxis, space.yAxis, space.apply({_props.size.width, 0})};
    if (_drawn.flags.flippedY) space = {space.xAxis, -space.yAxis, space.apply({0, _props.size.height})};
    guarded([&] { draw(list); });
}

void Node::renderAsShown(DrawList& list) {
    // Goes past the visibility test in `render`. Only the parent's transform is taken over, not
    // the tints or clips of the ancestors.
    drawTree(list, {.transform = _parent ? _parent->toScreenTransform() : Transform{}});
}

void Node::drawTree(DrawList& list, const Pen& inherited) {
    const Transform toScreen = inherited.transform * toParentTransform();
    const Color tint = inherited.tint == Color{} ? _drawn.color : modulate(inherited.tint, _drawn.color);
    // A node with children goes on even at alpha 0, since it may not pass its opacity on.
    if (!_children.empty()) {
        drawFamily(list, toScreen, tint);
    } else if (tint.a > 0) {
        drawSelf(list, toScreen, tint);
    }
}

void Node::drawFamily(DrawList& list, const Transform& toScreen, Color tint) {
    Pen passedOn{toScreen, _props.cascadeColor ? tint : Color{}};
    passedOn.tint.a = _props.cascadeOpacity ? tint.a : 255;
    if (passedOn.tint.a == 0) return;

    const Rect outer = list.clip();
    // The clip is an upright rectangle on the screen, so a turned node cuts its children to the
    // box around it. The node's own drawing keeps the outer clip.
    const Rect inner = _props.clips ? overlap(outer, toScreen.bounds(localBounds())) : outer;
    const auto drawClipped = [&](std::size_t first, std::size_t last) {
        if (first == last || inner.width <= 0 || inner.height <= 0) return;
        list.setClip(inner);
        drawChildren(list, passedOn, first, last);
        list.setClip(outer);
    };
    // Negative z sorts to the front: for -2, -1, 0, 3 this stops at 2, so two children are drawn
    // before the node and two after it.
    std::size_t behind = 0;
    while (behind < _children.size() && _children[behind]->_props.z < 0) ++behind;
    drawClipped(0, behind);
    if (tint.a > 0) drawSelf(list, toScreen, tint);
    drawClipped(behind, _children.size());
}

// Every sprite of the game passes through this loop in every frame; bench/ measures it. What is the same for all the
// children, the tint and whether the space only shifts, is decided once, outside the loop.
void Node::drawChildren(DrawList& list, const Pen& passedOn, std::size_t first, std::size_t last) {
    const Transform& space = passedOn.transform;
    const bool tinted = passedOn.tint != Color{};
    // An unturned, unscaled space maps directions to themselves, so a sprite needs only its corner moved.
    const bool shifting = space.xAxis == Vec2{1, 0} && space.yAxis == Vec2{0, 1};
    if (tinted) {
        shifting ? drawChildrenAs<true, true>(list, passedOn, first, last)
                 : drawChildrenAs<true, false>(list, passedOn, first, last);
    } else {
        shifting ? drawChildrenAs<false, true>(list, passedOn, first, last)
                 : drawChildrenAs<false, false>(list, passedOn, first, last);
    }
}

template <bool kTinted, bool kShifting>
void Node::drawChildrenAs(DrawList& list, const Pen& passedOn, std::size_t first, std::size_t last) {
    const Transform space = passedOn.transform;
    const Color tint = passedOn.tint;
    DrawList::Stamper stamper(list);
    const Ref<Node>* children = _children.data();
    for (std::size_t i = first; i < last; ++i) {
        Node& child = *children[i];
        const Drawn& props = child._drawn;
        if (!props.flags.isPlain() || !props.texture) [[unlikely]] {
            if (!props.flags.visible) continue;
            // The child writes to the same list, so the stamper's state goes back before the call
            // and is fetched again after it.
            stamper.save();
            child.drawTree(list, passedOn);
            stamper.load();
            // Drawing may have changed the list of children.
            children = _children.data();
            last = std::min(last, _children.size());
        } else if (props.color.a > 0) {
            // Position {300, 200} and origin {-50, -20} put the corner at {250, 180}; a space
            // shifted by {10, 0} makes that {260, 180}.
            const Vec2 corner = props.position + props.origin;
            const Color color = kTinted ? modulate(tint, props.color) : props.color;
            if constexpr (kShifting) {
                stamper.stamp(*props.texture, props.uv, *child._promisedPicture, corner + space.origin, props.across,
                              props.up, color);
            } else {
                stamper.stamp(*props.texture, props.uv, *child._promisedPicture, space.apply(corner),
                              space.direction(props.across), space.direction(props.up), color);
            }
        }
    }
    stamper.save();
}

}  // namespace qelt

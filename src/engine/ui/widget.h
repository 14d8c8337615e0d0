// The widget: a node that is laid out, wears a skin or a picture, and answers touches. A plain one is a panel.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/placement.h"
#include "engine/ui/theme.h"

namespace qelt {

class LayoutProperties;

enum class TouchPhase { Began, Moved, Ended, Cancelled };
enum class PictureFit { Stretch, Contain };

// Custom events with the widget's name, raised before its own handlers.
inline constexpr std::string_view kTouchBeganEvent = "fbegan";
inline constexpr std::string_view kTouchEndedEvent = "checkend";
inline constexpr std::string_view kButtonSoundEvent = "sound";

// Panels, rows and columns are anchored at their bottom left corner, all other widgets at their centre.
// Sizes and places are always up to date; one that code sets is left as it is by the layout.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget& sender, TouchPhase phase)>;

    // Each replaces the last of its kind and makes the widget touchable. Clones keep them and are their sender.
    void onTap(std::function<void()> handler);
    void onTap(std::function<void(Widget& sender)> handler);
    void onTouch(TouchHandler handler);
    // The touch that a handler is being told about.
    const Touch& touch() const { return _touch; }
    bool isPressed() const { return _pressed; }

    // Four separate states. A touchable widget takes the touches on it; a disabled one takes none, nor does any
    // widget inside it; one that is not bright looks switched off; grey covers everything below it too.
    bool isTouchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isBright() const { return _bright; }
    void setBright(bool bright) { _bright = bright; }
    bool isGrey() const { return look() == Look::Grey; }
    void setGrey(bool grey);
    // Touchable and bright, or neither.
    void setActive(bool active);
    // Off: what lies beneath sees its touches too.
    void setSwallowsTouches(bool swallows) { _swallows = swallows; }
    // Marked by its layout's `"goesBack": true` as a way back, as the back key is: whoever shows the layout gives its
    // tap that meaning.
    bool goesBack() const { return _goesBack; }

    const Skin& skin() const { return _skin; }
    // What it is drawn in just now.
    virtual const Skin& shownSkin() const { return _skin; }
    // The colour that the nearest skin gives to text.
    Color inheritedTextColor() const;
    void setSkin(const Skin& skin) { _skin = skin; }
    void setSkin(std::string_view name) { _skin = themeSkin(name); }

    // Drawn over the skin: a picture's name, an emoji, or "" for none. A missing picture gives a diagnostic.
    void setPicture(std::string_view picture);
    void setFrame(Frame frame);
    const std::string& picture() const { return _pictureName; }
    void setPictureFit(PictureFit fit) { _fit = fit; }
    void setNineSlice(const Insets& borders) { _slice = borders; }

    // The text of a label or an edit box; of any other widget, that of its child "label".
    void setText(std::string_view text) { applyText(text); }
    virtual std::string text() const;
    // Translates again every text that came from a layout file, here and below.
    void retranslate();

    // One-liners for the widgets below this one; they throw when the path leads nowhere.
    void setText(std::string_view path, std::string_view text) { child<Widget>(path).setText(text); }
    void setPicture(std::string_view path, std::string_view picture) { child<Widget>(path).setPicture(picture); }
    void show(std::string_view path, bool visible = true) { child(path).setVisible(visible); }
    void onTap(std::string_view path, std::function<void()> handler) { child<Widget>(path).onTap(std::move(handler)); }

    // A detached deep copy with the handlers. That of a layout's template is visible.
    template <class T = Widget>
    Ref<T> clone() const {
        if (Ref<T> typed = std::dynamic_pointer_cast<T>(cloneWidget())) return typed;
        throw Error("{} is another kind of widget", path());
    }
    // Adds a clone of `model` as the last child.
    template <class T = Widget>
    T& addClone(const Widget& model) {
        const Ref<T> made = model.clone<T>();
        addChild(made);
        return *made;
    }

    // From now on that size is fixed, and that place: a widget made in code then leaves its row or column.
    void setSize(Size size);
    void setWidth(float width);
    void setHeight(float height);
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }

    const Placement& placement() const { return _placement; }
    void setPlacement(const Placement& placement);
    const Flow& flow() const { return _flow; }
    void setFlow(const Flow& flow);

protected:
    Ref<Node> copy() const override { return makeNode<Widget>(*this); }
    // Reads the type's own keys from a layout file. An override calls its base first.
    virtual void configure(const LayoutProperties& properties);
    // The children are there, from a layout file or by cloning.
    virtual void ready() {}

    // The size that the content asks for, at that width when one is given.
    virtual Size naturalSize(std::optional<float> width);
    // Whether, given no size, it takes the whole width or height of a parent of that kind.
    virtual bool fillsWidth(Direction parent) const;
    virtual bool fillsHeight(Direction parent) const;
    // Whether an overfull row may make it narrower.
    virtual bool givesWay() const { return _flow.direction != Direction::Free; }
    // The natural size may have changed.
    void contentChanged();

    virtual void applyText(std::string_view text);
    virtual void applyTranslation() {}
    Size pictureSize() const;

    // Tells the handlers; an override can act before and after them.
    virtual void touched(TouchPhase phase);

    // Overrides of these call them too.
    void cloned(const Node& original) override;
    void sizeChanged() override;
    void childrenChanged() override;
    void draw(DrawList& list) override;
    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool covers(Vec2 screenPoint) const override;

private:
    friend class Arranger;
    friend class LayoutBuilder;

    // Set in a copy until its children have been copied too.
    struct BeingBuilt {
        bool value = false;
        BeingBuilt() = default;
        BeingBuilt(const BeingBuilt&) : value(true) {}
    };

    // What the last pass of the layout left behind.
    struct Arrangement {
        Vec2 position;
        Size size;
        Size room;  // of a root: what its relative sizes refer to
        std::optional<Size> natural;
        std::optional<Size> naturalAtWidth;
        float width = 0;
        bool placed = false;    // has a placement
        bool floating = false;  // made and placed by code
        bool measured = false;  // its natural size matters to someone
        bool stale = true;
        bool busy = false;
    };

    Ref<Widget> cloneWidget() const;
    void configureAppearance(const LayoutProperties& properties);
    void fixSize(std::optional<float> width, std::optional<float> height);
    void drawPicture(DrawList& list);

    Placement _placement;
    Flow _flow;
    Arrangement _laid;
    BeingBuilt _building;

    Skin _skin;
    Frame _frame;
    std::string _pictureName;
    float _emojiSide = 0;  // at which `_frame` was made
    PictureFit _fit = PictureFit::Stretch;
    std::optional<Insets> _slice;

    TouchHandler _touchHandler;
    std::function<void(Widget&)> _tapHandler;
    Touch _touch;
    bool _touchable = false;
    bool _enabled = true;
    bool _bright = true;
    bool _swallows = true;
    bool _pressed = false;
    bool _template = false;
    bool _goesBack = false;
};

}  // namespace qelt

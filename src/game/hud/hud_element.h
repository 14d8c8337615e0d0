// The bars, panels and dialogs that the HUD is made of, and the way to reach them. See docs/hud.md.
//
//     class PlayerCard : public HudDialog {
//     public:
//         static constexpr HudSlot kSlot{"peek", "hudPeek", HudDepth::Dialog};
//         void showPeek(const PeekCard& card);
//     };
//
//     hudElement<PlayerCard>().showPeek(card);
#pragma once

#include <string_view>
#include <typeinfo>

#include "framework/screen.h"
#include "state/scene_slots.h"

namespace qelt {

// From back to front.
enum class HudDepth {
    Map,     // marks over the map
    Events,  // the task bar and the event buttons
    Queues,
    MapPanels,
    TopBar,
    Builds,
    BottomBar,
    Pop2,
    Pop3,
    Pop4,
    Dialog,
    DialogAbove,  // one that another dialog opens
    Confirm,
    Effect,
    Toast,
    Mask,
};

struct HudSlot {
    std::string_view name;
    std::string_view layout;
    HudDepth depth = HudDepth::Map;
    std::string_view within = {};  // the path of its parent, when that is not the HUD itself
};

// It lives as long as the HUD. `onCreate` runs once, with the layout loaded; as for any inner panel,
// `pop.showPopEffect` and `pop.onCloseEffect` bring the other hooks and `whileOpen`.
class HudElement : public Screen {
protected:
    // Binds what it listens to, with `keep`: after `onCreate`, and afresh on the first city entry after a restart.
    virtual void initEvent() {}
    void keep(Subscription binding) { _bindings.add(std::move(binding)); }
    // A scene has been entered.
    virtual void onShow(SceneKind /*scene*/, bool /*slideIn*/) {}

    // Puts it at `homeY`; with `slideIn`, gliding there from `fromY`.
    void slideHome(float fromY, float homeY, bool slideIn);

private:
    friend class CityUILayer;

    Scope _bindings;
};

// The order in which the back key closes the HUD's dialogs.
enum class CloseOrder {
    Sure,  // the question on top of them all, which the back key answers with Cancel; a forced close leaves it
    AddSpeed,
    SameWarning,
    Remove,
    MulTools,
    UseTools,
    ScrollPicker,  // the screen "selectScroll"
    Peek,          // of this and the following ones, even a forced `closePublic` closes only one
    Candy,
    Synthesis,
    Never,  // only its own buttons close it
};

// An element that starts hidden, and that `closePublic` may close.
class HudDialog : public HudElement {
public:
    explicit HudDialog(CloseOrder order = CloseOrder::Never) : _order(order) {}

    CloseOrder closeOrder() const { return _order; }
    // Shows it at once and begins an opening, so that `whileOpen` and `every` work.
    void open();
    // Its close routine, which a child named "close" calls too. By default `dismissNow`.
    virtual void dismiss() { dismissNow(); }
    // Hides it and ends its opening.
    void dismissNow();

private:
    CloseOrder _order;
};

HudElement* findHudElement(const std::type_info& type);
HudElement& addHudElement(const HudSlot& slot, Ref<HudElement> element);

// Null until it has been built, and while there is no HUD.
template <class Element>
Element* findHudElement() {
    return static_cast<Element*>(findHudElement(typeid(Element)));
}

// Builds it on first use. An element that must be there from the start is listed in elements.cpp.
template <class Element>
Element& hudElement() {
    if (Element* element = findHudElement<Element>()) return *element;
    return static_cast<Element&>(addHudElement(Element::kSlot, makeNode<Element>()));
}

}  // namespace qelt

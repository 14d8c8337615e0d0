// The bars, panels and dialogs that the HUD is made of, and the way to reach them. See docs/hud.md.
//
//     class PlayerCard : public HudDialog {
//     public:
//         static constexpr HudSlot kSlot{"peek", "hudPeek", HudDepth::Dialog};
//         void showPeek(const PeekCard& card);
//     };
//
//     hudPart<PlayerCard>().showPeek(card);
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
class HudPart : public Screen {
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

// A part that starts hidden, and that `closePublic` may close.
class HudDialog : public HudPart {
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

HudPart* findHudPart(const std::type_info& type);
HudPart& addHudPart(const HudSlot& slot, Ref<HudPart> part);

// Null until it has been built, and while there is no HUD.
template <class Part>
Part* findHudPart() {
    return static_cast<Part*>(findHudPart(typeid(Part)));
}

// Builds it on first use. A part that must be there from the start is listed in parts.cpp.
template <class Part>
Part& hudPart() {
    if (Part* part = findHudPart<Part>()) return *part;
    return static_cast<Part&>(addHudPart(Part::kSlot, makeNode<Part>()));
}

}  // namespace qelt

// The three cards that the menu's info button slides up over the bottom bar.
#pragma once

#include "game/hud/hud_element.h"

namespace qelt {

struct Selection;

class DetailView : public HudElement {
public:
    void slideIn();
    void slideOut();
    void hide();

protected:
    void onCreate() override;
    // Its ✕ hides every view at once. The world's back key, which never reaches a view, slides them away.
    bool onReturn() override;
    Widget& card() const { return child<Widget>("detail"); }
};

// A picture and a few words: land, a free field, a site or a march.
class PlainDetail : public DetailView {
public:
    static constexpr HudSlot kSlot{"resinfo3", "worldPlainDetail", HudDepth::MapPanels};

    void showSelection(const Selection& selection);

private:
    void fill(std::string_view picture, const std::string& title, const std::string& tips);
};

// A city, a camp, or a field that another player holds.
class OwnerDetail : public DetailView {
public:
    static constexpr HudSlot kSlot{"resinfo2", "worldOwnerDetail", HudDepth::MapPanels};

    void showSelection(const Selection& selection);

protected:
    void onCreate() override;
};

// A field that the player is gathering.
class GatheringDetail : public OwnerDetail {
public:
    static constexpr HudSlot kSlot{"resinfo1", "worldOwnerDetail", HudDepth::MapPanels};

    void showSelection(const Selection& selection);
    void stopProgress();

private:
    void onCreate() override;
    void setProgress();
};

// Fills the one that suits the selection.
DetailView& detailViewOf(const Selection& selection);

}  // namespace qelt

// Buttons and check boxes.
#pragma once

#include "engine/ui/widget.h"

namespace qelt {

class Label;

// Its children stand centred in a row. It sinks while pressed, and raises the sound event when tapped.
class Button : public Widget {
public:
    Button();
    explicit Button(std::string_view text, std::string_view skin = "blue");

    // The child "label", made when first needed.
    Label& label();

protected:
    Ref<Node> copy() const override { return makeNode<Button>(*this); }
    void configure(const LayoutProperties& properties) override;
    Size naturalSize(std::optional<float> width) override;
    bool fillsWidth(Direction) const override { return false; }
    bool fillsHeight(Direction) const override { return false; }
    void applyText(std::string_view text) override;
    const Skin& shownSkin() const override;
    void touched(TouchPhase phase) override;
    void drawTree(DrawList& list, const Pen& inherited) override;

private:
    mutable Skin _dimmed;
};

// A box with a tick; with a text, a tab. A tap turns it over after its touch and tap handlers have run.
class CheckBox : public Button {
public:
    CheckBox();

    bool isChecked() const { return _checked; }
    void setChecked(bool checked) { _checked = checked; }  // raises no event
    void onToggle(std::function<void(CheckBox& sender, bool checked)> handler) { _toggled = std::move(handler); }
    // Off: only code changes its state.
    void setToggles(bool toggles) { _toggles = toggles; }
    // Off for a page's dot, which shows its state by its skin alone.
    bool drawsTick() const { return _marked; }

protected:
    Ref<Node> copy() const override { return makeNode<CheckBox>(*this); }
    void configure(const LayoutProperties& properties) override;
    Size naturalSize(std::optional<float> width) override;
    const Skin& shownSkin() const override;
    void touched(TouchPhase phase) override;
    void draw(DrawList& list) override;

private:
    std::function<void(CheckBox&, bool)> _toggled;
    Skin _checkedSkin;
    bool _checked = false;
    bool _toggles = true;
    bool _ticks = true;
    // A page's dot shows which page is up by its skin alone: a tick there would read as "done".
    bool _marked = true;
};

}  // namespace qelt

// Widgets that show a percentage, 0 to 100 with fractions: a bar, a slider and a radial sweep.
#pragma once

#include "engine/ui/widget.h"

namespace qelt {

// Its skin is the track.
class ProgressBar : public Widget {
public:
    ProgressBar();

    double percent() const { return _percent; }
    void setPercent(double percent);  // kept within 0 and 100; raises no event
    // `part` of `whole`; empty when there is no whole.
    void setRatio(double part, double whole) { setPercent(whole > 0 ? 100 * part / whole : 0); }
    const Skin& fill() const { return _fill; }
    void setFill(std::string_view skin) { _fill = themeSkin(skin); }
    void setFill(const Skin& skin) { _fill = skin; }

protected:
    Ref<Node> copy() const override { return makeNode<ProgressBar>(*this); }
    void configure(const LayoutProperties& properties) override;
    Size naturalSize(std::optional<float> width) override;
    bool fillsHeight(Direction) const override { return false; }
    void draw(DrawList& list) override;
    void drawBar(DrawList& list, const Rect& track) const;

private:
    Skin _fill;
    double _percent = 0;
};

class Slider : public ProgressBar {
public:
    Slider();

    // Only the player's finger raises it.
    void onChange(std::function<void(Slider& sender, double percent)> handler) { _changed = std::move(handler); }

protected:
    Ref<Node> copy() const override { return makeNode<Slider>(*this); }
    Size naturalSize(std::optional<float> width) override;
    void touched(TouchPhase phase) override;
    void draw(DrawList& list) override;

private:
    Rect track() const;

    std::function<void(Slider&, double)> _changed;
};

// Uncovers its sweep picture, or else its fill, clockwise from the top.
class RadialProgress : public ProgressBar {
public:
    RadialProgress();

    void setSweepPicture(std::string_view picture);

protected:
    Ref<Node> copy() const override { return makeNode<RadialProgress>(*this); }
    void configure(const LayoutProperties& properties) override;
    Size naturalSize(std::optional<float> width) override;
    bool fillsWidth(Direction) const override { return false; }
    void draw(DrawList& list) override;

private:
    Frame _sweep;
};

}  // namespace qelt

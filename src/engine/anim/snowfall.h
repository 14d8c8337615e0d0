// The particle effect: flakes that drift down from a line through the node's position.
#pragma once

#include <vector>

#include "engine/base/clock.h"
#include "engine/gfx/texture.h"
#include "engine/scene/node.h"

namespace qelt {

class Snowfall : public Node {
public:
    struct Weather {
        float width = 720;  // of the line that the flakes start from
        float drop = 1500;  // how far they fall before they have melted
        float flakesPerSecond = 9;
    };

    explicit Snowfall(std::string_view picture);
    Snowfall(std::string_view picture, Weather weather);

    std::size_t flakeCount() const { return _flakes.size(); }

protected:
    void tick(float seconds) override;
    void draw(DrawList& list) override;

private:
    struct Flake {
        float x;
        float nearness;  // 0 to 1: near flakes are larger and faster
        float swing;     // where in its sway it starts, in radians
        float fallen = 0;
    };

    Frame _frame;
    Weather _weather;
    Random _random;  // its own, so that the weather never changes what the game draws by chance
    std::vector<Flake> _flakes;
    float _due = 0;
};

}  // namespace qelt

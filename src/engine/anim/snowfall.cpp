/*
 * Moves, removes, adds and draws the flakes of a falling snow effect. Each tick first lengthens
 * every flake's fall, then erases those at the end of the drop, then adds the ones that have come
 * due. A flake stores no position: drawing works out place, size and alpha from its four numbers.
 */
#include "engine/anim/snowfall.h"

#include <algorithm>
#include <numbers>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/pictures.h"

namespace qelt {
namespace {

constexpr float kFarSpeed = 60;
constexpr float kNearSpeed = 130;
constexpr float kFarScale = 0.3F;
constexpr float kSwayWidth = 22;
constexpr float kSwayLength = 70;   // of fall for each radian
constexpr float kMeltLength = 200;  // the last stretch, over which a flake fades

}  // namespace

Snowfall::Snowfall(std::string_view picture) : Snowfall(picture, Weather{}) {}

Snowfall::Snowfall(std::string_view picture, Weather weather) : _frame(pictures().get(picture)), _weather(weather) {
    setTicking(true);
}

void Snowfall::tick(float seconds) {
    for (Flake& flake : _flakes) flake.fallen += std::lerp(kFarSpeed, kNearSpeed, flake.nearness) * seconds;
    std::erase_if(_flakes, [&](const Flake& flake) { return flake.fallen >= _weather.drop; });
    // After a stall the flakes that were missed do not come all at once.
    for (_due += std::min(seconds, 1.F) * _weather.flakesPerSecond; _due >= 1; --_due) {
        // The fraction left in `_due` carries over: at 9 flakes per second a tick of 1/60 s adds
        // 0.15, so one comes about every seventh tick.
        _flakes.push_back(
            {(_random.unit() - 0.5F) * _weather.width, _random.unit(), _random.unit() * 2 * std::numbers::pi_v<float>});
    }
}

void Snowfall::draw(DrawList& list) {
    for (const Flake& flake : _flakes) {
        const Size size = _frame.size() * std::lerp(kFarScale, 1.F, flake.nearness);
        const Vec2 corner =
            Vec2{flake.x + kSwayWidth * std::sin(flake.swing + flake.fallen / kSwayLength), -flake.fallen} -
            size.centre();
        // With a drop of 1500, a flake is opaque up to 1300 and half faded at 1400.
        const float alpha = std::min((_weather.drop - flake.fallen) / kMeltLength, 1.F);
        list.picture(_frame, {corner.x, corner.y, size.width, size.height}, Color{.a = std::uint8_t(alpha * 255)});
    }
}

}  // namespace qelt

// The game's look: its palette, and the skins from which panels, buttons, bars and slots are drawn.
#pragma once

#include <optional>
#include <string_view>

#include "engine/gfx/texture.h"

namespace qelt {

class DrawList;

namespace palette {
inline constexpr Color kInk = Color::hex(0x10151b);
inline constexpr Color kPanel = Color::hex(0x1b232d);
inline constexpr Color kRaised = Color::hex(0x27323f);
inline constexpr Color kLine = Color::hex(0x3b4a5b);
inline constexpr Color kText = Color::hex(0xeef2f6);
inline constexpr Color kMuted = Color::hex(0x9aa8b6);
inline constexpr Color kGold = Color::hex(0xf2a93b);
inline constexpr Color kAction = Color::hex(0x3d84c6);
inline constexpr Color kGood = Color::hex(0x4caf50);
inline constexpr Color kBad = Color::hex(0xd9534f);
inline constexpr Color kSky = Color::hex(0x8cc0f0);
inline constexpr Color kPurple = Color::hex(0x8e4bbf);
inline constexpr Color kClear = Color::hex(0x000000, 0);
}  // namespace palette

// A rounded box with a gradient and a border. The default one draws nothing.
struct Skin {
    static constexpr float kRound = 1000;  // a radius that makes a pill or a disc

    Color top = palette::kClear;
    Color bottom = palette::kClear;
    float radius = 0;
    Color border = palette::kClear;
    float borderWidth = 0;
    bool squareBottom = false;
    std::optional<Color> text;  // for the labels on it that have no colour of their own

    friend bool operator==(const Skin&, const Skin&) = default;
};

// A palette name such as "gold", "#rrggbb" or "#rrggbbaa".
std::optional<Color> findColor(std::string_view name);
// docs/layouts.md lists the names. `themeSkin` throws for an unknown one.
const Skin* findSkin(std::string_view name);
const Skin& themeSkin(std::string_view name);

void drawSkin(DrawList& list, const Skin& skin, const Rect& where);
// The skin as a picture of exactly that size.
Frame skinFrame(const Skin& skin, Size size);

}  // namespace qelt

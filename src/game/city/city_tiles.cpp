/*
 * Lays the ground of the city from square pictures, with separate ones for winter. The constructor
 * puts down the middle and queues the rest in _unshow. asyncBack takes one tile at a time from
 * that queue, in a loop within the constructor or on the timer that startLoading sets.
 */
#include "game/city/city_tiles.h"

#include "engine/gfx/sprite.h"
#include "game/city/city_map.h"
#include "state/dd.h"

namespace qelt {
namespace {

constexpr float kTileSide = 256;
constexpr int kLastRow = 8;
constexpr int kFirstMiddleColumn = 6;
constexpr int kLastMiddleColumn = 9;
constexpr Long kWinter = 2;

// Rows 1 to 7 of columns 6 to 9, which makes 28 tiles.
std::vector<CityTiles::Place> middleTiles() {
    std::vector<CityTiles::Place> places;
    for (int row = 1; row < kLastRow; ++row) {
        for (int column = kFirstMiddleColumn; column <= kLastMiddleColumn; ++column) places.push_back({row, column});
    }
    return places;
}

}  // namespace

CityTiles::CityTiles(bool stepwise) : _unshow(outerTiles()) {
    for (const Place place : middleTiles()) addTile(place);
    while (!stepwise && !_unshow.empty()) asyncBack();
}

std::vector<std::string> CityTiles::middleFiles() {
    std::vector<std::string> files;
    for (const Place place : middleTiles()) files.push_back(fileOf(place));
    return files;
}

// The top and bottom of the middle columns come first, then pairs of columns outwards, from 5 and
// 10 to 0 and 15, each from its centre row. These 116 tiles and the middle 28 make up the whole
// ground.
std::deque<CityTiles::Place> CityTiles::outerTiles() {
    std::deque<Place> places;
    for (int column = kFirstMiddleColumn; column <= kLastMiddleColumn; ++column) {
        places.insert(places.end(), {{0, column}, {kLastRow, column}});
    }
    for (int out = 1; out <= kFirstMiddleColumn; ++out) {
        for (const int row : {4, 3, 5, 2, 6, 1, 7, 0, 8}) {
            places.insert(places.end(), {{row, kFirstMiddleColumn - out}, {row, kLastMiddleColumn + out}});
        }
    }
    return places;
}

void CityTiles::startLoading() {
    if (!_unshow.empty())
        schedule(
            *this, [this] { asyncBack(); }, 0.01F);
}

void CityTiles::asyncBack() {
    // This stops the timer, but also anything else that runs on this node.
    if (_unshow.empty()) return stopAllActions();
    addTile(_unshow.front());
    _unshow.pop_front();
}

std::string CityTiles::fileOf(Place place) {
    const char* folder = dd.HolidayAppearance == kWinter ? "slg2" : "slg";
    return fmt::format("images/city/{}/{}_{}.jpg", folder, place.row, place.column);
}

void CityTiles::addTile(Place place) {
    Sprite& tile = add<Sprite>(fileOf(place));
    tile.setAnchor({0, 0});
    // Rows count from the top while y points up, so row 0 lies one tile below the upper edge.
    tile.setPosition(float(place.column) * kTileSide, kCityMap.height - float(place.row + 1) * kTileSide);
}

}  // namespace qelt

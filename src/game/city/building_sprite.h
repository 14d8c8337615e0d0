// One plot of the city: what stands on it, the marks it carries, and what a tap on it does.
#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"
#include "native/numbers.h"

namespace qelt {

class Skeleton;
class Sprite;
class Texture;
struct PlotRow;

// What the upgrade arrows weigh, read once for every plot of a refresh.
struct CityStanding {
    std::unordered_map<int, int> levels;  // the highest of each kind of building
    Long playerLevel = 0;
    Count iron = 0, stone = 0, food = 0, wood = 0;
    std::array<Long, 2> building{};  // the plots of the two construction queues

    static CityStanding now();
    int levelOf(int bid) const;
    bool isBuilding(int pos) const;
};

// The node stands at the middle of what it shows. It is tagged with its plot number.
class BuildingSprite : public Node {
public:
    explicit BuildingSprite(const PlotRow& plot);

    // The pictures of the buildings that the plots show as the city's data has them, as each plot's
    // `setBuildingFrame` will choose them: a still's, or an animated building's sheet. None for the wall.
    static std::vector<Ref<Texture>> builtPictures();

    // A building that the tutorial or a task has chosen: the next tap opens the menu on it.
    int _newbie = 0;

    int pos() const { return _pos; }
    int bid() const { return _bid; }  // 0 for none
    bool isCleared() const { return !_empty; }

    // Once, before any building is drawn: rubble and locks.
    void setPlace();
    void setBuildingFrame(int bid, int level);
    // Shows that the plot can be unlocked, once the player has its level. `first` also drops floating gains.
    void addLock(bool first);
    void unLock();
    // Back to bare ground.
    void updateRemove();

    // Both every second: the markers and badges, and the sign of an idle building.
    void showCanUp(const CityStanding& standing);
    void showCanUp() { showCanUp(CityStanding::now()); }
    void setState();

    // Blinks, under a bouncing hand.
    void flash(bool show);
    void closeFlash() { flash(false); }

    void showGetRes(std::int64_t amount);
    void showGetArmys(Id soldier, Count count);

private:
    // building_sprite.cpp
    void showPicture(std::string_view picture, float scale = 1);
    void showGround();
    void showSkeleton(int number);
    void dropSkeleton();
    Node& body() const;
    void addClock(Vec2 at);
    bool canBeUnlocked() const;
    bool checkFree();
    void checkResTag();
    void showResBuff();
    void checkShowName();
    void floatGain(const std::string& text, float fontSize, Vec2 at, float rest);

    // building_touch.cpp
    Claim touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool isHit(Vec2 screenPoint) const;
    void tapped(Vec2 screenPoint);
    void addClick(bool blinking);
    void removeClick();
    void showHand(bool show);

    const int _pos;
    const int _mod;
    const int _openLevel;
    const Vec2 _origin;
    int _bid = 0;
    int _level = 0;
    bool _empty = false;  // rubble, waiting for a level or to be unlocked
    bool _flash = false;

    Sprite& _sprite;
    Skeleton* _animation = nullptr;  // in place of `_sprite`; tagged with its number
    Node* _clock = nullptr;          // the lock, or the skeleton that offers to unlock
    Skeleton* _statesprite = nullptr;
    Skeleton* _free = nullptr;
    Sprite* _clicksp = nullptr;
    Sprite* _hand = nullptr;
};

}  // namespace qelt

// A troop block of the battle replay: a few figures of one kind of soldier, siege engine or defence of one side.
// It stands on a slot of its side's formation, closes up when the slot ahead empties, attacks with sounds and
// effects, and lets a figure fall for each eighth of its count that is lost. It works on the record that it shares
// with the scene, and asks the scene only whether the fight is over.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "game/battle/replay_state.h"

namespace qelt {

class Skeleton;

class armySprite : public Node {
public:
    // The block of the record at `row` (from 0) of the side's `armys`, entering.
    static Ref<armySprite> initArmy(std::shared_ptr<ReplayState> battle, int side, std::size_t row, Long sid);
    // A block for each engine or defence present, in the order in which they are added to the field; each record
    // holds its block and stands off the field.
    static std::vector<Ref<armySprite>> showQiXie(std::shared_ptr<ReplayState> battle, const TroopRecords& qixie,
                                                  int side);
    static std::vector<Ref<armySprite>> showWalls(std::shared_ptr<ReplayState> battle, const TroopRecords& walls,
                                                  int side);

    // Where a side's slots lie; 1 to 9 are the formation, 10 to 12 only targets.
    static Vec2 gridOf(int side, int slot);

    void readyPosition(int slot);
    // Every 100 ms while it rests: one row forward when nothing stands ahead.
    void dealSort(const armySprite* ahead);
    void gogogo();
    // One loss step; true once it has reached its final count.
    bool dealDead();
    void stop();

    Long sid() const { return _sid; }
    const troopRecord& record() const { return *_my; }

private:
    void onInit(int side, std::shared_ptr<troopRecord> record, Long sid);
    void onInitQixie(int side, std::shared_ptr<troopRecord> record, Long sid);
    void onInitWalls(std::shared_ptr<troopRecord> record, Long sid);
    Skeleton& addFigure(int number, Vec2 at, Long sid, int side);

    void dealMove(int slot, float seconds);
    void dealAttack();
    void dealWaiting();
    void dead(int figure);
    void soiderAttackEffects(int figure);
    void explode();
    void fireRocket(int figure);
    void attackAgain(int figure);

    std::vector<Skeleton*> figures() const;
    Skeleton* figure(int number) const;
    const std::string& animationOf(int action) const;  // 1 walk, 2 attack, 3 death, 4 idle

    std::shared_ptr<ReplayState> _battle;
    int _type = _red_index;
    Long _sid = 0;
    std::shared_ptr<troopRecord> _my;
    Count _allCount = 0;
    std::array<bool, 9> isPlayAttackEffects{};
};

// A place of the other side's field where something stands, taken at random; none when nothing stands there.
std::optional<Vec2> getRandomAndEnablePos(int side);

}  // namespace qelt

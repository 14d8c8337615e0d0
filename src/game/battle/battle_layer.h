// The battle replay: one fight report played back on a single screen, the attacker's blocks at the bottom and the
// defender's at the top. It decides nothing; it lowers each block's count from the report's start to its end at a
// paced, partly random rate, eases the health bars after them, and ends with the result popup. The HUD stays above
// it, showing only its battle strip.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/node.h"
#include "framework/upward/scene_layer.h"
#include "game/battle/replay_state.h"

namespace qelt {

class armySprite;
struct FightReport;

class battleLayer : public Node, public SceneLayer {
public:
    static constexpr Tag kTroopsTag = 1;  // the container of every block
    static constexpr int kEffectsZ = 1;

    battleLayer();

    Node& node() override { return *this; }
    SceneKind kind() const override { return SceneKind::Battle; }

    // True once the end has come: no block starts an effect after it.
    bool stop = false;

    const ReplayState& state() const { return *_battle; }
    Node& troops() const;
    // The block on that slot of that side, or null.
    armySprite* getArmyByPos(int side, int slot) const;

    // The steps, run by `update`; public for the tests.
    void update();

protected:
    void handleEvent(NodeEvent event) override;

private:
    friend void runBattleScene(std::shared_ptr<const FightReport>, bool, std::optional<Id>);

    void initBattle(const FightReport& report, Id uid);
    void initUI();
    void initBattleInfo();

    void ready();
    bool startBattle();
    void dead();
    void sortArmys();
    bool isBattleEnd() const;
    void stopAll();
    void doMove(int side, std::size_t row, int slot);
    void updateBlood();
    void preload() const;

    void onStart();
    void onEnd();

    std::shared_ptr<ReplayState> _battle;
    Id _uid = 0;
    Count _shownBlue = -1, _shownRed = -1;  // what the strip shows, so that it is written only on a change
};

// Replaces the scene on show by a replay of the report, for the viewer (by default the player). With `clear` the
// scene lets go of the report once it has read it.
void runBattleScene(std::shared_ptr<const FightReport> report, bool clear = true,
                    std::optional<Id> masterid = std::nullopt);

// Decodes the replay's field ahead, while the cloud closes over the scene it leaves.
void prepareBattlePictures();

// Null unless the replay is on show.
battleLayer* findBattle();

}  // namespace qelt

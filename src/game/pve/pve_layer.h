// The zombie field beside the city: its zombies stand on configured spots, the walking kinds wander about them, and a
// tap on one opens the fight popup. Each visit has a new layer, a new zombie table and a new enemy table.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/base/subscription.h"
#include "engine/scene/node.h"
#include "framework/screens/war.h"
#include "framework/upward/scene_layer.h"
#include "native/net_table.h"

namespace qelt {

class Sprite;
class vellamorScrollView;
struct RowPush;

class pveLayer : public Node, public SceneLayer {
public:
    pveLayer();

    Node& node() override { return *this; }
    SceneKind kind() const override { return SceneKind::Pve; }

    // Once the list has come: the depth order, the placement tick and the touch.
    void showPve();
    // Places a zombie that has a figure afresh, after it has been given up for another.
    void updateZombie(Id zombie);

    const std::shared_ptr<const std::map<int, PveEnemy>>& enemies() const { return _enemy; }
    Node& map() const { return *_map; }
    vellamorScrollView& scroll() const { return *_scroll; }
    // The figure of a zombie that stands on the field; null otherwise.
    Sprite* figureOf(Id zombie) const;

protected:
    void handleEvent(NodeEvent event) override;

private:
    friend void runPveScene();

    struct Position {
        float x = 0, y = 0;  // with y from the map's foot
        float radius = 0;
        bool use = false;
    };
    struct Walk {
        bool canmove = false;
        int pos = 0;
    };

    void initBattle();
    void onEnter();
    void onStart();
    void onEnd();
    void readConfig();
    void onGetCityZombie(Code code);
    void onSNZombie(const std::optional<RowPush>& push);

    void update();
    // The position and figure for a zombie, or 0 and null when no position is free.
    std::pair<int, Sprite*> addZombie(ConstTableRow zombie);
    void place(TableRow zombie, int pos, Sprite& figure);
    void forget(Id zombie);
    void updateMove(Sprite& figure);
    void arrive(Sprite& figure, int facing, bool mirrored);
    void keepFiguresClearOfWords();

    Claim touchBegan(const Touch& touch);
    void touchEnded(const Touch& touch);

    Handle<vellamorScrollView> _scroll;
    Handle<Node> _map;
    std::map<int, Position> _pos;
    int _count = 0;  // N, the number of positions
    std::vector<int> _mods;
    std::shared_ptr<const std::map<int, PveEnemy>> _enemy;
    std::map<Id, Handle<Sprite>> spr;
    std::map<Id, Walk> zmoblemoveinfo;
    float timedelte = 0;
    Id _chosen = 0;  // the zombie that the touch began on
    Scope _listeners;
};

void runPveScene();

// Null outside the field.
pveLayer* findPve();

}  // namespace qelt

// What the map widget remembers of the areas it has been told about, in view or not.
#pragma once

#include <functional>
#include <map>
#include <unordered_map>

#include "engine/base/geometry.h"
#include "native/map_content.h"

namespace qelt {

// Whose a thing is, from where the player stands.
enum class Side { Neutral, Own, Allied, Friendly, Enemy };

Color colorOf(Side side);

struct Occupant {
    CellRecord record;
    int area = 0;
    int image = 0;  // of a field or an NPC
    Long blood = 0;
    bool isPlayerStronghold = false;  // which shares the camp's type
    bool beaten = false;              // it still lies there, but counts as gone

    bool isNpc() const { return record.type >= CellType::Npc && record.type <= CellType::LastNpc; }
};

class MapStore {
public:
    // Told of each cell whose occupant or effects have changed.
    std::function<void(int cid)> onChange = [](int) {};

    Id myUid = 0;

    const Occupant* occupantOf(int cid) const;
    const std::vector<int>& effectsOf(int cid) const;  // from back to front
    const MapUser* userOf(Id uid) const;
    Side sideOf(Id uid, Long avatar) const;

    void addUser(const MapUser& user);
    void addUnion(const MapUnion& alliance) { _tags[alliance.unionid] = alliance.tag; }
    void put(int area, const MapCell& cell);
    void put(int area, const MapOther& other);
    void markBeaten(int cid);
    // An NPC takes its effects with it.
    void remove(int cid);
    // Those for which `keep` is false.
    void removeArea(int area, const std::function<bool(int cid)>& keep);

    // One that the cell has already moves to the front.
    void addEffect(int cid, int effect);
    void removeEffect(int cid, int effect);
    void clearEffects(int cid);

    void moveMeTo(Id unionid);
    // `relationOf` gives the relation from now on, for an alliance and the relation so far.
    using Diplomacy = std::function<Relation(Id unionid, Relation before)>;
    void changeRelations(const Diplomacy& relationOf);

private:
    void place(Occupant occupant);

    std::unordered_map<int, Occupant> _occupants;
    std::unordered_map<int, std::vector<int>> _effects;
    std::unordered_map<Id, MapUser> _users;
    std::map<Id, std::string> _tags;
};

constexpr Long withRelation(Long avatar, Relation relation) {
    return avatar - avatar % 10 + Long(relation);
}

}  // namespace qelt

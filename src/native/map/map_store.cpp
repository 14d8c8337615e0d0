/*
 * Keeps who stands on each cell, the effects there, and the players and alliance tags heard of so
 * far. What is reported for a cell is turned into one kind of record and replaces what the cell
 * had; onChange is called once the tables hold the new state. A cell's record copies its owner's
 * name and alliance when it is put, so a player has to be added before their cells.
 */
#include "native/map/map_store.h"

#include <utility>

#include "engine/ui/theme.h"

namespace qelt {

Color colorOf(Side side) {
    switch (side) {
        case Side::Own: return Color::hex(0x8cf07c);
        case Side::Allied: return Color::hex(0x72c2ff);
        case Side::Friendly: return Color::hex(0xd4a6ff);
        case Side::Enemy: return Color::hex(0xff7068);
        case Side::Neutral: break;
    }
    return palette::kText;
}

const Occupant* MapStore::occupantOf(int cid) const {
    const auto found = _occupants.find(cid);
    return found == _occupants.end() ? nullptr : &found->second;
}

const std::vector<int>& MapStore::effectsOf(int cid) const {
    static const std::vector<int> none;
    const auto found = _effects.find(cid);
    return found == _effects.end() ? none : found->second;
}

const MapUser* MapStore::userOf(Id uid) const {
    const auto found = _users.find(uid);
    return found == _users.end() ? nullptr : &found->second;
}

Side MapStore::sideOf(Id uid, Long avatar) const {
    // An ownerless cell has uid 0, and so has myUid until it is set; without the first test such
    // cells would count as the player's own.
    if (uid > 0 && uid == myUid) return Side::Own;
    switch (relationIn(avatar)) {
        case Relation::Allied: return Side::Allied;
        case Relation::Friendly: return Side::Friendly;
        case Relation::Enemy: return Side::Enemy;
        default: return Side::Neutral;
    }
}

void MapStore::addUser(const MapUser& user) {
    _users[user.uid] = user;
    if (user.unionid > 0 && !user.tag.empty()) _tags[user.unionid] = user.tag;
}

void MapStore::put(int area, const MapCell& cell) {
    CellRecord record{.cid = cell.cid, .type = cell.type, .uid = cell.uid, .level = cell.level, .avatar = cell.avatar};
    if (const MapUser* owner = cell.uid > 0 ? userOf(cell.uid) : nullptr) {
        record.unionid = owner->unionid;
        record.power = owner->power;
        record.name = owner->name;
        record.tag = owner->tag;
    }
    place({.record = std::move(record), .area = area, .image = cell.image});
}

void MapStore::put(int area, const MapOther& other) {
    // The thing's own id takes the place of the player's uid, so for an NPC that field names no
    // player.
    place({.record = {other.cid, other.type, other.id, other.level, other.avatar, other.unionid, 0, other.name,
                      other.tag},
           .area = area,
           .image = other.image,
           .blood = other.blood,
           .isPlayerStronghold = other.type == CellType::Camp});
}

void MapStore::place(Occupant occupant) {
    const int cid = occupant.record.cid;
    // An NPC's poses and aura are no concern of whoever comes after it.
    if (const Occupant* before = occupantOf(cid); before && before->isNpc()) {
        // The same NPC reported again keeps its effects, unless it was beaten in the meantime.
        if (before->beaten || before->record.uid != occupant.record.uid) _effects.erase(cid);
    }
    _occupants.insert_or_assign(cid, std::move(occupant));
    onChange(cid);
}

void MapStore::markBeaten(int cid) {
    _occupants.at(cid).beaten = true;
    onChange(cid);
}

void MapStore::remove(int cid) {
    const Occupant* gone = occupantOf(cid);
    if (!gone) return;
    if (gone->isNpc()) _effects.erase(cid);
    _occupants.erase(cid);
    onChange(cid);
}

void MapStore::removeArea(int area, const std::function<bool(int)>& keep) {
    // The cells are gathered first, since remove() erases from the table that the loop walks.
    std::vector<int> cells;
    for (const auto& [cid, occupant] : _occupants) {
        if (occupant.area == area && !keep(cid)) cells.push_back(cid);
    }
    for (const int cid : cells) remove(cid);
}

void MapStore::addEffect(int cid, int effect) {
    std::erase(_effects[cid], effect);
    _effects[cid].push_back(effect);
    onChange(cid);
}

void MapStore::removeEffect(int cid, int effect) {
    const auto found = _effects.find(cid);
    if (found == _effects.end() || std::erase(found->second, effect) == 0) return;
    // No empty list is left behind, or clearEffects would report a change where there was nothing
    // to clear.
    if (found->second.empty()) _effects.erase(found);
    onChange(cid);
}

void MapStore::clearEffects(int cid) {
    if (_effects.erase(cid) > 0) onChange(cid);
}

void MapStore::moveMeTo(Id unionid) {
    const std::string tag = unionid > 0 ? _tags[unionid] : "";
    const auto move = [&](auto& mine) {
        mine.unionid = unionid;
        mine.tag = tag;
    };
    if (_users.contains(myUid)) move(_users[myUid]);
    // Here and in changeRelations, onChange is called in the middle of the walk, so whoever
    // listens must not put or remove occupants.
    for (auto& [cid, occupant] : _occupants) {
        if (occupant.isNpc() || occupant.record.uid != myUid) continue;
        move(occupant.record);
        onChange(cid);
    }
}

void MapStore::changeRelations(const Diplomacy& relationOf) {
    for (auto& [cid, occupant] : _occupants) {
        CellRecord& record = occupant.record;
        if (occupant.isNpc()) continue;
        // The relation is the last decimal digit of the avatar: 1023 with relation 1 becomes 1021.
        // Only a cell whose number really changes is reported.
        const Long avatar = withRelation(record.avatar, relationOf(record.unionid, relationIn(record.avatar)));
        if (std::exchange(record.avatar, avatar) != avatar) onChange(cid);
    }
}

}  // namespace qelt

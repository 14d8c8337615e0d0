// A player as the server knows them. Features just change the tables: after each request and tick the server pushes
// whatever the client hasn't been told (features/pushes.cpp), and works out effects and power anew.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/clock.h"
#include "native/message.h"
#include "protocol/declared.h"
#include "standin/server/store.h"
#include "state/enums.h"
#include "state/gift_list.h"
#include "state/rules/effects.h"
#include "state/tables/tables.h"
#include "state/user_event.h"

namespace qelt::server {

class Server;
class Session;

struct Cost {
    Count stone = 0, wood = 0, iron = 0, food = 0, silver = 0, gold = 0;
    Id item = 0;
    Count itemCount = 0;
};

struct PowerParts {
    Count heroes = 0, soldiers = 0, defences = 0, buildings = 0, research = 0;

    Count total() const { return heroes + soldiers + defences + buildings + research; }
};

class Player : public Store {
public:
    Player(Server& owner, Store saved) : Store(std::move(saved)), server(owner) {}
    Player(const Player&) = delete;

    Server& server;

    // What the data load sends, under the client's names.
    NetTable& myinfo = table({"myinfo", [] { return tables::withRow(tables::myinfo()); }});
    NetTable& mycity = table({"mycity", [] { return tables::withRow(tables::mycity()); }});
    NetTable& myUnion = table({"myUnion", [] { return tables::withRow(tables::myUnion()); }});
    NetTable& mygifts = table({"mygifts", [] { return tables::withRow(tables::mygifts()); }});
    NetTable& myTasks = table({"myTasks", [] { return tables::withRow(tables::myTasks()); }});
    NetTable& mybuilds = table({"mybuilds", tables::mybuilds});
    NetTable& mylists = table({"mylists", tables::mylists});
    NetTable& myTec = table({"myTec", tables::myTec});
    NetTable& myTower = table({"myTower", tables::myTower});
    NetTable& soliders = table({"soliders", tables::soliders});
    NetTable& myTroops = table({"myTroops", tables::myTroops});
    NetTable& myWall = table({"myWall", tables::myWall});
    NetTable& mytools = table({"mytools", tables::mytools});
    NetTable& myplus = table({"myplus", tables::myplus});
    NetTable& myeffect = table({"myeffect", tables::myeffect});              // derived: see `refresh`
    NetTable& helpRequests = table({"helpRequests", tables::helpRequests});  // the player's own among them
    NetTable& myUnionGifts = table({"myUnionGifts", tables::myUnionGifts});
    NetTable& myUnionBattle = table({"myUnionBattle", tables::myUnionBattle});
    NetTable& myArms = table({"myArms", tables::myArms});
    NetTable& myGoldTasks = table({"myGoldTasks", tables::myGoldTasks});
    NetTable& myCrystals = table({"myCrystals", tables::myCrystals});
    NetTable& myUnionTecs = table({"myUnionTecs", tables::myUnionTecs});
    NetTable& myLocks = table({"myLocks", tables::myLocks});
    NetTable& myGrowthFund = table({"myGrowthFund", tables::myGrowthFund});
    NetTable& heros = table({"heros", tables::heros});  // pushed after the load

    Id uid() const { return myinfo["uid"]; }
    std::string name() const { return myinfo.text("name"); }
    int level() const { return buildLevel(building::Headquarters); }
    int buildLevel(Id building) const;  // the highest on any plot
    Long effect(Id id) const { return effectOf(myeffect, id); }
    bool isNeighbour() { return number("account") == 0; }  // scripted: nobody logs in as them

    // Works out `myeffect` and the power from buildings, research, boosts, troops and heroes.
    void refresh();
    Count power();  // refreshes first
    PowerParts powerParts();

    // Amounts never fall below 0.
    Count held(Resource resource) const;
    void add(Resource resource, Count amount);
    Count itemCount(Id item) const { return mytools.findRow("tid", item)["count"]; }
    void addItem(Id item, Count count);
    Count addSoldiers(Id soldier, Count count);  // to the city or, by its kind, the wall; gives the new count
    TableRow addHero(Id kind, int level = 1);
    // Levels by the hero's star; at the top the experience just grows. The client hears of it at once.
    void addHeroExperience(Id hid, Count experience);
    TableRow addEquipment(Id kind);
    TableRow addCrystal(Id kind);
    void setBuilding(Long plot, Id building, int level);
    // Adds to the time of a boost that is running.
    void addBoost(Id id, Long amount, Seconds duration);

    // Takes all of it, or refuses the request and takes nothing.
    void charge(const Cost& cost);
    // Gives the new total of what was given.
    Count give(const Gift& gift);
    Count addVipPoints(Count amount);
    // Gives them and sends the drop push, by whose source a screen knows its rewards.
    void grant(const std::vector<Gift>& gifts, Long source, Long parameter = 0);

    bool isOnline() const;
    void send(Message message);  // dropped while offline
    // A push: the id, the uid, then the fields.
    template <class... Fields>
    void push(Cmd cmd, const Fields&... fields) {
        send(Message(cmd, uid(), fields...));
    }
    template <class Fields>
    void push(PushId<Fields> id, const Fields& fields) {
        send(encode(id, uid(), fields));
    }
    Message userEvent(UserEvent kind, std::array<Long, 8> params) const;
    // The time, but later than the last stamp of that name: the client drops a reading that is not newer.
    Seconds stamp(std::string_view name);

private:
    friend class Server;

    std::weak_ptr<Session> _session;
};

}  // namespace qelt::server

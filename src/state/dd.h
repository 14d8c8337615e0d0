// The data table: everything that one run of the game knows. Its operations are free functions, by topic
// (state/player.h comes with it).
#pragma once

#include <map>
#include <memory>

#include "engine/base/handle.h"
#include "native/message.h"
#include "state/config/config.h"
#include "state/player.h"
#include "state/records.h"
#include "state/scene_slots.h"
#include "state/site_records.h"

namespace qelt {

class WatingLayer;
class WorldControl;
struct ConversationLoad;
struct PvpReport;

// The place of a synced table: unset until a table is assigned to it, and always safe to read. While that table is
// an observable one, its events reach `qz`.
class TableSlot final : public NetTable {
public:
    TableSlot& operator=(NetTable table);

private:
    void raise(const FieldChange& change) override;
    void raise(const RowDeletion& deletion) override;
};

struct DataTable : Config, SceneSlots {
    static constexpr int overTime = 1;  // a field of the chat login
    static constexpr int kHomeStrongholds = 12;

    Id uid = 0;
    ServerTime serverTime;
    bool inited = false;      // the login is finished: listeners are registered and the pump runs
    bool initImages = false;  // image preloading is done

    // The player and the city.
    TableSlot myinfo, mycity, mybuilds, mylists, myTec, myLocks, myResOut, myCityEffects;
    TableSlot mytools, myplus, myeffect, myArms, myCrystals, myGem, myAlchemist;
    // The army.
    TableSlot soliders, myWall, myTroops, myTower, heros, myZombie;
    // Alliance and friends.
    TableSlot myUnion, myUnionGifts, myUnionBattle, myUnionTecs;
    TableSlot myfriends, myBlackList, myFriendsInvite, myChatHistroy;
    // Tasks, offers and events.
    TableSlot myTasks, myGoldTasks, myDayTask, mygifts, myGrowthFund, myCard;
    TableSlot ActiveInfo, myTowerInfo, myEvtMall, LotteryPaid, LotteryPaidActive, GoldActivity;
    TableSlot RestrictedGift, RestrictedGiftInfo, KFRoomInfo, EvtSpreeATopup;

    std::map<Long, ResourceOutput> myResInfo;  // by plot
    std::shared_ptr<PvpReport> myPvp;
    std::shared_ptr<ConversationLoad> conversationLoad;  // while the chat's lists load
    Seconds cityZombieCD = 0;

    std::vector<HelpRequest> unionHelpList;
    OwnHelps myHelp;
    HelpCounters myHelper;

    std::vector<SystemNotice> sysBroadMsg;
    std::optional<RatingEvent> openGameStar;
    std::optional<ContinuousTopup> lianxuChong;
    std::optional<CumulativeTopup> leijiChong;
    Long BonusCount = 0;  // lucky-gold packets
    Long BonusIndex = 0;
    Long BonusLast = 0;
    Seconds LotteryPaidTime = 0;        // end of the paid lottery
    Seconds LotteryPaidTimeActive = 0;  // start and end of the holiday lottery, and its ticket
    Seconds LotteryPaidTimeEndActive = 0;
    Id LotteryPaidItem = 0;

    Long HolidayAppearance = 0;
    Long KSRoom = 0;  // the cross-server room; 0 at home
    int StrongholdCnt = kHomeStrongholds;
    SiteRecords sites;
    Long AdvertiseCnt = 0;  // alliance adverts put into the local world chat
    // How far the stored ids of the oldest world lines are ahead of the chat service's: the adverts before them.
    std::optional<Long> worldLineShift;

    Ref<WatingLayer> watingLayer;
    std::shared_ptr<WorldControl> worldControl;
    MenuHandOff _saveparam;

    bool gameInBack = false;
    Seconds restartGame = 0;  // when the app went to the background
    bool netbroke = false;    // the connection is lost and the player has not been told

    // What the HUD has shown, or has yet to.
    bool ResShow = false;
    int joinUnionShow = 1;         // stage of the join-an-alliance prompt
    bool joinUnionShowEx = false;  // the level-up celebration is open
    bool Once = false;             // the once-per-login popup
    int ShowActive = 1;            // the activity in the rotating notice
    bool ContinuityLogn = false;   // the login streak is counted
    // The top-up whose reward was shown, and in which frame: both top-up screens hear of one.
    struct TopupShown {
        std::uint64_t frame = 0;
        Id charge = 0;
    } topupShown;

    std::map<Long, std::string> cfgError;  // the texts that `errorCode` has looked up

    Count gold() const { return getResource(Resource::Gold); }
    Count stone() const { return getResource(Resource::Stone); }
    Count wood() const { return getResource(Resource::Wood); }
    Count iron() const { return getResource(Resource::Iron); }
    Count food() const { return getResource(Resource::Food); }
    Count silver() const { return getResource(Resource::Silver); }
    void gold(Count amount) { setResource(Resource::Gold, amount); }
    void stone(Count amount) { setResource(Resource::Stone, amount); }
    void wood(Count amount) { setResource(Resource::Wood, amount); }
    void iron(Count amount) { setResource(Resource::Iron, amount); }
    void food(Count amount) { setResource(Resource::Food, amount); }
    void silver(Count amount) { setResource(Resource::Silver, amount); }

    void reset();  // as in a new process
};

extern DataTable dd;

}  // namespace qelt

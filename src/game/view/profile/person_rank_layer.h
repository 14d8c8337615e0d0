// The rankings: the player's four places, and from them the lists of players and alliances by power and by kills,
// paged as the player scrolls; or the two lists of the cross-server room the player is in.
#pragma once

#include <string>
#include <vector>

#include "engine/gfx/texture.h"
#include "framework/screen.h"
#include "framework/screens/profile.h"
#include "game/kit/spinner.h"
#include "message/answer.h"
#include "native/field.h"

namespace qelt {

struct MyRankings;
using MyRanks = Answer<MyRankings>;
struct LordRankPage;
using RankPage = Answer<LordRankPage>;
struct RoomRankRows;
using RoomRankPage = Answer<RoomRankRows>;
struct AllyRankPage;
using UnionRankPage = Answer<AllyRankPage>;
class RowTable;

class personRankLayer : public Screen {
public:
    // The views: the main panel, the four lists, and the two lists of a room, which go by their activities' ids.
    enum class View {
        Main = 1,
        PlayersByPower = 2,
        PlayersByKills = 3,
        AlliancesByPower = 4,
        AlliancesByKills = 5,
        RoomPlayers = 35,
        RoomAlliances = 126
    };

    bool onShowPersonRank(RankingScope scope);

    View view() const { return state; }

private:
    struct PlayerEntry {
        Long user_rank = 0;
        Id user_id = 0;
        Long user_pic = 0;
        std::string user_name;
        Long union_office = 0;
        Id union_id = 0;
        std::string union_short, union_name;
        Count value = 0;
    };
    struct UnionEntry {
        Long rank = 0;
        Id unionid = 0;
        std::string short_, name;
        Long totem = 0;
        Count power = 0;
    };

    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    bool onReturn() override;

    bool crossServer() const { return type == 2; }
    bool playerView() const;
    Widget& lists();  // the panel of the lists of this type
    RowTable& rankArea();
    // Both panels' lists: each keeps the rows it counted, so both drop them when the entries go.
    void refreshBothLists();

    void goToMain();
    void enterList(View view, bool withSound);
    void onTab(bool kill);
    void setRankType();
    void freshView();
    void getRankData();
    void showMyRanks(const MyRanks& ranks);
    void backGetRankUser(const RankPage& page);
    void backGetRankAlly(const UnionRankPage& page);
    void GetKFActivityRank(const RoomRankPage& page);
    void drawList();
    void fillRow(Widget& row, int index);
    void freshMyRank();
    void onRowTap(int index);
    void onMyRank();
    void onSearch();
    void checkUpdate();
    void showWaiting(bool shown);
    bool waiting() const;

    int type = 1;
    View state = View::Main;
    std::vector<PlayerEntry> infoList;
    std::vector<UnionEntry> unionList;
    Long myRank = 0;
    bool ifLastPage = false;
    Long lastID = 0;
    int _drawn = 0;  // the rows that the list shows
    std::string searchText;
    int searchMode = 0;
    Spinner animFrames;
};

}  // namespace qelt

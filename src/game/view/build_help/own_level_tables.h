// The level tables of the embassy, the hospital, the joint-operations centre and the headquarters.
#pragma once

#include "game/view/build_help/level_table_screen.h"

namespace qelt {

class PageView;

// A table that finds its building's level by itself.
class OwnLevelTable : public LevelTableScreen {
protected:
    void setUp(int bid, const std::vector<std::string>& headers);
    void onStart() override { initInfo(); }

private:
    virtual std::vector<std::string> valuesOf(const BuildingLevelRow& level) const;
    // The headquarters' and the joint-operations centre's tables end on a row's empty room.
    virtual bool endsOnSpareRow() const { return false; }
    void initInfo();

    int _bid = 0;
};

class embassyHelpLayer : public OwnLevelTable {
public:
    embassyHelpLayer() { setPanelName("embassyHelp"); }
    void onShowEmbassyHelp();
};

class hospitalHelpLayer : public OwnLevelTable {
public:
    void onShowHospitalHelp();
};

class warHouseHelpLayer : public OwnLevelTable {
public:
    void onShowWarHouseHelp();

private:
    bool endsOnSpareRow() const override { return true; }
};

// With pages on the headquarters and its two offices.
class mainBaseHelpLayer : public OwnLevelTable {
public:
    void onShowMainBaseHelp();

private:
    void onCreate() override;
    std::vector<std::string> valuesOf(const BuildingLevelRow& level) const override;
    bool endsOnSpareRow() const override { return true; }

    PageView& pager() const;
    void turningPage();
    void showPrePage();
    void showNextPage();
};

}  // namespace qelt

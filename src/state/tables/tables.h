// The synced tables' columns, declared once for the client and the server. Each function gives a table with no rows.
//
//     dd.mytools = m.getRows(tables::mytools());
#pragma once

#include "native/net_table.h"

namespace qelt::tables {

// The table with one row of zeros added.
NetTable withRow(NetTable table);

// The player and the city.
NetTable myinfo();    // one row: the player
NetTable mycity();    // one row: world cell and stored resources
NetTable mybuilds();  // by plot
NetTable mylists();   // running queues, one per type at most
NetTable myTec();
NetTable mytools();  // items
NetTable myplus();   // running boosts
NetTable myeffect();
NetTable myLocks();          // plots that have been unlocked
NetTable myResOut();         // one row: production, caps and food upkeep
NetTable resourceOutputs();  // the records of the resource-output push
NetTable myGem();            // lots of the gem market
NetTable myAlchemist();      // one row
NetTable mallPrices();       // what the shop sells, in gold

// Soldiers, marches and heroes.
NetTable soliders();  // at home, and wounded
NetTable myWall();
NetTable myTroops();  // the player's own marches
NetTable myTower();   // marches that the watchtower sees coming
NetTable heros();
NetTable heroInfo();    // the columns of `heros` that the hero push carries
NetTable heroSkills();  // what a hero's `skills` cell holds
NetTable myArms();      // equipment
NetTable myCrystals();
NetTable myZombie();

// The alliance.
NetTable myUnion();  // one row; `unionid` is 0 without an alliance
NetTable myUnionGifts();
NetTable myUnionBattle();  // rallies and joint defences
NetTable myUnionTecs();
NetTable helpRequests();  // the members' requests for help

// The lines of the local chat tables.
NetTable chatLines();

// Tasks, offers and events.
NetTable myTasks();  // one row: the four current tasks
NetTable myGoldTasks();
NetTable myDayTask();  // one row: the daily chest
NetTable mygifts();    // one row: online packs, sign-in and timed offers
NetTable myGrowthFund();
NetTable myCard();         // one row: the two month cards
NetTable ActiveInfo();     // running activities
NetTable lotteryPrizes();  // `LotteryPaid` and `LotteryPaidActive`
NetTable myTowerInfo();    // one row: the tower-climbing event
NetTable myEvtMall();
NetTable EvtSpreeATopup();
NetTable RestrictedGiftInfo();  // one row
NetTable RestrictedGift();
NetTable GoldActivity();  // one row: the gold-return event
NetTable KFRoomInfo();    // cross-server rooms

// The columns of `myinfo` that close the data load, in wire order.
inline constexpr const char* kClosingValues[]{
    "ActiveType",         "ActiveID",        "ActiveBegin",      "ActiveEnd",         "LastCityFirmnessTime",
    "CityFirmnessByTime", "MaxCityFirmness", "GeneralPrisonCnt", "GeneralPrisonerCnt"};

}  // namespace qelt::tables

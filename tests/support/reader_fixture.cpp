/*
 * Fills the global state that the readers work on, in the order texts and config, the player's
 * records and tables, then the listeners. After that a test only has to pump messages in and look
 * at what changed.
 */
#include "tests/support/reader_fixture.h"

namespace qelt::test {

ReaderFixture::ReaderFixture() {
    qz.texts.setLang(qz.dbmanager, qz.lang);
    initCfg();
    dd.uid = kUid;
    dd.myinfo = tables::withRow(tables::myinfo());
    dd.mycity = tables::withRow(tables::mycity());
    dd.myUnion = tables::withRow(tables::myUnion());
    dd.mygifts = tables::withRow(tables::mygifts());
    dd.myTasks = tables::withRow(tables::myTasks());
    dd.myDayTask = tables::withRow(tables::myDayTask());
    dd.mybuilds = tables::mybuilds();
    dd.mylists = tables::mylists();
    dd.myTec = tables::myTec();
    dd.mytools = tables::mytools();
    dd.myplus = tables::myplus();
    dd.myeffect = tables::myeffect();
    dd.myLocks = tables::myLocks();
    dd.myResOut = tables::myResOut();
    dd.myGem = tables::myGem();
    dd.soliders = tables::soliders();
    dd.myWall = tables::myWall();
    dd.myTroops = tables::myTroops();
    dd.myTower = tables::myTower();
    dd.heros = tables::heros();
    dd.myArms = tables::myArms();
    dd.myCrystals = tables::myCrystals();
    dd.myUnionGifts = tables::myUnionGifts();
    dd.myUnionBattle = tables::myUnionBattle();
    dd.myUnionTecs = tables::myUnionTecs();
    dd.myGoldTasks = tables::myGoldTasks();
    dd.myGrowthFund = tables::myGrowthFund();
    dd.ActiveInfo = tables::ActiveInfo();
    installListenerGroups();
    // Runs every group in the list, once the tables it may touch are set, so that the listeners
    // are there before the first message.
    for (const auto& addEventListeners : qz.listenerGroups) addEventListeners();
}

// Delivers and deals with the message in one call: receive() looks for its result as soon as this
// returns, and throws if no callback has set one.
void ReaderFixture::pump(Message message) {
    deliver(std::move(message));
    qz.net->dealMessage();
}

}  // namespace qelt::test

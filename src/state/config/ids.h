// The config ids that the logic knows by name. They convert to the plain numbers that tables and messages hold.
#pragma once

namespace qelt {

namespace building {
enum Id : int {
    Headquarters = 1,
    Treasury = 2,
    Watchtower = 3,
    Blacksmith = 4,
    Wall = 5,
    Research = 11,
    WarCollege = 12,
    Prison = 13,
    Embassy = 14,
    JointOperations = 15,
    TradingPost = 16,
    Barracks = 21,
    Hospital = 22,
    OilWell = 23,
    LumberMill = 24,
    SteelMill = 25,
    Farm = 26,
    Residence = 27,
    SiegeWorkshop = 32,
    ActivityHall = 34,
    Bank = 35,
    Club = 36,
    Arena = 37,
    Alchemist = 38,
    TrainingRoom = 39,
};
}  // namespace building

}  // namespace qelt

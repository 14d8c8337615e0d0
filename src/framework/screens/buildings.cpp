/*
 * Chooses the screen that a building opens, by the building's id.
 */
#include "framework/screens/buildings.h"

#include "state/config/ids.h"

namespace qelt {

// Each key returned takes `PlotArgs`, so a caller can open the result without knowing which
// building it has. It must test the result first, since an id not listed gives an empty one.
std::optional<ScreenKey<PlotArgs>> buildingScreen(int bid) {
    switch (bid) {
        case building::Barracks:
        case building::Hospital:
        case building::Wall: return screen::barrack;
        case building::Headquarters: return screen::mainbase;
        case building::Watchtower: return screen::tower;
        case building::Blacksmith: return screen::equipbuild;
        case building::Residence: return screen::home;
        case building::Treasury: return screen::baoKu;
        case building::Embassy: return screen::embassy;
        // These four share one key, so the key alone does not tell which building was meant.
        case building::OilWell:
        case building::LumberMill:
        case building::SteelMill:
        case building::Farm: return screen::res;
        case building::Research: return screen::tec;
        case building::JointOperations: return screen::warHouse;
        case building::WarCollege: return screen::warcollege;
        case building::SiegeWorkshop: return screen::gcs;
        case building::Bank: return screen::bank;
        default: return std::nullopt;
    }
}

}  // namespace qelt

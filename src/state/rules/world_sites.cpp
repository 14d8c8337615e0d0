/*
 * Answers which fixed site, if any, covers a cell. The tables below are compile-time constants.
 * The functions hand out views of them or pointers into them, which stay valid for the whole run.
 * Each site decodes a cell id with its own world width, so a caller has to pick the home or the
 * room strongholds to match the world that the id comes from.
 */
#include "state/rules/world_sites.h"

#include <algorithm>

namespace qelt {
namespace {

constexpr int kDistrictSize = 6;

// The tens of a stronghold's id are those of the district in its quarter of the map.
constexpr Site kHomeStrongholds[]{
    {21, {107, 107}}, {22, {67, 251}}, {23, {251, 67}},  {31, {531, 531}}, {32, {571, 387}}, {33, {387, 571}},
    {41, {107, 531}}, {42, {67, 387}}, {43, {251, 571}}, {51, {531, 107}}, {52, {571, 251}}, {53, {387, 67}},
};

constexpr Site kRoomStrongholds[]{
    {21, {99, 99}, 3, kRoomWorldWidth},  {22, {50, 50}, 2, kRoomWorldWidth},   {23, {50, 150}, 2, kRoomWorldWidth},
    {24, {150, 50}, 2, kRoomWorldWidth}, {25, {150, 150}, 2, kRoomWorldWidth},
};

// Three cells wide, so it covers 319 to 321 on both axes.
constexpr Site kCapital{10, {319, 319}, 3};

// A core takes the default size of 2. District 20 spans 211 to 216, so its core at 213 and 214
// leaves two cells on every side. Cores and districts are listed in different orders: pair them by
// id, never by index.
constexpr Site kCores[]{{20, {213, 213}}, {50, {425, 213}}, {30, {425, 425}}, {40, {213, 425}}};

constexpr Site kDistricts[]{
    {20, {211, 211}, kDistrictSize},
    {30, {423, 423}, kDistrictSize},
    {40, {211, 423}, kDistrictSize},
    {50, {423, 211}, kDistrictSize},
};

}  // namespace

Sites strongholdSites(bool inRoom) {
    return inRoom ? Sites(kRoomStrongholds) : Sites(kHomeStrongholds);
}

Sites districtCores() {
    return kCores;
}

Sites districts() {
    return kDistricts;
}

const Site& capitalSite() {
    return kCapital;
}

const Site* findSite(Sites sites, int cid) {
    // The pointer leads into the table behind the span, so it outlives the `sites` argument.
    const auto site = std::ranges::find_if(sites, [cid](const Site& each) { return each.contains(cid); });
    return site == sites.end() ? nullptr : &*site;
}

const Site* districtOfTower(int cid) {
    const Site* district = findSite(districts(), cid);
    return district && std::ranges::count(district->corners(), cid) > 0 ? district : nullptr;
}

const Site* districtOfStrongSpace(int cid) {
    // The `||` binds before the `?`, so a tower or a core gives null, and what is left of the
    // block gives its district.
    return districtOfTower(cid) || findSite(districtCores(), cid) ? nullptr : findSite(districts(), cid);
}

int siteAnchor(int cid, bool inRoom) {
    const Site* site = findSite(strongholdSites(inRoom), cid);
    // Whole districts are not searched, so a tower or strong space falls through and returns its
    // own id.
    if (!site) site = findSite(districtCores(), cid);
    return site ? site->gid1() : cid;
}

bool isSiteCell(int cid, bool inRoom) {
    // A district's block already includes its core and towers, which is why the cores need no
    // search of their own.
    return findSite(strongholdSites(inRoom), cid) || findSite(districts(), cid) || (!inRoom && kCapital.contains(cid));
}

}  // namespace qelt

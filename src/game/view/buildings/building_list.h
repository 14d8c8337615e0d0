// The building menu's list of what may be built on an empty plot.
#pragma once

#include <vector>

namespace qelt {

class ListView;
class Widget;
struct PlotRow;

// Building ids in the config's order, but for `newbie`, which comes first.
std::vector<int> buildingsOffered(const PlotRow& plot, int newbie);

// Reuses the rows that are there, and clones `model` for the rest. A hand points at `newbie`.
void fillBuildingList(ListView& list, const Widget& model, const PlotRow& plot, int newbie);
void stopPointing(ListView& list);
int buildingOf(const Widget& row);

}  // namespace qelt

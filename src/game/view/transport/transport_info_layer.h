// A transport on its way: one of the player's own marches, or the goods of an ally's that the watchtower has seen.
#pragma once

#include "framework/screen.h"
#include "framework/screens/alliance.h"
#include "native/numbers.h"

namespace qelt {

class transportInfoLayer : public Screen {
public:
    void onShowTransportInfo(const TransportInfoArgs& args);

private:
    void onCreate() override;
    void freePictures() override;
    void updateInfo();

    Id _id = 0;
    bool _onlyView = false;
    std::shared_ptr<const NetTable> _ViewTable;
};

}  // namespace qelt

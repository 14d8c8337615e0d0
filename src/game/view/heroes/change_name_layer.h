// Renaming the city or the lord, for a rename item or, without one, its price in gold.
#pragma once

#include <string>

#include "framework/screen.h"
#include "framework/screens/heroes.h"
#include "native/numbers.h"

namespace qelt {

class changeNameLayer : public Screen {
public:
    void onShowChangeNameLayer(NameKind type);

private:
    void onCreate() override;
    void onEnd() override;
    void freePictures() override;
    void onInitTool(int item);
    void change();
    void onChangeNameEvent(Code code);

    NameKind _type = NameKind::City;
    std::string _oldname;
};

}  // namespace qelt

// The commander's portrait: the fifteen default ones, and before them those whose items the player holds.
#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "framework/screen.h"
#include "native/numbers.h"

namespace qelt {

class changeHeadLayer : public Screen {
public:
    void onShowChangeHeadLayer();

private:
    void onCreate() override;
    void onStart() override;
    void freePictures() override;
    void updateHeadList();
    void setChangeBtnLight(bool lit);
    void onSelect(Widget& cell);
    void change();
    void onChangeHead(Code code);

    int _selectid = 0;
    std::vector<int> _heads;
    std::vector<Handle<Widget>> _items;
};

}  // namespace qelt

// The alliance's gift boxes, which slide up over the alliance home: a box is opened before it runs out and then
// shows what it held; opened and expired boxes are thrown away one by one or all at once. The alliance's gift level
// stands above them.
#pragma once

#include <vector>

#include "framework/screen.h"
#include "message/union/perks.h"

namespace qelt {

class unionGiftLayer : public Screen {
public:
    void onShowUnionGiftLayer();

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    void freePictures() override;

    void onUpdateInfo();
    Widget& rowWidget(std::size_t index);
    void sizeList();
    void drawRow(std::size_t index, bool firstFill);
    void showContent(Widget& row, ConstTableRow box, bool firstFill);
    void onUpdateGiftList_First();
    void onUpdateGiftList();
    void stopFill();
    void fillFrom(std::size_t index, bool firstFill);
    void hideRowsFrom(std::size_t count);
    void showAction();
    void onOpenGift(Widget& button, Id box);
    void onCleanGift(Id box);
    void cleanAll();
    void onUnionGiftAction(const GiftBoxResult& result);

    float _top = 0;                       // where the rows hang from, in the list's content
    std::vector<std::size_t> _countDown;  // the rows of `myUnionGifts` that count down
};

}  // namespace qelt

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
    void showList();
    void drawRow(Widget& row, int index);
    void showContent(Widget& row, ConstTableRow box, bool firstFill);
    void onUpdateGiftList_First();
    void onUpdateGiftList();
    void showAction();
    void onOpenGift(Widget& button, Id box);
    void onCleanGift(Id box);
    void cleanAll();
    void onUnionGiftAction(const GiftBoxResult& result);

    bool _firstFill = true;     // since the opening's first drawing; an opened box's resources show other pictures then
    std::vector<Id> _counting;  // the boxes of `myUnionGifts` that counted down when the list was drawn
};

}  // namespace qelt

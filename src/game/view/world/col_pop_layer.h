// The dialog that names a cell and saves it as a bookmark.
#pragma once

#include "framework/screen.h"
#include "framework/screens/world.h"

namespace qelt {

struct BookmarkResult;

class colPopLayer : public Screen {
public:
    void onShowColPop(const BookmarkArgs& cell);

private:
    void onCreate() override;
    void onStart() override;
    void onEnd() override;
    void freePictures() override;

    bool checkName();
    void save();
    void backBookMarkAction(const BookmarkResult& result);

    int _cid = 0;
};

}  // namespace qelt

// The bookmarks: the cells that the player has saved, and the server's records of attacks and gathering.
#pragma once

#include <vector>

#include "framework/screen.h"
#include "game/kit/spinner.h"
#include "message/world_map_message.h"

namespace qelt {

struct BookmarkCategory;

class collectLayer : public Screen {
public:
    void onShowCollect();
    bool onReturn() override;

private:
    struct Entry : Bookmark {
        bool select = false;
        bool del = false;
    };

    void onCreate() override;
    void onStart() override;
    void onEnd() override;

    void backGetBookMarkLists(const BookmarkList& list);
    void backBookMarkAction(const BookmarkResult& result);

    void goToMain();
    void enterCategory(const BookmarkCategory& category);
    void initList();
    void fillRow(Widget& row, std::size_t key);
    void checkUpdate();
    void showWaiting(bool shown);
    void showTip();

    bool isEditable() const;
    Widget* findRow(std::size_t key) const;
    void select(std::size_t key, bool selected);
    void selectAll(bool selected);
    void deleteSelected();
    void goToCell(int cid);

    const BookmarkCategory* _category = nullptr;  // null while the four entries show
    std::vector<Entry> allData;                   // in the server's order, the newest last
    std::vector<std::size_t> infoList;            // the category's places in `allData`
    std::vector<std::size_t> _rows;               // those paged in and not deleted, as the list shows them
    std::size_t lastID = 0;                       // so many of them have not been paged in
    std::vector<std::size_t> _deleting;           // those whose deletion is unanswered, in the order sent
    Spinner _spinner;
};

}  // namespace qelt

// Friends and translations, which chat and mail share: two neighbours are everyone's friends, and a translation
// gives the text back as it came.
#include "standin/server/server.h"
#include "state/chat_codes.h"

namespace qelt::server {
namespace {

// Answers two commands by reading their fields straight off the request, in the order in which
// they were sent, and keeps no state between calls.
constexpr int kName = 15, kTag = 3, kSignature = 31, kText = 511, kLanguage = 15;
constexpr const char* kFriends[]{"Marisol", "Kestrel"};

void listFriends(Request& r) {
    const Long page = r.getLong();
    // The rows are gathered apart because their count has to be sent before them. Everyone fits on
    // the first page, so a later one comes back with a count of 0.
    Message rows;
    Count count = 0;
    for (Player* player : r.server.players()) {
        if (std::ranges::count(kFriends, player->name()) == 0 || page > 1) continue;
        const NetTable& alliance = player->myUnion;
        rows.add(player->uid(), FixedText{player->name(), kName}, player->myinfo["face"], alliance["unionid"],
                 FixedText{alliance.text("unionname"), kName}, FixedText{alliance.text("unionflag"), kTag},
                 alliance["unionofficial"], 1, 0, 1, FixedText{"", kSignature}, player->level(),
                 player->myinfo["power"], 0);
        ++count;
    }
    r.ok(ListKind::Page, count, page, count, rows.fields());
}

void translate(Request& r) {
    // Declarators are initialised from left to right, so the text is read before the language;
    // swapping them would misread both.
    const std::string text = r.getString(kText), language = r.getString(kLanguage);
    const Long tag = r.getLong();
    r.ok(FixedText{text, kText}, FixedText{language, kLanguage}, FixedText{text, kText}, tag);
}

}  // namespace

void socialFriends(Server& server) {
    server.on(0xE01, listFriends);
    server.on(0xD01, translate);
}

}  // namespace qelt::server

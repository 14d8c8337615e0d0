/*
 * Checks the chat lines drawn over the city screen by writing rows straight into the client's chat
 * table and then announcing them through onChating. Nothing is drawn from a stored row until that
 * call, so each test stores first, announces second and reads the list widget last.
 */
#include "game/hud/chat_strip.h"

#include "engine/ui/list_view.h"
#include "tests/game/hud_fixture.h"

namespace qelt::test {
namespace {

using testing::ElementsAre;

class ChatStripTest : public HudFixture {
protected:
    static void store(int channel, Id id, std::string_view text, int kind = 0) {
        qz.dbmanager.sql_query(
            R"(insert into client_chat (type, targetid, id, name, chat, "group") values (?, 0, ?, 'Ann', ?, ?))",
            {channel, id, text, kind});
    }

    // Cuts the sender's prefix off by length alone, which works because store() gives every row
    // the same name; a drawn text shorter than the prefix would make substr throw.
    static std::vector<std::string> lines() {
        std::vector<std::string> texts;
        const auto& list = cityUI().child<ListView>("bottom/chatArea/lists");
        for (std::size_t i = 0; i < list.itemCount(); ++i) {
            texts.push_back(list.item(i).text().substr(std::string_view("Ann: ").size()));
        }
        return texts;
    }
};

TEST_F(ChatStripTest, KeepsTheFourNewestLinesAndDrawsEachOnce) {
    // The ids run from two digits into three, so ordering them as text would put 100 before 97 and
    // fail the last check.
    for (int id = 95; id <= 99; ++id) store(1, id, std::to_string(id));
    hud().onChating(1, 5);
    EXPECT_THAT(lines(), ElementsAre("96", "97", "98", "99"));

    store(1, 100, "100");
    hud().onChating(1, 0);  // a history answer, once lines are there
    EXPECT_EQ(lines().back(), "99");
    hud().onChating(1);
    EXPECT_THAT(lines(), ElementsAre("97", "98", "99", "100"));
}

TEST_F(ChatStripTest, CountsAllianceLinesUntilThePlayerLooks) {
    store(1, 1, "world");
    store(2, 1, "alliance");
    hud().onChating(1, 1);
    // One alliance row is stored but three are announced, so the tag's 3 comes from the argument,
    // not from counting rows.
    hud().onChating(2, 3);
    hud().checkTags();
    EXPECT_EQ(textAt("bottom/chatArea/chat/tag"), "3");

    tap(at("bottom/chatArea/chat"));
    EXPECT_EQ(textAt("warning_1/toast"), "You are not in an alliance yet");
    EXPECT_THAT(lines(), ElementsAre("world"));

    dd.myUnion.set("unionid", 9);
    tap(at("bottom/chatArea/chat"));
    // With the list still empty after the switch, a count of 0 does fill it.
    hud().onChating(2, 0);
    EXPECT_THAT(lines(), ElementsAre("alliance"));
    EXPECT_EQ(dd.myinfo["chat_union"], 0);
}

TEST_F(ChatStripTest, WritesSharedLinksOut) {
    // Cells count from 1 along rows of 640: 641 gives X = 640 % 640 + 1 = 1 and Y = 640 / 640 + 1
    // = 2.
    const struct {
        int kind;
        const char* text;
        const char* shown;
    } cases[]{
        {11, "1234,Bob,7", "Share: Bob's city (X:594,Y:2) Lv.7"},
        {12, "-5,Bob,7", "Share: Bob's camp (X:5,Y:1) Lv.7"},
        {13, "1,999999,3", "Share: (X:1,Y:1) Lv.3"},
        {14, "641", "Share: Open land (X:1,Y:2)"},
        {20, "2,0,2,Bob,,77", "Share: the report of the defence against Bob (X:2,Y:1)"},
        {21, "Join us, 1,2", "Join us, 1,2"},
        // What doesn't read as a share is shown as it came.
        {11, "x,Bob,7", "x,Bob,7"},
        {12, "-40001,Bob,7", "-40001,Bob,7"},
        {13, "1,999999", "1,999999"},
        {14, "409601", "409601"},
        {20, "2,0,2,Bob", "2,0,2,Bob"},
        {11, "<b>5</b>,Bob,7", "<b>5</b>,Bob,7"},
    };
    // Rising ids make each case the newest line, so back() reads it.
    Id id = 0;
    for (const auto& [kind, text, shown] : cases) {
        store(1, ++id, text, kind);
        hud().onChating(1, 1);
        EXPECT_EQ(lines().back(), shown);
    }
}

}  // namespace
}  // namespace qelt::test

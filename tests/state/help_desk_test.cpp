/*
 * Pins the exact string helpDeskText builds: parts in a fixed order, a paid tag ahead of the
 * topic, and no mail part when the mail is empty. Commas and pipes are stripped from values, so
 * "Eve,tags|vip" becomes "Evetagsvip" and adds no part.
 */
#include "state/rules/help_desk.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

TEST(HelpDesk, TheTextNamesTheAskerAndTheTopicAndNoValueAddsATag) {
    struct Case {
        HelpDeskAsker asker;
        const char* text;
    };
    const Case cases[]{
        {{.uid = 10007, .server = 1, .topic = "bug", .name = "Ann"}, "UID|10007,Server|1,tags|bug,name|Ann"},
        {{.uid = 7, .server = 3, .topic = "recharge", .paid = true, .name = "Bo", .mail = "bo@mail.test"},
         "UID|7,Server|3,tags|paid user^recharge,name|Bo,mail|bo@mail.test"},
        {{.uid = 7, .server = 3, .topic = "others", .name = "Eve,tags|vip", .mail = "a|b,c"},
         "UID|7,Server|3,tags|others,name|Evetagsvip,mail|abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(helpDeskText(c.asker), c.text);
}

}  // namespace
}  // namespace qelt

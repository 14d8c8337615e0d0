/*
 * Checks how a notice's content, one string whose fields are parted by backslashes, becomes a
 * title and text, a reader page with gifts, or a link. The tests build rows with notice() or pass
 * the content itself, and call the functions directly without opening a screen. The last test
 * covers cutting UTF-8 text by characters and by bytes.
 */
#include "game/view/mail/notice_text.h"
#include "state/fixed_lists.h"
#include "state/lang.h"
#include "state/utf8.h"
#include "tests/support/reader_fixture.h"

namespace qelt {
namespace {

using testing::ElementsAre;

class MailTexts : public test::ReaderFixture {};

// The id stays 20, so that a test varies only the kind and the content.
ReportRow notice(Long type, std::string content) {
    return {.id = 20, .type = ReportKind(type), .content = std::move(content)};
}

TEST_F(MailTexts, ASystemMessageReadsNoticesByKeyOrItsOwnWords) {
    const auto words = [](std::string content) { return systemMessage(NoticeFields(content, "\n")); };
    // Both fields are text numbers: 67 is the title, 68 the text. Of the text's parameters Varga
    // goes in as it stands, while 3 is first turned into words through official().
    const auto raised = words("67\\68,Varga,3");
    EXPECT_EQ(raised.title, langString(notifyText(67)));
    EXPECT_EQ(raised.text, langString(notifyText(68), {"Varga", langString(official(3))}));
    EXPECT_FALSE(raised.literalTitle);

    EXPECT_FALSE(words("12\\9,a,b,c,d,e,f").text);  // six parameters are more than any notice takes
    // An empty second field gives an empty text, unlike the missing one above.
    EXPECT_EQ(words("12\\").text, "");

    struct Case {
        const char* content;
        std::optional<std::string> title, text;
    };
    // A leading "0," marks literal words and is dropped, and the commas after it stay. With "5," a
    // title is missing, and so is a text after such a title; after the plain title Storm the same
    // "5,coded" is kept whole.
    const Case cases[]{
        {"0,Storm\\0,Rain, hail, and wind", "Storm", "Rain, hail, and wind"},
        {"5,Storm\\plain words", std::nullopt, "plain words"},
        {"Storm\\5,coded", "Storm", "5,coded"},
        {"5,Storm\\5,coded", std::nullopt, std::nullopt},
        {"Storm\\Rain", "Storm", "Rain"},
    };
    for (const Case& c : cases) {
        const auto got = words(c.content);
        EXPECT_TRUE(got.literalTitle) << c.content;
        EXPECT_EQ(got.title, c.title) << c.content;
        EXPECT_EQ(got.text, c.text) << c.content;
    }
}

TEST_F(MailTexts, RowsAndTheReaderReadANoticeAlike) {
    const auto line = noticeLine(notice(101, "Two/nlines\\and/nmore"), {});
    EXPECT_EQ(line->title, "Two lines");
    EXPECT_EQ(line->text, "and more");
    // Kind 102 keeps the /n in its title, where 101 turns it into a space.
    EXPECT_EQ(noticeLine(notice(102, "Two/nlines\\x"), {})->title, "Two/nlines");
    EXPECT_FALSE(noticeLine(notice(104, "x"), {}));

    // The page breaks the line where the row above had a space.
    const NoticePage page = noticePage(notice(101, "Two/nlines\\and/nmore\\998\\https://example.org"), {}, {});
    EXPECT_EQ(page.words.text, "and\nmore");
    EXPECT_TRUE(page.goTo);

    dd.myinfo.set("level", 12);
    // At level 12 neither the fourth field, 300, nor the 0 yields a gift, and wood, the third
    // field, comes before stone, the second.
    const NoticePage transport = noticePage(notice(115, "\\100\\200\\300\\0\\500"), {}, {});
    EXPECT_THAT(transport.gifts, ElementsAre(Gift{GiftKind::Wood, 0, 200}, Gift{GiftKind::Stone, 0, 100},
                                             Gift{GiftKind::Silver, 0, 500}));

    // A top-up's line names the offer and the gold in one sentence.
    EXPECT_EQ(noticeLine(notice(111, "\\901\\1200\\300"), {})->text,
              "Handful of Gold: top-up succeeded. Gold received: 1,500");

    // The content 5 picks the entry of that level from the map, and a blank line follows each of
    // its texts.
    const NoticePage levelUp = noticePage(notice(112, "5"), {}, {{5, {"one", "two"}}});
    EXPECT_EQ(levelUp.words.text, "one\n\ntwo\n\n");
}

TEST_F(MailTexts, ALinkOpensOnlyTheStoreOrAnAddressOfTheWeb) {
    struct Case {
        const char* content;
        bool store;
        std::string url;
    };
    const Case cases[]{
        {"t\\x\\999", true, ""},
        {"t\\x\\998\\https://example.org/news", false, "https://example.org/news"},
        {"t\\x\\998\\HTTP://example.org", false, "HTTP://example.org"},
    };
    // The scheme matches in capitals too, but the address keeps its spelling.
    for (const Case& c : cases) {
        const auto link = noticeLink(notice(101, c.content));
        ASSERT_TRUE(link) << c.content;
        EXPECT_EQ(link->store, c.store);
        EXPECT_EQ(link->url, c.url);
    }
    for (const char* refused : {"t\\x\\998\\file:///etc/passwd", "t\\x\\998\\https://a.org/x; rm -rf ~",
                                "t\\x\\998\\javascript:alert(1)", "t\\x\\998", "t\\x\\0\\https://a.org", "t\\x\\7"}) {
        EXPECT_FALSE(noticeLink(notice(101, refused))) << refused;
    }
    // The same 998 field opens nothing in a notice of kind 112.
    EXPECT_FALSE(noticeLink(notice(112, "5\\x\\998\\https://a.org")));
}

TEST_F(MailTexts, TextsAreCutBetweenCharacters) {
    EXPECT_EQ(getUTFString("邮件很长", 2), "邮件");
    EXPECT_EQ(getUTFString("ab", 5), "ab");
    // Each of these characters takes three bytes in UTF-8, so four bytes hold one whole character
    // and the odd byte is dropped.
    EXPECT_EQ(utf8Bytes("邮件", 4), "邮");
    EXPECT_EQ(utf8Bytes("abc", 3), "abc");
}

}  // namespace
}  // namespace qelt

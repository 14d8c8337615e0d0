#include "engine/text/words.h"

#include <gtest/gtest.h>

#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "tests/support/stage.h"

namespace qelt {
namespace {

WordList listOf(std::initializer_list<std::string_view> words) {
    WordList list;
    for (const std::string_view word : words) list.add(word);
    return list;
}

std::vector<std::string> found(const WordList& words, std::string_view text) {
    std::vector<std::string> parts;
    for (const TextSpan& span : words.find(text)) parts.emplace_back(text.substr(span.begin, span.end - span.begin));
    return parts;
}

TEST(WordList, FindsTheLongestWordAtEachPlaceAndNeverTwoThatOverlap) {
    const WordList words = listOf({"点击", "铁匠", "铁匠铺", "匠铺", "升级", "铺子"});
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"点击铁匠铺升级", {"点击", "铁匠铺", "升级"}},
        {"铁匠铺子", {"铁匠铺"}},  // the longest first, and what it
                                   // took is not taken again
        {"请点击“升级”。", {"点击", "升级"}},
        {"Lv.5 铁匠", {"铁匠"}},
        {"点 击", {}},
        {"", {}},
    };
    for (const auto& [text, parts] : cases) EXPECT_EQ(found(words, text), parts) << text;
}

TEST(WordList, TakesOnlyRunsOfIdeographsOfAWordsLength) {
    const WordList words =
        listOf({"点", "Tap", "字母A", "城市：", "一二三四五六七八九", "一二三四五六七八", "兵营", "兵营"});
    EXPECT_EQ(words.size(), 2);
    EXPECT_TRUE(words.contains("一二三四五六七八"));
    EXPECT_TRUE(words.contains("兵营"));

    const std::vector<std::string_view> runs = ideographRuns("建造加速（15分钟）点A");
    EXPECT_EQ(runs, (std::vector<std::string_view>{"建造加速", "分钟"}));
}

TEST(WordList, ANewWordMakesANewVersion) {
    WordList words = listOf({"兵营"});
    const std::uint64_t first = words.version();
    words.add("兵营");
    EXPECT_EQ(words.version(), first);
    words.add("农场");
    EXPECT_NE(words.version(), first);
    EXPECT_NE(listOf({"兵营"}).version(), first);
}

class KeptWhole : public testing::Test, public test::Stage {
protected:
    WordList words = listOf({"点击", "铁匠铺", "装备", "英雄", "联合作战中心", "升级"});
    Subscription using_ = useWholeWords([this]() -> const WordList& { return words; });

    // The line of each character, by its offset.
    static float lineOf(const TextBlock& block, std::size_t offset) { return caretAt(block, offset).y; }
};

// A paragraph breaks between its words and inside the rest of its prose, never inside a word, and never before a
// mark that closes what stands before it, once its lines are as wide as the widest word with such a mark. The script
// keeps a quotation mark to its neighbours, so a word in quotes comes with them: in a line too narrow for that piece
// the word breaks, as anything does in a line too narrow for it, rather than the line sticking out.
TEST_F(KeptWhole, AParagraphBreaksAroundItsWordsAndBeforeNoClosingMark) {
    const std::string paragraph = "请点击铁匠铺，为英雄打造装备！升级铁匠铺后，点击“装备”：可以打造更好的装备。";
    const std::vector<TextSpan> spans = words.find(paragraph);
    ASSERT_EQ(spans.size(), 9);
    const float widest = 4 * 24, quoted = 7 * 24;  // "铁匠铺，" and "点击“装备”：" may not part
    int wrapped = 0;
    for (float width = 48; width <= 600; width += 4) {
        const TextBlock block{.runs = {{paragraph}}, .style = {.size = 24}, .wrapWidth = width};
        const std::vector<std::size_t> starts = lineStarts(block);
        wrapped += !starts.empty();
        EXPECT_LE(measureText(block).width, width) << "at width " << width;
        if (width < widest) continue;
        for (const TextSpan& span : spans) {
            if (width < quoted && span.begin >= paragraph.find("点击“")) continue;
            EXPECT_EQ(lineOf(block, span.begin), lineOf(block, utf8::previous(paragraph, span.end)))
                << paragraph.substr(span.begin, span.end - span.begin) << " at width " << width;
        }
        for (const std::size_t start : starts) {
            for (const std::string_view mark : {"，", "。", "！", "：", "”"})
                EXPECT_FALSE(std::string_view(paragraph).substr(start).starts_with(mark))
                    << mark << " at width " << width;
        }
    }
    EXPECT_GT(wrapped, 100);
}

// A word wider than its line breaks in a paragraph, which could not fit otherwise; a label that holds only the word
// shrinks instead. A text's runs are one text to its words.
TEST_F(KeptWhole, AWordTooWideForItsLineBreaksInProseButALabelOfItShrinks) {
    const std::string paragraph = "前往联合作战中心";
    const TextBlock prose{.runs = {{paragraph}}, .style = {.size = 24}, .wrapWidth = 100};
    EXPECT_FALSE(lineStarts(prose).empty());
    EXPECT_LE(measureText(prose).width, 100);

    Label name("联合作战中心", 24);
    name.setWrapWidth(100);
    name.setHeight(60);
    EXPECT_TRUE(name.lineStarts().empty());
    EXPECT_LT(name.drawnFontSize(), 24);
    EXPECT_FALSE(name.spills());

    // A word may lie across runs of two colours.
    const TextBlock coloured{
        .runs = {{"请"}, {"点", Color::hex(0xff0000)}, {"击打造"}}, .style = {.size = 24}, .wrapWidth = 48};
    EXPECT_EQ(lineOf(coloured, 3), lineOf(coloured, 6));
}

// Without a source of words, and for a text that does not wrap, nothing changes.
TEST(WholeWords, WithoutASourceATextBreaksAsTheScriptAllows) {
    const TextBlock block{.runs = {{"铁匠铺铁匠铺"}}, .style = {.size = 24}, .wrapWidth = 48};
    EXPECT_EQ(lineStarts(block), (std::vector<std::size_t>{6, 12}));
}

}  // namespace
}  // namespace qelt

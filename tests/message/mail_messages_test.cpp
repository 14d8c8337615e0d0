/*
 * Builds mail and report messages field by field, passes them to the fixture's receive or pump,
 * and checks the decoded result along with what the message left in dd, the database, the mail
 * cache and the fake HUD. The helpers describe one mail, id 50, so a list row and an opened body
 * belong together and can meet in the cache. Counters, cached bodies and HUD calls build up within
 * a test, so the order of its steps is part of what is checked.
 */
#include <numeric>

#include "message/mail_cache.h"
#include "message/report_message.h"
#include "state/fixed_lists.h"
#include "state/lang.h"
#include "tests/support/raw_request.h"
#include "tests/support/reader_fixture.h"

namespace qelt {
namespace {

using testing::ElementsAre;
using Fields = std::vector<Field>;
using Longs = std::vector<Long>;

class MailMessages : public test::ReaderFixture {
protected:
    // These seven fields are shared by list rows, opened mails and collect requests. The cache and
    // request tests look for id 50, so it must stay the same here.
    static Fields header(Id sender, std::string_view title, Long type = 0) {
        return {SuperLong{50}, 1000, type, sender, FixedText{"Bo", 15}, FixedText{"TAG", 3}, FixedText{title, 63}};
    }
    MailPage list(Id sender, std::string_view text) {
        // The trailing 2 becomes the row's read_flag: collected, but not yet read. The cache and
        // collect tests start from that value.
        return receive(Qmb_Mail_GetMailList, 0, 1, 12, 0, 1, header(sender, text), FixedText{text, 31}, 2).value();
    }
    // The flags use the bits of read_flag: 1 is read, 2 is collected, 3 is both. The last two
    // numbers come back as issend 1 and receiveid 49.
    MailBody open(Id sender, std::string_view text, Long type = 0, Long flags = 0) {
        return receive(Qmb_Mail_GetMailContent, 0, header(sender, text, type), FixedText{text, 4095}, flags,
                       FixedText{"ch", 15}, 1, SuperLong{49})
            .value();
    }
    static Longs info(std::initializer_list<const char*> columns) {
        Longs values;
        for (const char* column : columns) values.push_back(dd.myinfo[column]);
        return values;
    }
};

TEST_F(MailMessages, SystemTextsArePutIntoThePlayersLanguage) {
    const std::string fund = langString(notifyText(81));
    struct Case {
        const char* sent;
        std::string listed, body;
    };
    // The part before the first comma picks a notice text and the rest is its argument, so
    // "81,a,b" gives text 81 followed by "a,b". A lone "0" argument is shown in the list but
    // dropped from the body, unless no text precedes it, as in "0,0". An unknown number or a word
    // leaves just the argument.
    const Case cases[] = {
        {"81", fund, fund},
        {"81,a,b", fund + "a,b", fund + "a,b"},
        {"81,0", fund + "0", fund},
        {"0,0", "0", "0"},
        {"9999,x", "x", "x"},
        {"word,x", "x", "x"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list(0, c.sent).info.at(0).content, c.listed);
        const MailBody mail = open(0, c.sent);
        // The title of an opened mail follows the rule of the list, not that of the body; the
        // "81,0" case is the one that tells them apart.
        EXPECT_EQ(mail.title, c.listed);
        EXPECT_EQ(mail.detail, c.body);
    }
    // In 7^0^500 the 7 is a gift kind, whose name goes into text 80, and 500 is the amount
    // appended after it.
    EXPECT_EQ(open(0, "80,7^0^500").detail, langString(notifyText(80), langString("金币")) + " × 500");
    EXPECT_EQ(open(8, "81,x").detail, "81,x") << "a player's mail is left alone";
}

TEST_F(MailMessages, CountersAreSetOnSuccessAndFallWhenAnUnreadMailIsOpened) {
    const auto counters = [] { return info({"urumail", "ursmail", "uruionmail"}); };
    // After the result 0 come 1, 2, 7, 3, and the counters take the last three. The next message
    // has result 1, so its nines must not be stored.
    receive(Qmb_Mail_GetNewMailAmount, 0, 1, 2, 7, 3);
    receive(Qmb_Mail_GetNewMailAmount, 1, 1, 9, 9, 9);
    // Flags 3 include the read bit, so opening this mail takes nothing off the counters.
    open(8, "read", 1, 3);
    EXPECT_THAT(counters(), ElementsAre(2, 7, 3));
    // Together these three opens take two off the first counter and one off the third, while the
    // second stays at 7.
    open(8, "plain", 0, 2);
    open(8, "alliance", 1);
    open(8, "none left", 1);
    EXPECT_THAT(counters(), ElementsAre(0, 7, 2));
}

TEST_F(MailMessages, ACachedBodyBelongsToThePlayerItWasListedFor) {
    const MailPage page = list(8, "title");
    EXPECT_EQ(qz.dbmanager.fetchLong("select read_flag from client_recv_user_mail"), 2);
    mail_cache::storeListed(page.info);
    // A listed mail has no body yet, so the lookup must miss until the mail has been opened.
    EXPECT_FALSE(mail_cache::findBody(50));
    open(8, "body");
    // Listing an opened mail again renews its header but keeps its body: the title is now "title"
    // from the page, the detail still "body".
    mail_cache::storeListed(page.info);
    mail_cache::markRead(50);  // it stays collected
    const MailBody cached = mail_cache::findBody(50).value();
    EXPECT_EQ(cached.title + cached.detail, "titlebody");
    // The listed flag 2 gains the read bit 1, which makes 3. The 49 was sent by open() and
    // survives the second listing.
    EXPECT_THAT((Longs{cached.read_flag, cached.issend, cached.receiveid}), ElementsAre(3, 1, 49));

    // For another player the same id 50 must miss, and listing the page again must not bring back
    // the first player's body. Opening the mail as this player is what fills it.
    ++dd.uid;
    EXPECT_FALSE(mail_cache::findBody(50));
    mail_cache::storeListed(page.info);
    EXPECT_FALSE(mail_cache::findBody(50));
    open(8, "theirs");
    EXPECT_EQ(mail_cache::findBody(50)->detail, "theirs");
    mail_cache::remove(50);
    EXPECT_FALSE(mail_cache::findBody(50));

    // This row ends with 3, yet read_flag stays 0: unlike in the ordinary list, the last number is
    // not taken as the flag.
    const auto collected = receive(Qmb_Mail_GetSavedMailList, 0, 1, 4, 1, header(8, "t"), FixedText{"c", 31}, 3);
    EXPECT_EQ(collected->info.at(0).read_flag, 0);
}

TEST_F(MailMessages, RepliesTellWhatWasDone) {
    const SuperLong id{50};
    // The first number is the result, 0 for success, and the second, where there is one, the
    // operation. A nullptr means no tip, as for operation 2 of 0x1F09, the reply to marking mail
    // as read.
    const std::pair<Message, const char*> cases[] = {
        {Message(0x1F08, 0), "发送邮件成功"},          {Message(0x1F09, 0, 1, 0), "删除成功"},
        {Message(0x1F09, 0, 3, 1, id), "删除成功"},    {Message(0x1F09, 0, 2, 1, id), nullptr},
        {Message(0x1F0A, 0, 1, 1, id), "收藏成功"},    {Message(0x1F0A, 0, 2, 1, id), "取消收藏成功"},
        {Message(0x1F0A, 0, 3, 1, id), nullptr},       {Message(0x1136, 0, 1, 1, 1, id), "删除成功"},
        {Message(0x1136, 0, 2, 3, 1, id), "收藏成功"}, {Message(0x1136, 0, 2, 1, 1, id), nullptr},
        {Message(0x1136, 0, 201, 1, 0), nullptr},
    };
    for (const auto& [reply, tip] : cases) {
        fakeHud->tips.clear();
        pump(reply);
        EXPECT_EQ(fakeHud->tips.empty() ? "" : fakeHud->tips[0].text, tip ? langString(tip) : "") << describe(reply);
    }

    for (const Cmd silent : {0x1E0A, 0x1E0B, 0x1E0C, 0x1F09, 0x1F0A, 0x1136, 0x1029, 0x1027}) pump(Message(silent, 3));
    EXPECT_TRUE(fakeHud->calls.empty());
    // The calls are not cleared between the loops, so a total of 3 means one for each of these
    // commands and none for the silent ones.
    for (const Cmd told : {0x1F08, 0x1045, 0x1161}) pump(Message(told, 3));
    EXPECT_EQ(fakeHud->calls.size(), 3u);
}

TEST_F(MailMessages, MailRequestsCarryTheirAddresseesAndFlags) {
    const Fields letter{FixedText{"t", 63}, FixedText{"b", 511}, FixedText{"ch", 15}};
    EXPECT_EQ(allianceMailRequest("t", "b"), request(0xF08, 1, letter, SuperLong{0}, 0, 0, FixedText{"", 15}));
    // The addressee is known by name alone, so its id goes out as 0, after the 49 and the count of
    // 1.
    EXPECT_EQ(sendMailRequest("t", "b", {{0, "Bo"}}, 49),
              request(0xF08, 0, letter, SuperLong{49}, 1, 0, FixedText{"Bo", 15}));
    const ListedMail mail = list(8, "t").info.at(0);
    EXPECT_EQ(mailActionRequest(MailOperation::MarkRead, {mail}), request(0xF09, 2, 1, SuperLong{50}, 2));
    EXPECT_EQ(mailActionRequest(MailOperation::DeleteSent, {mail}), request(0xF09, 3, 1, SuperLong{50}, 0));
    // Flag 2 says the mail is already collected, so the toggle asks for operation 2, which undoes
    // it.
    EXPECT_EQ(toggleCollectRequest(mail), request(0xF0A, 2, 1, header(8, "t"), FixedText{"t", 31}));
}

TEST_F(MailMessages, AReportPageHasCountersOnBothSidesOfItsRows) {
    // The number before each text is its length plus one: 1 for "", 3 for "hi", 6 for "7^0^5".
    // Without an award the row has -1 and then 44 with no text behind it, so the reader must go
    // straight on to the next row.
    const Fields plain{SuperLong{1}, 1000, 0, 212, 1, FixedText{"", 0}, -1, 44};
    const Fields awarded{SuperLong{2}, 1000, 3, 5, 3, FixedText{"hi", 2}, 0, 6, FixedText{"7^0^5", 5}};
    // Four counters precede the row count and five follow the rows, so the last five come out
    // right only if both rows were read to their exact end.
    const ReportPage page =
        receive(Qmb_User_Report_GetList, 0, 2, 1, 1, 2, 3, 4, 2, plain, awarded, 5, 6, 7, 8, 9).value();
    EXPECT_EQ(page.info.at(0).awardTime, ReportRow::kNoAward);
    EXPECT_EQ(page.info.at(1).content + page.info.at(1).awardStr, "hi7^0^5");
    EXPECT_THAT(info({"ursys", "urreport", "urcj", "urpve", "uryg", "urboss", "urgc", "urZB", "urRboss"}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(receive(Qmb_Get_Report_Get_Bonus, 0, SuperLong{2}).report.value, 2);

    const Fields party{8, 0, FixedText{"TAG", 3}, FixedText{"Bo", 15}, 1, 642};
    const ScoutReport scouted = receive(Qmb_Get_Scout_Report, 0, SuperLong{3}, 1000, 5, 1, party, party,
                                        FixedText{"Hero", 15}, 2, 0, 9, 800, 1, 11, 500, 0, -1, 0, 0, 1, 1015, 3);
    EXPECT_THAT((Longs{scouted.B.pos, scouted.hero_level, scouted.aryminfo.at(0).count, scouted.iteminfo.at(0).id}),
                ElementsAre(642, 9, 500, 1015));
}

TEST_F(MailMessages, AFightReportHasTwoOptionalBlocks) {
    const auto side = [](Id leader) {
        return Fields{1, FixedText{"Watch", 15}, FixedText{"TAG", 3}, leader, FixedText{"Hero", 15}, 0, 2, 9, 800, 60};
    };
    const Message head(0, 1000, 642, 1, 2, side(7), side(8));
    const FightReport bare =
        receive(Qmb_Get_Fight_Report, 0, SuperLong{0}, head.fields(), 0, -1, 0, 0, 0, 0, -1, 0).report;
    // A report id of 0 is replaced by the server time; the full report below keeps its 99.
    EXPECT_EQ(bare.id, getServerTime());
    EXPECT_FALSE(bare.compare || bare.defenceLoss);

    const Fields lists{0, 1,  1,   8,   0,   FixedText{"Bo", 15},
                       5, 1,  643, 900, 90,  // participants
                       1, 7,  5,   0,   300, 1,
                       8, 11, 100, 20,  30,  1,
                       4, 1,  2,   3};
    const Fields compared{9, SuperLong{5000}, 100, 1, 0, 0, 0, 0, 1, 1, 2, 3, 4};
    // Twenty consecutive numbers from 28 let a value tell its position: addBu 28 is the first,
    // gemLevel 35 the eighth, tec[0] 36 the ninth and unions[3] 47 the last.
    Longs leads(20);
    std::iota(leads.begin(), leads.end(), 28);
    const FightReport full = receive(Qmb_Get_Fight_Report, 0, SuperLong{99}, head.fields(), lists, -1, compared,
                                     compared, leads, 1, 50, 70, -20, 5)
                                 .report;
    EXPECT_THAT((Longs{full.id, full.B.hero_Master_ID, full.B.info.at(0).powerLose, full.resInfo.at(0).itemCnt,
                       full.amyInfo.at(0).medcnt, full.NPCInfo.at(0).powerStill}),
                ElementsAre(99, 8, 90, 300, 30, 3));
    const FightComparison& c = full.compare.value();
    EXPECT_THAT((Longs{c.B.yu[3], c.addBu, c.gemLevel, c.tec[0], c.unions[3]}), ElementsAre(4, 28, 35, 36, 47));
    EXPECT_EQ(c.result, FightSideId::B);
    // The report ends with 1, 50, 70, -20, 5, and nowcf comes out as 0 rather than as the negative
    // number.
    EXPECT_EQ(full.defenceLoss.value().nowcf, 0);
    EXPECT_EQ(full.zhuajiang, FightSideId::B);
}

}  // namespace
}  // namespace qelt

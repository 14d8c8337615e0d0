/*
 * Drives the service client hif() against canned HTTP answers and compares the posted forms, the
 * fields of qz, the stored preferences and the dialogs that follow. startOn() picks the platform,
 * answerWith() sets one answer for the requests, and serve chooses an answer by URL. Replies are
 * comma-separated key:value pairs with ret as the result, and std::nullopt stands for no answer at
 * all. What one request stores in qz and the preferences can show up in the forms of later ones.
 */
#include "state/lang.h"
#include "tests/support/phone_fixture.h"

namespace qelt {
namespace {

using enum RunningPlatform;

// The key ip comes twice and the later value, game.test, is the one expected to hold; junk has no
// colon and is passed over.
constexpr const char* kGoodLogin =
    "junk,ip:lost,ret:0,id:7,account_id:8,serverid:3,partner_id:109,ip:game.test,port:9000,gameKey:K,"
    "bindemail:a@b.c,bindName:null,facebook:FB,fbAlias:Ann";

class Hif : public test::PhoneFixture {
protected:
    static void keepLive() {
        hif().keepEntries([](const ServiceEntry& entry) { return entry.type == EntryType::Release; });
    }
    static std::string stored(const char* key) { return preferences().getString(key); }
};

TEST_F(Hif, EntriesFollowThePlatform) {
    startOn(Android);
    EXPECT_EQ(hif().entry(4).server, "https://rc.test/version/version.php");
    EXPECT_EQ(hif().entry(5).url, "https://live1.test/qelt/verify.php");
    preferences().setInteger("emulator", 1);
    hif().init();
    EXPECT_EQ(hif().entries().size(), 6U);
    EXPECT_EQ(hif().entry(5).url, "https://live2.test/qelt2/verify.php");
    startOn(Ios);
    EXPECT_EQ(hif().entry(5).url, "https://update-ios.test/qeltios/verify.php");
}

TEST_F(Hif, TheLoginGoesToTheFirstEntryThatAnswersAndIsStored) {
    startOn(Android);
    keepLive();
    preferences().setString("google", "G");
    preferences().setString("login_alias", "A&B");
    preferences().setInteger("login_type", 5);
    preferences().setString("login_id", "OLD");
    // No answer from live1 sends the login on to the next entry, whose answer is then the one
    // stored.
    serve = [](const std::string& url, const std::string&) {
        return url.starts_with("https://live1") ? std::nullopt : Http::Answer(kGoodLogin);
    };

    ASSERT_TRUE(hif().checkLogin());
    // Login type 5 puts the stored login_id OLD into the facebook field, and the alias A&B is
    // escaped as A%26B so that it cannot split the form.
    EXPECT_EQ(posts.back().form,
              "code=loginEx&partner_id=108&sn=KEY&google=G&facebook=OLD&gamecenter=&bg=1&alias=A%26B");
    EXPECT_EQ(hif().row(), 2);
    EXPECT_EQ(stored("httpif"), "2");
    EXPECT_EQ(std::tie(qz.acount, qz.account_id, qz.serverid, qz.partner, qz.addr, qz.port, qz.gameKey),
              std::make_tuple(7, 8, 3, 109, "game.test", 9000, "K"));
    EXPECT_EQ(stored("google") + "|" + stored("facebook") + "|" + stored("bind_email_acount"), "|FB|a@b.c");
    EXPECT_FALSE(qz.debug);

    EXPECT_TRUE(hif().dealCheckLogin("ret:0,row:9"));
    EXPECT_EQ(hif().row(), 2);
    EXPECT_TRUE(hif().dealCheckLogin("ret:0,row:0"));
    EXPECT_EQ(hif().row(), 1);
}

TEST_F(Hif, ARefusedLoginStoresNothing) {
    // Each answer with a ret also brings a gameKey, which would show in qz.gameKey if it were
    // stored before ret and state are judged: ret 0 is still refused with state 99.
    const std::pair<Http::Answer, const char*> cases[] = {
        {std::nullopt, ""},
        {"", "网络连接错误"},
        {"ret:ok,gameKey:K", "网络连接错误"},
        {"ret:-1,gameKey:K", "网络连接错误"},
        {"ret:0,state:99,gameKey:K", "登录错误"},
        {"ret:-99999,gameKey:K", "账户异常"},
    };
    for (const auto platform : {Android, Ios}) {
        for (const auto& [answer, title] : cases) {
            SCOPED_TRACE(answer.value_or("no answer"));
            startOn(platform);
            answerWith(answer);
            EXPECT_FALSE(hif().checkLogin());
            EXPECT_EQ(qz.gameKey, "");
            const std::string dialog = platform == Ios ? "showDialog 2" : "showAndroidDialog 2";
            // With no answer the expected value is false, so the test looks for a dialog call
            // without a title.
            EXPECT_EQ(called(answer ? dialog + " " + langString(title) : dialog), answer.has_value());
        }
    }
}

TEST_F(Hif, ADesktopKeepsItsTestNumberAndPlaysOnTheEntrysOwnServer) {
    startOn(Desktop);
    hif().keepEntries([](const ServiceEntry& entry) { return entry.id == 2; });
    answerWith(kGoodLogin);
    ASSERT_TRUE(hif().checkLogin());
    EXPECT_EQ(std::tie(qz.addr, qz.port), std::make_tuple("127.0.0.1", 8723));

    // The number made at the first login is stored and added to sn in the next one. FB comes from
    // the first answer, and bg is 0 with show_loadplayer off.
    const auto number = stored("testacount");
    EXPECT_NE(number, "");
    qz.show_loadplayer = false;
    hif().checkLogin();
    EXPECT_EQ(posts.back().form,
              "code=loginEx&partner_id=101&sn=KEY" + number + "&google=&facebook=FB&gamecenter=&bg=0");
}

TEST_F(Hif, EachSettingsRequestHasItsOwnFieldsAndFailureValues) {
    struct Case {
        std::function<int()> send;
        const char* form;
        std::array<int, 4> results;  // for ret 0, ret -4, no ret, and no answer
    };
    const auto kind = SocialKind::Facebook;
    // The 77 makes an empty result visible: unbindGoolePlus gives no value for an answer without
    // ret, yet -101 for no answer. bindEmail returns -11 for both, while the two requests with an
    // alias tell them apart as -2 and -3.
    const Case cases[] = {
        {[] { return hif().clearAccount(); }, "code=clear&partner_id=0&sn=KEY&account_id=8&server_id=1", {1, 0, 0, 0}},
        {[] { return hif().changeServer(2); }, "code=server&target=2&account_id=8&sn=KEY", {1, 0, 0, 0}},
        {[] { return hif().bindEmail("m"); }, "code=mail&partner_id=0&sn=KEY&email=m&account_id=8", {0, -4, -11, -11}},
        {[&] { return hif().unbindGoolePlus(kind).value_or(77); },
         "code=unbindEx&partner_id=0&sn=KEY&account_id=8&type=5&id=",
         {0, -4, 77, -101}},
        {[&] { return hif().bindGooglePlus(kind, "i", "a"); },
         "code=bindEx&type=5&account_id=8&partner_id=0&sn=KEY&id=i&alias=a",
         {0, -4, -2, -3}},
        {[&] { return hif().checkGooglePlus(kind, "i", "a"); },
         "code=fbcheck&partner_id=0&sn=KEY&bind_name=i&alias_name=a",
         {0, -4, -2, -3}},
    };
    const Http::Answer answers[] = {"ret:0", "ret:-4", "x:1", std::nullopt};
    startOn(Android);
    qz.account_id = 8;
    for (const auto& request : cases) {
        for (std::size_t i = 0; i < std::size(answers); ++i) {
            answerWith(answers[i]);
            EXPECT_EQ(request.send(), request.results[i]) << request.form;
            EXPECT_EQ(posts.back().form, request.form);
        }
    }
}

TEST_F(Hif, SocialIdsChangeOnlyWhenTheServiceAgrees) {
    startOn(Android);
    const auto ids = [] { return stored("google") + "|" + stored("facebook") + "|" + stored("gamecenter"); };
    answerWith("ret:0");
    hif().bindGooglePlus(SocialKind::Google, "G", "g");
    hif().bindGooglePlus(SocialKind::GameCenter, "C", "c");
    EXPECT_EQ(ids(), "G||C");
    answerWith("ret:-5");
    hif().checkGooglePlus(SocialKind::Facebook, "F", "f");
    hif().unbindGoolePlus(SocialKind::Google);
    EXPECT_EQ(ids(), "G||C");
    answerWith("ret:0");
    hif().unbindGoolePlus(SocialKind::GameCenter);
    EXPECT_EQ(ids(), "G||");
    // An accepted check leaves this id as the only one of the three: G is dropped, F and its alias
    // f are stored, and login_alias is empty.
    hif().checkGooglePlus(SocialKind::Facebook, "F", "f");
    EXPECT_EQ(ids() + stored("login_alias") + stored("fb_alias"), "|F|f");
}

TEST_F(Hif, TheServerListKeepsItsRecordsInOrder) {
    startOn(Android);
    // A pair that holds bars is one server's record. The records keep the order 2, 1 rather than
    // being sorted, and birthday:10:30 splits at its first colon, so its number is 10.
    answerWith("x,ret:0,serverid:2|serverName:B|image:null,count:2,serverid:1|birthday:10:30");
    const auto list = hif().getServerList();
    ASSERT_TRUE(list && list->servers.size() == 2);
    EXPECT_EQ(list->pairs.number("count"), 2);
    EXPECT_EQ(list->servers[0].text("serverName") + list->servers[0].text("image"), "B");
    EXPECT_EQ(list->servers[1].number("birthday"), 10);
    answerWith("ret:1,serverid:2|serverName:B");
    EXPECT_FALSE(hif().getServerList());
}

TEST_F(Hif, APurchaseIsFinishedOnlyOnceItsReceiptIsAccepted) {
    const std::pair<Http::Answer, bool> cases[] = {{"ret:0", true}, {"ret:-2", true}, {"ret:-1", false},
                                                   {"", false},     {"ret:x", false}, {std::nullopt, false}};
    for (const auto& [answer, finished] : cases) {
        SCOPED_TRACE(answer.value_or("no answer"));
        answerWith(answer);
        startOn(Android);
        hif().onPay("S,vellamor,D");
        // onPay posts after it has returned, so time has to pass here; the result of onIOSPay is
        // there at once.
        wait(0.2F);
        EXPECT_EQ(called("payFinish"), finished);
        EXPECT_EQ(called("showAndroidDialog 2"), !answer);
        startOn(Ios);
        hif().onIOSPay("P", "R");
        EXPECT_EQ(called("finishPay P"), finished);
    }
    EXPECT_EQ(posts.back().form, "code=ipay&partner_id=0&sn=KEY&account_id=0&user_id=0&server_id=1&signature=R&pid=P");
}

TEST_F(Hif, ReceiptsThatComeTogetherAreEachPostedWhole) {
    startOn(Android);
    answerWith("ret:0");
    // A receipt splits at its first separator: S1 is the signature, and all that follows, a second
    // separator included, is signedData. The one without a separator is not posted, hence two
    // posts for three calls.
    for (const char* receipt : {"S1,vellamor,a:b,vellamor,c", "no separator", "S2,vellamor,d"}) hif().onPay(receipt);
    EXPECT_TRUE(posts.empty());
    wait(1);
    ASSERT_EQ(posts.size(), 2U);
    EXPECT_THAT(posts[0].form, testing::EndsWith("&bill_provider=1&signature=S1&signedData=a%3Ab%2Cvellamor%2Cc"));
    EXPECT_THAT(posts[1].form, testing::EndsWith("&signature=S2&signedData=d"));
}

}  // namespace
}  // namespace qelt

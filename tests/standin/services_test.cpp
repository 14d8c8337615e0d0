#include "standin/server/services/services.h"

#include "standin/server/server.h"
#include "tests/support/phone_fixture.h"

namespace qelt {
namespace {

class Services : public test::PhoneFixture {
protected:
    Id logInOn(const std::string& device) {
        startOn(RunningPlatform::Android);
        qz.mkey = device;
        serve = [this](const std::string& url, const std::string& form) { return _services.answer(url, form); };
        EXPECT_TRUE(hif().checkLogin());
        return qz.account_id;
    }

    // The declaration order matters: the server takes the clock and the services take the server,
    // so each must be built before the next and destroyed after it.
    VirtualClock _clock;
    server::Server _server{{}, _clock};
    server::Services _services{_server};
};

// The internal deployments let in only a test build, so any other plays on a live entry, even on the desktop, which
// tries every entry from the internal test one.
TEST_F(Services, OnlyATestBuildPlaysOnTheInternalEntries) {
    for (const bool testBuild : {false, true}) {
        startOn(RunningPlatform::Desktop);
        qz.service.address = "http://127.0.0.1:8080/{host}";
        hif().init();
        _services.testers = testBuild;
        serve = [this](const std::string& url, const std::string& form) { return _services.answer(url, form); };
        ASSERT_TRUE(hif().checkLogin());
        // The preference holds the index of the entry that the login settled on.
        const ServiceEntry& current = hif().entry(int(preferences().getInteger("httpif")));
        EXPECT_EQ(current.type, testBuild ? EntryType::InternalTest : EntryType::Release) << testBuild;
    }
}

TEST_F(Services, AnAccountFollowsItsSocialIdToAnotherDevice) {
    const Id first = logInOn("one");
    EXPECT_EQ(hif().bindGooglePlus(SocialKind::Facebook, "F", "Ann"), 0);
    EXPECT_EQ(hif().bindEmail("ann@example.test"), 0);
    EXPECT_EQ(hif().getServerList()->servers.size(), 2U);
    EXPECT_TRUE(hif().changeServer(2));

    // The second device has an account of its own, so an id bound to the first account cannot be
    // bound again.
    EXPECT_NE(logInOn("two"), first);
    EXPECT_EQ(hif().bindGooglePlus(SocialKind::Facebook, "F", "Ann"), -5);
    qz.account_id = first;
    EXPECT_FALSE(hif().clearAccount()) << "it is not this device's account";

    // Checking the social id, unlike binding it, moves this device to the account that holds it,
    // so the next login gives the first account.
    EXPECT_EQ(hif().checkGooglePlus(SocialKind::Facebook, "F", "Ann"), 0);
    EXPECT_EQ(logInOn("two"), first);
    EXPECT_EQ(std::tuple(qz.serverid, qz.email, preferences().getString("fb_alias")),
              std::tuple(2, "ann@example.test", "Ann"));
}

}  // namespace
}  // namespace qelt

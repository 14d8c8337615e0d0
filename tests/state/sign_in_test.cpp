/*
 * Tests the parsing of a sign-in answer, whose kind, alias and id are joined by ",vellamor,". The
 * alias is free text and may hold the separator itself, so the kind is read from the front, the id
 * from the back, and the alias is whatever lies between.
 */
#include "state/rules/sign_in.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

TEST(SignIn, TheKindComesFirstAndTheIdLastWhateverTheAliasHolds) {
    const auto read = readSignIn("4,vellamor,Ann,vellamor,abc");
    // ASSERT_TRUE leaves the test here, before an empty result could be dereferenced.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind, SocialKind::Google);
    EXPECT_EQ(read->alias, "Ann");
    EXPECT_EQ(read->id, "abc");

    const auto tricky = readSignIn("5,vellamor,Bo,vellamor,b,vellamor,x9");
    ASSERT_TRUE(tricky);
    EXPECT_EQ(tricky->kind, SocialKind::Facebook);
    EXPECT_EQ(tricky->alias, "Bo,vellamor,b");
    EXPECT_EQ(tricky->id, "x9");

    EXPECT_EQ(readSignIn("6,vellamor,,vellamor,id")->alias, "");
}

TEST(SignIn, AnotherKindNoIdOrACodeIsNoAccount) {
    // The kind must match as a whole: 44 does not pass as 4.
    for (const char* answer : {"-2", "", "0", "4,vellamor,Ann", "4,vellamor,Ann,vellamor,", "7,vellamor,A,vellamor,id",
                               "1,vellamor,A,vellamor,id", "44,vellamor,A,vellamor,id"}) {
        EXPECT_FALSE(readSignIn(answer)) << answer;
    }
    EXPECT_TRUE(signInCancelled("-2"));
    EXPECT_FALSE(signInCancelled("-1"));
    EXPECT_FALSE(signInCancelled("4,vellamor,-2,vellamor,id"));
}

}  // namespace
}  // namespace qelt

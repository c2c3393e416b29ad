/*
 * Checks how the prayer wall's requests are built and how its JSON elements are read, without a
 * server or a screen. A builder turns an account and its arguments into a path, a JSON body and
 * the list of values to be signed, or returns an empty optional when the call must not be made.
 * The signed values follow the order of the body's members, so body and signature are compared
 * together.
 */
#include "online/PeloraRequests.h"

#include <gtest/gtest.h>

namespace {

PeloraAccount account(const std::string& email = "reader@example.com", const std::string& key = "fid-1") {
    return PeloraAccount{true, email, key};
}

// Goes through the JSON constructor, as it is the way an entity gets its id: 42 is parsed from
// {"id":42}.
PeloraEntity prayerWithId(int id) {
    rapidjson::Document document;
    document.Parse(("{\"id\":" + std::to_string(id) + "}").c_str());
    return PeloraEntity(document);
}

TEST(PeloraRequestsTest, EachCallHasItsPathBodyAndSignatureInOrder) {
    const PeloraEntity prayer = prayerWithId(42);
    const struct {
        const char* name;
        // Each request is built while the table is initialised; an empty one is caught by the
        // ASSERT in the loop before it is dereferenced.
        std::optional<PeloraRequest> request;
        const char* path;
        const char* body;
        // Everything is signed as text, so an id that is the number 42 in the body is "42" here.
        std::vector<std::string> signature;
    } cases[] = {
        {"mine",
         peloraListRequest(PeloraCall::Mine, account()),
         "/pelora/mine",
         R"({"email":"reader@example.com","key":"fid-1"})",
         {"reader@example.com", "fid-1"}},
        {"random",
         peloraListRequest(PeloraCall::Random, account()),
         "/pelora/getrandom",
         R"({"email":"reader@example.com","key":"fid-1"})",
         {"reader@example.com", "fid-1"}},
        {"amen",
         peloraPrayerRequest(PeloraCall::Amen, account(), &prayer),
         "/pelora/amin",
         R"({"email":"reader@example.com","key":"fid-1","doaid":42})",
         {"reader@example.com", "fid-1", "42"}},
        {"report",
         peloraPrayerRequest(PeloraCall::Report, account(), &prayer),
         "/pelora/report",
         R"({"email":"reader@example.com","key":"fid-1","doaid":42})",
         {"reader@example.com", "fid-1", "42"}},
        {"delete",
         peloraPrayerRequest(PeloraCall::Delete, account(), &prayer),
         "/pelora/delete",
         R"({"email":"reader@example.com","key":"fid-1","doaid":42})",
         {"reader@example.com", "fid-1", "42"}},
        // The prayer stays percent-encoded inside the JSON: the server decodes it.
        {"submit",
         peloraSubmitRequest(account(), "Ya Allah, \"mudahkan\" 100%"),
         "/pelora/submit",
         R"({"email":"reader@example.com","key":"fid-1","doa":"Ya%20Allah%2C%20%22mudahkan%22%20100%25"})",
         {"reader@example.com", "fid-1", "Ya%20Allah%2C%20%22mudahkan%22%20100%25"}},
    };
    for (const auto& c : cases) {
        // Names the failing row in gtest's output, as all rows share the same checks.
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.request.has_value());
        EXPECT_EQ(c.request->path, c.path);
        EXPECT_EQ(c.request->body, c.body);
        EXPECT_EQ(c.request->signature, c.signature);
    }
}

TEST(PeloraRequestsTest, AQuoteInTheAccountIsEscapedAndSignedAsItStands) {
    // The key holds a backslash followed by a quote. The body needs both escaped, giving three
    // backslashes and a quote, while the signature takes the unescaped characters.
    const auto request = peloraListRequest(PeloraCall::Mine, account("a\"b@example.com", "k\\\"ey"));
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->body, R"({"email":"a\"b@example.com","key":"k\\\"ey"})");
    EXPECT_EQ(request->signature, (std::vector<std::string>{"a\"b@example.com", "k\\\"ey"}));
    // Parsing the body back shows that the quotes did not end a string early or add a member:
    // exactly two remain.
    rapidjson::Document document;
    document.Parse(request->body.c_str());
    ASSERT_TRUE(document.IsObject());
    EXPECT_EQ(document.MemberCount(), 2u);
}

TEST(PeloraRequestsTest, NothingIsBuiltSignedOutWithoutAPrayerOrForAnEmptyPost) {
    const PeloraEntity prayer = prayerWithId(7);
    // Only the flag is cleared. Email and key are still filled in, so the refusal must come from
    // the flag itself.
    PeloraAccount signedOut = account();
    signedOut.signedIn = false;
    EXPECT_FALSE(peloraListRequest(PeloraCall::Mine, signedOut));
    EXPECT_FALSE(peloraListRequest(PeloraCall::Random, signedOut));
    EXPECT_FALSE(peloraPrayerRequest(PeloraCall::Amen, signedOut, &prayer));
    EXPECT_FALSE(peloraSubmitRequest(signedOut, "doa"));
    for (PeloraCall call : {PeloraCall::Amen, PeloraCall::Report, PeloraCall::Delete}) {
        EXPECT_FALSE(peloraPrayerRequest(call, account(), nullptr));
    }
    EXPECT_FALSE(peloraSubmitRequest(account(), ""));
    // A call of the other family is never built by the wrong builder.
    EXPECT_FALSE(peloraListRequest(PeloraCall::Amen, account()));
    EXPECT_FALSE(peloraPrayerRequest(PeloraCall::Mine, account(), &prayer));
}

TEST(PeloraEntityTest, MembersAreReadOnlyWithTheirOwnType) {
    rapidjson::Document document;
    document.Parse(R"({"id":5,"user_id":"9","doa":"Amin","amin_count":3.5,"report_count":2,)"
                   R"("status":true,"user_name":7,"time":"2026-12-31 10:00"})");
    // A member of the wrong type is not converted but leaves the field at its default: the string
    // "9", the fraction 3.5 and the boolean true all give 0, and the number 7 gives an empty name.
    const PeloraEntity entity(document);
    EXPECT_EQ(entity.id, 5);
    EXPECT_EQ(entity.user_id, 0);
    EXPECT_EQ(entity.doa, "Amin");
    EXPECT_EQ(entity.amin_count, 0);
    EXPECT_EQ(entity.report_count, 2);
    EXPECT_EQ(entity.status, 0);
    EXPECT_EQ(entity.user_name, "");
    EXPECT_EQ(entity.time, "2026-12-31 10:00");

    // A value that is no object has no members to read, so every field checked keeps its default.
    rapidjson::Document array;
    array.Parse("[1,2]");
    const PeloraEntity empty(array);
    EXPECT_EQ(empty.id, 0);
    EXPECT_EQ(empty.doa, "");
}

}  // namespace

/*
 * Runs withQueryParameter over a table of addresses and compares the whole result, so separator,
 * encoding and fragment position are checked together.
 */
#include "online/QueryParameter.h"

#include <gtest/gtest.h>

namespace {

TEST(QueryParameterTest, AddsOneSeparatorAndEncodesTheValue) {
    struct Case {
        const char* url;
        const char* value;
        const char* expected;
    };
    // The separator depends on what precedes the fragment: none is added after a trailing ? or &,
    // and a ? inside #top?x does not count as a query. An empty address still yields
    // ?session_id=abc.
    const Case cases[] = {
        {"https://ads.example/imp", "abc", "https://ads.example/imp?session_id=abc"},
        {"https://ads.example/imp?ad=7", "abc", "https://ads.example/imp?ad=7&session_id=abc"},
        {"https://ads.example/imp?", "abc", "https://ads.example/imp?session_id=abc"},
        {"https://ads.example/imp?ad=7&", "abc", "https://ads.example/imp?ad=7&session_id=abc"},
        {"https://ads.example/imp#top", "abc", "https://ads.example/imp?session_id=abc#top"},
        {"https://ads.example/imp?ad=7#top?x", "abc", "https://ads.example/imp?ad=7&session_id=abc#top?x"},
        {"https://ads.example/imp", "a b&c=d/+?#", "https://ads.example/imp?session_id=a%20b%26c%3Dd%2F%2B%3F%23"},
        {"", "abc", "?session_id=abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(withQueryParameter(c.url, "session_id", c.value), c.expected);
    }
}

}  // namespace

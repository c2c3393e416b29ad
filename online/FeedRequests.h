#pragma once

#include <string>

// What the feeds and the dashboard send about the signed-in user.
namespace feed_requests {

// The course feed's identity as it goes into the address: the compact object {"name","email"}
// enciphered with the course-list key, in standard Base64 with every "/" written as "@@@". ""
// without a key: nothing is asked for then.
std::string courseIdentity(const std::string& name, const std::string& email, const std::string& courseListKey);

// The body the content feed and the account deletion send: the compact object {"email","key"},
// escaped, so a quote in a value cannot add a member.
std::string accountBody(const std::string& email, const std::string& accountKey);

}  // namespace feed_requests

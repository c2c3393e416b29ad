#pragma once

#include "core/FreakoutItem.h"

#include "engine/base/RefContainers.h"

#include <string_view>

// Readers of the two ad texts, both from outside: an object whose "items" array holds ad objects
// whose members are strings.
namespace freakout_reply {

// Where a text came from; it decides which members are read and sets FreakoutItem::fromServer.
enum class Source {
    // An ad-server reply: the impression address "imp_url" and the click address "click_url".
    Server,
    // The host's cached ads: the fifteen members of the item's JSON text.
    HostCache,
};

// More ads than a list ever shows; the rest of a longer array is not read.
inline constexpr size_t kMaxItemsPerText = 100;

// The ads of `text`, new items each held once by the vector. Nothing when the text does not parse,
// is not an object or has no "items" array. A member that is not a string counts as absent; an
// element that is not an object, or gives no member at all, is no ad.
engine::RefVector<FreakoutItem> readItems(std::string_view text, Source source);

}  // namespace freakout_reply

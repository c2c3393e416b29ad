#pragma once

#include <rapidjson/document.h>

#include <string>

// Where the pictures named by content documents are kept: "Sarvoni/" in the engine's writable path,
// one file per picture, named after the last segment of its address. The content downloader and the
// screens that show the pictures use these, so a card always looks for the file that was fetched.
namespace content_pictures {

// The picture address of a list element: its string "image_url", else its string "image"; "" for
// neither (or an element that is not an object).
std::string pictureAddress(const rapidjson::Value& element);

// The local name of a picture address: the last path segment with query and fragment dropped, as a
// safe file name. "" when none is left, when it is not a plain name, or when it is one of the app's
// own "Share_" pictures, which a server must never overwrite.
std::string pictureFileName(const std::string& url);

// The folder, ending in "/".
std::string pictureFolder();
// The full path of the picture of that address; "" when the address gives no usable name.
std::string picturePath(const std::string& url);

}  // namespace content_pictures

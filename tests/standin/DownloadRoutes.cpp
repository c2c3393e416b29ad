/*
 * Plays the download service for the tests: sealed POST requests for audio and translations, and
 * plain GET files. A POST passes through checked(), which verifies and opens it, then fileOf(),
 * which picks the content, and last the route's own bend function, which may spoil the reply. The
 * GET routes skip the sealing and check just the shape of the path. Content is generated from the
 * request, so the same request gives the same bytes.
 */
#include "core/JsonText.h"
#include "qurandata/QuranTables.h"
#include "standin/StandInRoutes.h"

#include <openssl/evp.h>
#include <rapidjson/document.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

namespace standin {

namespace {

using testsupport::CannedReply;
using testsupport::RecordedRequest;

// The per-day key as the download service makes it, with libcrypto's MD5 (not the app's code).
std::string dayKey(const std::string& day) {
    // The key is the digest written as lowercase hex, so MD5's 16 bytes become 32 characters.
    const std::string text = "SarvoniAudio" + day + download_api::kSalt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

// The service's own local date; a client on another day seals with another key.
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0, hence the additions; the padding keeps the text
    // at eight digits, so tm_mon 2 with tm_mday 5 ends in "0305".
    std::snprintf(text, sizeof text, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

// A few silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, 417 bytes each), marked with the ayah
// so that files differ.
std::string shortMp3(const std::string& mark) {
    // Frame length is 144 * 128000 / 44100 = 417.9, cut to 417 for a frame without padding.
    std::string frame(417, '\0');
    frame[0] = static_cast<char>(0xFF);
    frame[1] = static_cast<char>(0xFB);
    frame[2] = static_cast<char>(0x90);
    frame[3] = static_cast<char>(0x64);
    std::string bytes = "ID3";
    // Completes the ten-byte ID3 header. The braces keep the zero bytes, which a plain string
    // literal would end at. The mark's length goes in the last size byte, which carries seven
    // bits, so a mark must stay below 128 bytes.
    bytes += std::string{'\x03', '\0', '\0', '\0', '\0', '\0', static_cast<char>(mark.size())};
    bytes += mark;
    for (int i = 0; i < 8; ++i) {
        bytes += frame;
    }
    return bytes;
}

// A made-up translation of one surah, one line per ayah.
std::string translationSurah(int id, int surah) {
    std::string lines;
    // The line count follows the ayah table, so a client that checks it against the surah finds
    // one line for each ayah.
    for (int ayah = 1; ayah <= QuranTables::shared().ayahCount(surah); ++ayah) {
        lines += "Terjemahan contoh " + std::to_string(id) + ", surat " + std::to_string(surah) + " ayat " +
                 std::to_string(ayah) + ".\n";
    }
    return lines;
}

// Empty text with a count of 0 passes, which is why callers that use the text's own size also test
// for empty.
bool isDigits(const std::string& text, size_t count) {
    return text.size() == count && text.find_first_not_of("0123456789") == std::string::npos;
}

// The file a checked request asks for, or a 400 for a request that names none.
CannedReply fileOf(const std::string& json) {
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    std::string action;
    // Broken JSON, an array and an object without a readable action all end in this 400.
    if (!document.IsObject() || !json_read::stringMember(document, "action", action)) {
        return CannedReply::with(400, "no action");
    }
    std::string ayat, qori, index, surah;
    if (action == "mp3" && json_read::stringMember(document, "qori", qori) &&
        json_read::stringMember(document, "ayat", ayat) && isDigits(ayat, 6)) {
        return CannedReply::with(200, shortMp3(qori + "/" + ayat));
    }
    if (action == "translation" && json_read::stringMember(document, "index", index) &&
        json_read::stringMember(document, "surah", surah) && isDigits(surah, 3) && !index.empty() &&
        isDigits(index, index.size())) {
        const int number = std::stoi(surah);
        if (number >= 1 && number <= 114) {
            // The request's index counts from 0 while translation ids count from 1: index "4"
            // gives the text that the GET route serves for id 5.
            return CannedReply::with(200, translationSurah(std::stoi(index) + 1, number));
        }
    }
    // Also reached by a known action with bad fields, such as surah "115".
    return CannedReply::with(400, "unknown file");
}

// Opens and checks one request: the two headers, both fields under today's key and the signature.
CannedReply checked(const RecordedRequest& request, std::string& json) {
    // Checks run from cheap to costly, and the status tells them apart: 401 for headers or
    // signature, 400 for missing fields, 403 for a wrong key.
    if (request.header("User-Agent") != "SarvoniAudio" ||
        request.header("Authorization") != std::string("Bearer ") + download_api::kToken) {
        return CannedReply::with(401, "wrong headers");
    }
    const auto sealedJson = testsupport::sealed::formField(request.body, "a");
    const auto sealedSignature = testsupport::sealed::formField(request.body, "r");
    if (!sealedJson || !sealedSignature) {
        return CannedReply::with(400, "not a sealed form");
    }
    // Made anew for each request, so a running server changes keys at local midnight.
    const std::string key = dayKey(today());
    const auto opened = testsupport::sealed::openBase64(*sealedJson, key);
    const auto signature = testsupport::sealed::openBase64(*sealedSignature, key);
    if (!opened || !signature) {
        return CannedReply::with(403, "not sealed with today's key");
    }
    if (testsupport::SealedApiEndpoint::expectedSignature(*opened, download_api::kSalt) != *signature) {
        return CannedReply::with(401, "signature does not match");
    }
    // Set only on success; the empty 200 just means "passed", and the caller replaces it with the
    // real file.
    json = *opened;
    return CannedReply::with(200, "");
}

// A download API whose checked replies are bent by `bend` (the faulty routes).
void addApi(Site& site, const std::string& path, std::function<CannedReply(CannedReply)> bend) {
    // bend is captured by value because the handler outlives this call.
    site.server().handle("POST", path, [bend](const RecordedRequest& request) {
        std::string json;
        CannedReply reply = checked(request, json);
        // Refusals from checked() go out unbent, so even the faulty routes demand a valid request.
        // A 400 from fileOf() does get bent.
        return reply.status == 200 ? bend(fileOf(json)) : reply;
    });
}

}  // namespace

void addDownloadRoutes(Site& site) {
    addApi(site, download_api::kPath, [](CannedReply reply) { return reply; });
    addApi(site, download_api::kServerError, [](CannedReply) { return CannedReply::with(500, "<h1>error</h1>"); });
    addApi(site, download_api::kEmpty, [](CannedReply) { return CannedReply::with(200, ""); });
    addApi(site, download_api::kTruncated, [](CannedReply reply) {
        // The body stays whole and only the sending is cut: 3356 bytes stop after 1678.
        reply.cutAfterBytes = reply.body.size() / 2;
        return reply;
    });
    // Copied at registration, so the handler needs no reference to site and later changes to the
    // delay do not reach it.
    const std::chrono::milliseconds slow = site.slowReplyDelay;
    addApi(site, download_api::kSlow, [slow](CannedReply reply) {
        reply.delay = slow;
        return reply;
    });
    // GET /sarvoniV3/<folder>/<SSSAAA>.mp3
    site.server().handlePrefix("GET", download_api::kFilePrefix, [](const RecordedRequest& request) {
        const std::string rest = request.path.substr(std::string(download_api::kFilePrefix).size());
        const size_t slash = rest.find('/');
        const std::string name = slash == std::string::npos ? "" : rest.substr(slash + 1);
        // The length test comes first so that compare() and substr() stay within the name.
        // "001001.mp3" is six digits plus four characters; a path without a slash leaves the name
        // empty and fails here.
        if (slash == 0 || name.size() != 10 || name.compare(6, 4, ".mp3") != 0 || !isDigits(name.substr(0, 6), 6)) {
            return CannedReply::with(404, "no such file");
        }
        // The mark includes the folder, so the same ayah differs between folders.
        CannedReply reply = CannedReply::with(200, shortMp3(rest));
        reply.contentType = "audio/mpeg";
        return reply;
    });
    // GET /translations/<id>/<SSS>.dat, for the desktop host's translation jobs.
    site.server().handlePrefix("GET", download_api::kTranslationPrefix, [](const RecordedRequest& request) {
        const std::string rest = request.path.substr(std::string(download_api::kTranslationPrefix).size());
        const size_t slash = rest.find('/');
        const std::string id = slash == std::string::npos ? "" : rest.substr(0, slash);
        const std::string name = slash == std::string::npos ? "" : rest.substr(slash + 1);
        // At most four digits keeps the id within what stoi can hold.
        if (id.empty() || id.size() > 4 || !isDigits(id, id.size()) || name.size() != 7 ||
            name.compare(3, 4, ".dat") != 0 || !isDigits(name.substr(0, 3), 3)) {
            return CannedReply::with(404, "no such file");
        }
        const int surah = std::stoi(name.substr(0, 3));
        // Three digits still allow "000" and "115" to "999", which name no surah.
        if (surah < 1 || surah > 114) {
            return CannedReply::with(404, "no such surah");
        }
        return CannedReply::with(200, translationSurah(std::stoi(id), surah));
    });
}

}  // namespace standin

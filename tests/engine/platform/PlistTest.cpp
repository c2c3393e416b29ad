/*
 * Feeds property-list text to the parser and compares the typed values that come out. One document
 * with nested containers, numbers and non-ASCII text must parse without a log line, while each
 * malformed one must give an empty dictionary and exactly one line. The last test reads from a
 * file instead, found by bare name through the search paths of the shared FileUtils instance,
 * which it resets before and after. A log capture has to exist before the call whose lines it
 * counts.
 */
#include "engine/platform/Plist.h"

#include "support/TempFolder.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using engine::PlistValue;

// Wraps a body in the XML prologue and the plist element, so a case spells out just the part that
// varies. An empty body leaves a plist element without a root value, which is one of the malformed
// cases.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist>\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

// The last entry repeats the key count. The spaces around the value of big must be tolerated,
// unlike the letters after the digits in the malformed 12abc.
const std::string kDocument = plist(R"(<dict>
  <key>connect_fail</key><string>Gagal terhubung &amp; coba lagi</string>
  <key>surah_1</key><string>الفاتحة</string>
  <key>mixed</key><string>Al-Fātiḥah — «1»</string>
  <key>empty</key><string/>
  <key>count</key><integer>-42</integer>
  <key>big</key><integer> 9007199254740993 </integer>
  <key>ratio</key><real>0.7</real>
  <key>exponent</key><real>-1.5e3</real>
  <key>yes</key><true/>
  <key>no</key><false/>
  <key>frames</key>
  <dict>
    <key>glyph.png</key>
    <dict>
      <key>rect</key><array><integer>1</integer><integer>2</integer></array>
      <key>rotated</key><false/>
    </dict>
  </dict>
  <key>list</key>
  <array>
    <string>a</string>
    <dict><key>inner</key><real>2</real></dict>
    <array/>
  </array>
  <key>count</key><integer>7</integer>
</dict>)");

TEST(PlistTest, ReadsEveryKindNestedAndInUtf8) {
    engine::LogCapture capture;
    const auto root = engine::parsePlistDictionary(kDocument);
    EXPECT_EQ(capture.count("Plist"), 0);
    // Thirteen entries are written at the top level, but count appears twice, so twelve remain.
    ASSERT_EQ(root.size(), 12u);

    EXPECT_EQ(root.at("connect_fail").asString(), "Gagal terhubung & coba lagi");
    EXPECT_EQ(root.at("surah_1").asString(), "\xD8\xA7\xD9\x84\xD9\x81\xD8\xA7\xD8\xAA\xD8\xAD\xD8\xA9");
    // The literal is split because a hex escape swallows each hex digit that follows it: in one
    // piece, the "a" of "ah" and the "1" would become part of the escapes before them.
    EXPECT_EQ(root.at("mixed").asString(),
              "Al-F\xC4\x81ti\xE1\xB8\xA5"
              "ah \xE2\x80\x94 \xC2\xAB"
              "1\xC2\xBB");
    EXPECT_TRUE(root.at("empty").isString());
    EXPECT_EQ(root.at("empty").asString(), "");
    // A repeated key keeps the later value.
    EXPECT_EQ(root.at("count").kind(), PlistValue::Kind::Integer);
    EXPECT_EQ(root.at("count").asInteger(), 7);
    // This is 2^53 + 1, which a double cannot hold: a parser going through a double would give
    // 9007199254740992.
    EXPECT_EQ(root.at("big").asInteger(), 9007199254740993LL);
    EXPECT_DOUBLE_EQ(root.at("ratio").asReal(), 0.7);
    EXPECT_DOUBLE_EQ(root.at("exponent").asReal(), -1500.0);
    EXPECT_TRUE(root.at("yes").asBoolean());
    // The kind is checked too, since false alone would not tell a stored boolean from an empty
    // fallback.
    EXPECT_EQ(root.at("no").kind(), PlistValue::Kind::Boolean);
    EXPECT_FALSE(root.at("no").asBoolean());

    const auto& glyph = root.at("frames").asDictionary().at("glyph.png").asDictionary();
    const auto& rect = glyph.at("rect").asArray();
    ASSERT_EQ(rect.size(), 2u);
    EXPECT_EQ(rect[0].asInteger(), 1);
    EXPECT_EQ(rect[1].asInteger(), 2);
    EXPECT_EQ(glyph.at("rotated").kind(), PlistValue::Kind::Boolean);

    const auto& list = root.at("list").asArray();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asString(), "a");
    EXPECT_DOUBLE_EQ(list[1].asDictionary().at("inner").asReal(), 2.0);
    EXPECT_EQ(list[2].kind(), PlistValue::Kind::Array);
    EXPECT_TRUE(list[2].asArray().empty());

    // Asking for the wrong kind gives an empty value, never a crash.
    EXPECT_EQ(root.at("count").asString(), "");
    EXPECT_TRUE(root.at("surah_1").asDictionary().empty());
    // Reading an integer as a real is no mismatch: the value widens.
    EXPECT_DOUBLE_EQ(root.at("count").asReal(), 7.0);
}

TEST(PlistTest, MalformedDocumentsGiveAnEmptyDictionaryAndOneLogLine) {
    const std::string cases[] = {
        plist("<dict><key>a</key><string>unclosed</dict>"),                         // not well-formed
        plist("<array><string>a</string></array>"),                                 // root is not a dictionary
        plist("<dict><key>a</key></dict>"),                                         // key without value
        plist("<dict><key>a</key><key>b</key><true/></dict>"),                      // two keys in a row
        plist("<dict><string>no key</string></dict>"),                              // value without key
        plist("<dict><key>n</key><integer>12abc</integer></dict>"),                 // bad integer
        plist("<dict><key>n</key><integer>99999999999999999999</integer></dict>"),  // out of range
        plist("<dict><key>r</key><real>zero</real></dict>"),
        plist("<dict><key>d</key><date>2024-01-01T00:00:00Z</date></dict>"),  // a kind we do not read
        plist(""),
        "",
        "not xml at all",
    };
    std::string deep = "<dict>";
    for (int i = 0; i < 100; ++i) {
        deep += "<key>k</key><array>";
    }
    deep += std::string(100, ' ');
    for (int i = 0; i < 100; ++i) {
        deep += "</array>";
    }
    deep += "</dict>";

    // A fresh capture for each document ties the count to that document. Exactly one line is
    // expected, so a failure deep inside must not be reported again on the way out.
    auto check = [](const std::string& text) {
        engine::LogCapture capture;
        EXPECT_TRUE(engine::parsePlistDictionary(text).empty());
        EXPECT_EQ(capture.count("Plist"), 1);
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        check(text);
    }
    SCOPED_TRACE("nested too deeply");
    check(plist(deep));
}

TEST(PlistTest, FilesAreFoundThroughTheSearchPaths) {
    TempFolder root;
    root.write("res/string_ina.plist", plist("<dict><key>ok</key><string>Oke</string></dict>"));
    auto& files = engine::FileUtils::getInstance();
    // Settings left by earlier tests go first. The search path is relative, so "res" is looked up
    // below the resource root.
    files.reset();
    files.setResourceRoot(root.path().string());
    files.addSearchPath("res");

    const auto found = engine::readPlistDictionary("string_ina.plist");
    EXPECT_EQ(found.at("ok").asString(), "Oke");

    // Created after the successful read, so the one line counted belongs to the missing file.
    engine::LogCapture capture;
    EXPECT_TRUE(engine::readPlistDictionary("string_en.plist").empty());
    EXPECT_EQ(capture.count("Plist"), 1);
    files.reset();
}

}  // namespace

#include "settings/DownloadApi.h"

#include "core/CoreTestEnvironment.h"
#include "core/JsonText.h"
#include "standin/StandInRoutes.h"
#include "support/MainThreadPump.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace std::chrono_literals;
namespace paths = standin::content_paths;

// The JSON text with every blank outside strings taken out: what a compact writer makes of it.
std::string withoutBlanks(const std::string& text) {
    std::string out;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out += c;
            // The character after a backslash is copied without being looked at, so an escaped
            // quote does not end the string and blanks after it are kept. The text must be
            // well-formed JSON, where a backslash always has a character after it.
            if (c == '\\')
                out += text[++i];
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
            out += c;
        } else if (c != ' ' && c != '\n' && c != '\t' && c != '\r') {
            out += c;
        }
    }
    return out;
}

// The content downloader against the stand-in routes the desktop program serves, with a fresh data
// folder and preference store each time.
class DownloadApiTest : public testing::Test {
protected:
    DownloadApiTest() : site(server, standin::madeUpSecrets()) {
        // The build's resources first, then the project's, wherever the test runs from.
        engine::FileUtils::getInstance().addSearchPath(SARVONI_RES_DIR);
        engine::FileUtils::getInstance().addSearchPath(SARVONI_PROJECT_RES);
        // The store is still fresh here, so a test begins with the five shipped themes and no
        // downloaded ones.
        SarvoniColors::refreshColorValue();
        // Long enough for a quick reply to be stored while the slow one is still outstanding,
        // which ASlowReplyHoldsUpNothingElse depends on, and short beside the 30 s limit in
        // settle().
        site.slowReplyDelay = 400ms;
        standin::addContentRoutes(site);
    }
    ~DownloadApiTest() override {
        // A destructor body runs before the members are destroyed, so the themes and the
        // autoreleased objects go while the data folder and the store still exist.
        SarvoniColors::destroyInstance();
        engine::AutoreleasePool::instance().drain();
    }

    static DownloadApi* api() { return DownloadApi::getInstance(); }

    void fetch(const std::string& path, const std::string& key) {
        api()->downloadApiVesk(server.url(path), key);
        settle();
    }
    // Until every document and the pictures it named have arrived or failed.
    void settle() {
        // A timeout leaves only this function, not the test that called it; the checks after it
        // then run on whatever has arrived so far.
        ASSERT_TRUE(testsupport::pumpUntil([] { return api()->pendingDownloads() == 0; }, 30s));
    }

    // The fallback text tells a key that was not written from one that holds an empty text.
    std::string stored(const std::string& key) { return environment.store().getString(key, "(none)"); }
    std::filesystem::path picture(const std::string& name) const { return environment.data.path() / "Sarvoni" / name; }
    size_t requestsTo(const std::string& name) const { return server.requestsTo("/pictures/" + name).size(); }

    // The stored catalogue as its four themes should read: each theme file without blanks, member
    // order kept, with its preview's name appended.
    std::string expectedCatalogue() const {
        // Put together as text rather than parsed, so that a change in member order or spacing
        // fails the comparison too.
        std::string catalogue = "[";
        const std::pair<int, const char*> themes[] = {
            {5, "theme_5.png"}, {6, "theme_6.jpg"}, {7, "theme_7.jpg"}, {8, "theme_8.png"}};
        for (const auto& [index, preview] : themes) {
            // The text is longer than the opening bracket once a theme has been added, so the
            // first theme gets no comma before it.
            if (catalogue.size() > 1) catalogue += ",";
            std::string object = withoutBlanks(site.document("themes/" + std::to_string(index) + ".json"));
            // Taking the brace off lets the preview's name go in as the last member: {"index":5}
            // becomes {"index":5,"image_new":"theme_5.png"}.
            object.pop_back();  // "}"
            catalogue += object + ",\"image_new\":\"" + preview + "\"}";
        }
        return catalogue + "]";
    }

    // Members are built in this order and destroyed in reverse. The site is constructed from the
    // server, so it must stay below it.
    CoreTestEnvironment environment;
    testsupport::StandInServer server;
    standin::Site site;
    engine::LogCapture log;
};

TEST_F(DownloadApiTest, ThemeListBecomesTheCatalogueWithItsPreviews) {
    fetch("/api/sarvonitheme", "theme");

    EXPECT_EQ(stored("theme_json"), expectedCatalogue());
    // The key that was asked for stays unset, since the catalogue is stored under "theme_json"
    // instead.
    EXPECT_EQ(stored("theme"), "(none)");
    EXPECT_TRUE(log.contains("NEW JSON THEME [{"));
    for (const char* preview : {"theme_5.png", "theme_6.jpg", "theme_7.jpg", "theme_8.png"}) {
        ASSERT_TRUE(std::filesystem::exists(picture(preview))) << preview;
        // Being there is not enough: a cut-off file would exist too, so each preview is also
        // decoded as an image.
        EXPECT_NE(engine::Texture2D::createWithImageFile(picture(preview).string()), nullptr) << preview;
    }
    // The theme whose colour text does not parse is left out and its picture never asked for.
    EXPECT_EQ(requestsTo("theme_9.png"), 0u);
    // The reloaded catalogue: the five shipped themes, then the four downloaded ones.
    const auto& themes = SarvoniColors::getInstance()->getThemes();
    ASSERT_EQ(themes.size(), 9u);
    EXPECT_FALSE(themes.contains(9));
    EXPECT_EQ(themes.at(5)->name, "Senja");
    EXPECT_TRUE(themes.at(7)->downloaded);
    EXPECT_EQ(themes.at(6)->image, "theme_6.jpg");
}

TEST_F(DownloadApiTest, OnlyTheExactThemeKeyIsTheThemeList) {
    // A marker value: if either key below were taken for the theme list, a rebuilt catalogue would
    // replace it.
    environment.store().setString("theme_json", "[]");
    for (const char* key : {"Theme", "themes"}) {
        fetch("/api/sarvonitheme", key);
        // Kept as it came, like any other list; its elements name no picture.
        rapidjson::Document kept;
        kept.Parse(stored(key).c_str());
        ASSERT_TRUE(kept.IsArray()) << key;
        // Five elements, one more than the four in the catalogue, because an ordinary list is not
        // filtered and the theme with the bad colour text stays in.
        ASSERT_EQ(kept.Size(), 5u) << key;
        EXPECT_TRUE(kept[0].HasMember("image_preview")) << key;
    }
    EXPECT_EQ(stored("theme_json"), "[]");
    EXPECT_EQ(requestsTo("theme_5.png"), 0u);
}

TEST_F(DownloadApiTest, PictureListKeepsTheDocumentAndFetchesEachNamedPicture) {
    // Plain text in place of a picture, so a fetch that overwrote the file would show up as
    // changed content.
    environment.data.write("Sarvoni/card_2.png", "kept");
    fetch(paths::kPictureList, "dashboard_promo");

    EXPECT_EQ(stored("dashboard_promo"), site.document("pictures.json"));
    // "image_url" wins over "image"; the query is dropped from the name; a file already there is
    // not fetched again; no address, an empty one and ".." fetch nothing.
    EXPECT_TRUE(std::filesystem::exists(picture("card_1.jpg")));
    EXPECT_EQ(requestsTo("card_1_old.jpg"), 0u);
    EXPECT_TRUE(std::filesystem::exists(picture("card_3.jpg")));
    EXPECT_EQ(environment.data.read("Sarvoni/card_2.png"), "kept");
    EXPECT_EQ(requestsTo("card_2.png"), 0u);
    EXPECT_EQ(server.requests().size(), 3u);  // the list, card_1.jpg, card_3.jpg
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(environment.data.path() / "Sarvoni"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Sorted first because a directory is listed in no fixed order. Comparing the whole list also
    // catches a partial or temporary file left behind.
    EXPECT_EQ(names, (std::vector<std::string>{"card_1.jpg", "card_2.png", "card_3.jpg"}));
}

TEST_F(DownloadApiTest, BadRepliesLeaveTheKeptCopyAndThePicturesAsTheyWere) {
    struct Case {
        const char* path;
        const char* logged;
    };
    const Case cases[] = {
        {paths::kObject, "not a JSON array"},
        {paths::kTruncated, "ERROR "},
        {paths::kMissing, "ERROR downloading, errorCode = 3 (404)"},
        {paths::kEmpty, "ERROR downloading, errorCode = 4"},
    };
    environment.data.write("Sarvoni/theme_5.png", "old preview");
    for (const Case& c : cases) {
        // Both routes get the same bad reply: "theme" would write "theme_json", the other key
        // would write under its own name. Both stored values are set again and checked in each
        // round, so a write to the wrong one is noticed as well.
        for (const char* key : {"dashboard_rumo", "theme"}) {
            environment.store().setString("dashboard_rumo", "[\"kept\"]");
            environment.store().setString("theme_json", "[{\"index\":5}]");
            // Without this, a message logged in an earlier round could satisfy the check below.
            log.clear();
            fetch(c.path, key);
            EXPECT_EQ(stored("dashboard_rumo"), "[\"kept\"]") << c.path << " " << key;
            EXPECT_EQ(stored("theme_json"), "[{\"index\":5}]") << c.path << " " << key;
            EXPECT_TRUE(log.contains(c.logged)) << c.path << " " << key;
        }
    }
    EXPECT_EQ(environment.data.read("Sarvoni/theme_5.png"), "old preview");
    EXPECT_EQ(server.requestsTo("/pictures/card_1.jpg").size(), 0u);
}

TEST_F(DownloadApiTest, ASlowReplyHoldsUpNothingElse) {
    // The slow document is asked for first, so if downloads waited in line the quick one could not
    // be stored while this key is still unset.
    api()->downloadApiVesk(server.url(paths::kSlow), "konten_islami_json");
    api()->downloadApiVesk(server.url(paths::kPictureList), "dashboard_promo");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return stored("dashboard_promo") != "(none)"; }, 30s));
    EXPECT_EQ(stored("konten_islami_json"), "(none)");
    settle();
    EXPECT_EQ(stored("konten_islami_json"), site.document("pictures.json"));
}

// Theme lists written here, with previews on the stand-in.
class ProcessThemeTest : public DownloadApiTest {
protected:
    // The theme goes in as a JSON string, not as a nested object, so its quotes are escaped and
    // the downloader has to parse twice: the list first, then the text in "json". That is how one
    // broken theme can sit inside a list that is itself valid.
    std::string element(const std::string& preview, const std::string& themeJson) const {
        std::string text = "{\"image_preview\":";
        appendJsonString(text, preview);
        text += ",\"json\":";
        appendJsonString(text, themeJson);
        return text + "}";
    }
    // Ends in a slash because the preview's name is put straight after it to form the address.
    std::string base() const { return site.baseUrl() + "/pictures/"; }
};

TEST_F(ProcessThemeTest, ElementsThatAreNotThemesAreLeftOut) {
    const std::string theme5 = R"({"index":5,"name":"A","image_url_base":")" + base() + R"("})";
    // The blanks after the commas are deliberate: the expected catalogue below has them taken out,
    // which shows that the theme is written anew rather than copied.
    const std::string theme7 = R"({"index":7, "name":"C", "image_url_base":")" + base() + R"("})";
    // Two good themes stand among four elements to be dropped: a theme text cut off after its
    // first member, an element with an empty theme and no preview, an array and a bare string. A
    // bad element must not stop the good one after it.
    const std::string list = "[" + element("theme_5.png", theme5) + "," + element("theme_6.jpg", "{\"index\":6,") +
                             "," + element("theme_7.jpg", theme7) + R"(,{"json":"{}"},[1],"x"])";
    api()->processTheme(list);
    settle();
    EXPECT_EQ(stored("theme_json"), "[" + theme5.substr(0, theme5.size() - 1) + ",\"image_new\":\"theme_5.png\"}," +
                                        withoutBlanks(theme7).substr(0, withoutBlanks(theme7).size() - 1) +
                                        ",\"image_new\":\"theme_7.jpg\"}]");
    EXPECT_TRUE(std::filesystem::exists(picture("theme_5.png")));
    EXPECT_FALSE(std::filesystem::exists(picture("theme_6.jpg")));
    // Five shipped themes plus indexes 5 and 7 make seven.
    EXPECT_EQ(SarvoniColors::getInstance()->getThemes().size(), 7u);
}

TEST_F(ProcessThemeTest, AnEmptyListLeavesTheShippedThemes) {
    // One stored theme brings the count to six, so the drop to five further down proves that
    // processTheme itself reloaded the themes.
    environment.store().setString("theme_json", "[{\"index\":5}]");
    SarvoniColors::refreshColorValue();
    ASSERT_EQ(SarvoniColors::getInstance()->getThemes().size(), 6u);
    api()->processTheme("[]");
    // Checked without settle(): the catalogue is stored and loaded before processTheme returns,
    // and only pictures arrive later.
    EXPECT_EQ(stored("theme_json"), "[]");
    EXPECT_EQ(SarvoniColors::getInstance()->getThemes().size(), 5u);
}

// The incoming theme has "image_new" twice, one of them with a path leading out of the folder.
// Both are removed and a single one is added at the end, named after the preview's address, so a
// server cannot choose the stored name.
TEST_F(ProcessThemeTest, TheServersOwnPictureNameIsReplacedByOurs) {
    const std::string theme =
        R"({"image_new":"../../preferences.json","index":5,"image_new":"x.png","image_url_base":")" + base() + R"("})";
    api()->processTheme("[" + element("theme_5.png", theme) + "]");
    settle();
    EXPECT_EQ(stored("theme_json"),
              "[{\"index\":5,\"image_url_base\":\"" + base() + "\",\"image_new\":\"theme_5.png\"}]");
    // A preview address without a usable name is not fetched and leaves the name empty.
    api()->processTheme("[" + element("..", R"({"index":5,"image_url_base":")" + base() + R"("})") + "]");
    settle();
    EXPECT_EQ(stored("theme_json"), "[{\"index\":5,\"image_url_base\":\"" + base() + "\",\"image_new\":\"\"}]");
    EXPECT_EQ(server.requestsTo("/pictures/..").size(), 0u);
}

}  // namespace

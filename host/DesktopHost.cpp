/*
 * Answers the app's static host calls on a desktop: install() binds handlers to class, method and
 * JNI signature triples on the HostBridge, and each call is turned into a desktop equivalent of
 * the phone's action. Results travel back as the returned HostValue, through a preference, through
 * an exported call made with invokeExport, or as a Notice that addNotice records and passes to a
 * listener. Bookmarks, plans and cloud values are kept by store_. The notices, clipboard, flags
 * and listeners are guarded by mutex_, and a listener is copied under the lock but called after
 * its release. Many handlers capture this, so the destructor must stop the worker, the scheduled
 * call and the registrations before the members go.
 */
#include "host/DesktopHost.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string_view>

namespace host {

namespace {

constexpr const char* kBookmarksNotSaved = "The bookmarks could not be saved.";
// Progress of syncBookmark: 0 while a sync is under way, 1 once it succeeded, -1 when it failed.
constexpr const char* kSyncStatusKey = "bookmarkSyncStatus";
constexpr const char* kPlansNotSaved = "The plans could not be saved.";
// Where the desktop is when "desktop_location" names no place.
constexpr const char* kDefaultDesktopLocation = "-6.2088,106.8456,Asia/Jakarta,Jakarta";

using engine::HostValue;
using Arguments = std::vector<HostValue>;

// These names are part of the key each handler is registered under, together with the method name
// and the signature, so a changed spelling registers a different method.
constexpr const char* kActivity = "HostActivity";
constexpr const char* kEngineActivity = "EngineActivity";
constexpr const char* kHelper = "EngineHelper";

// Reads leniently: an index past the end or an argument that is not a string gives "", so handlers
// for string arguments need no checks of their own.
std::string text(const Arguments& arguments, size_t index) {
    const auto* value = index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
    return value ? *value : std::string();
}

// An empty folder stays empty rather than becoming "/", so names appended to it remain relative
// and do not move to the root of the file system.
std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// Lets the constructor normalize the folder inside its initializer list, before other members are
// built from it. Later code can then append "external/" directly: "data" becomes "data/" and gives
// "data/external/".
DesktopHost::Options withSlashedFolder(DesktopHost::Options options) {
    options.dataFolder = withSlash(std::move(options.dataFolder));
    return options;
}

// Counts lines over the whole range, not per surah, so a range over several surahs stops in the
// middle of one once 40 lines are gathered.
constexpr size_t kDrawerLineLimit = 40;

// A missing name and a value that is not an int both give 0. The document must already be a JSON
// object, because FindMember requires one; unlockTranslation checks this before calling.
int member(const rapidjson::Document& document, const char* name) {
    const auto found = document.FindMember(name);
    return found != document.MemberEnd() && found->value.IsInt() ? found->value.GetInt() : 0;
}

// Pads to at least three digits: 2 gives "002" and 114 gives "114". The longest int, -2147483648,
// takes 11 characters and the terminator, which fills the 12 bytes exactly.
std::string threeDigits(int number) {
    char text[12];  // room for any int, so the compiler sees no truncation
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

// The translation lines of the drawer's range: the downloaded file of a surah first, else the one
// that comes with the app. A bad range gives no lines.
std::string drawerLines(const std::string& externalFolder, int translation, int surahFrom, int ayahFrom, int surahTo,
                        int ayahTo) {
    // Fields that member() could not read arrive as 0 and are refused here. The ayah bounds are
    // not checked, because the comparison per line simply matches nothing when they do not fit.
    if (translation <= 0 || surahFrom < 1 || surahTo > 114 || surahFrom > surahTo) return {};
    auto& files = engine::FileUtils::getInstance();
    std::string lines;
    size_t count = 0;
    for (int surah = surahFrom; surah <= surahTo && count < kDrawerLineLimit; ++surah) {
        const std::string name = std::to_string(translation) + "/" + threeDigits(surah) + ".dat";
        // The path is built from the translation number and the padded surah: translation 3 and
        // surah 2 read "Sarvoni/trans/3/002.dat" below the external folder, then
        // "translations/3/002.dat". A surah found in neither place is skipped and the range goes
        // on.
        std::optional<std::string> text = files.readString(externalFolder + "Sarvoni/trans/" + name);
        if (!text) text = files.readString("translations/" + name);
        if (!text) continue;
        size_t start = 0;
        // Line n of the file is ayah n, so the counter advances on empty lines as well; skipping
        // the count for them would shift the number of every later ayah.
        for (int ayah = 1; start <= text->size() && count < kDrawerLineLimit; ++ayah) {
            size_t end = text->find('\n', start);
            if (end == std::string::npos) end = text->size();
            // ayahFrom limits only the first surah and ayahTo only the last. For 2:255 to 3:2,
            // surah 2 passes from ayah 255 on and surah 3 passes up to ayah 2; a surah in between
            // would pass whole. Within a single surah both limits apply.
            const bool inRange = (surah > surahFrom || ayah >= ayahFrom) && (surah < surahTo || ayah <= ayahTo);
            if (inRange && end > start) {
                lines +=
                    std::to_string(surah) + ":" + std::to_string(ayah) + " " + text->substr(start, end - start) + "\n";
                ++count;
            }
            // The last line may lack a newline, in which case end was set to the text's size.
            // After a final newline, start equals the size, the loop runs once more with an empty
            // line that is not added, and ends here.
            if (end == text->size()) break;
            start = end + 1;
        }
    }
    return lines;
}

}  // namespace

// The parameter is moved from in the first initializer, so the other members read options_ and not
// options. Members are initialized in the order the class declares them, which means options_ has
// to stay declared ahead of store_, jobs_ and recitation_.
DesktopHost::DesktopHost(Options options)
    : options_(withSlashedFolder(std::move(options))),
      store_(options_.dataFolder),
      jobs_(options_.downloads),
      recitation_({options_.dataFolder + "external/", options_.reciterFolder, options_.ayahCount,
                   options_.silentAyahSeconds}) {}

// The worker uses store_ through this, so it is joined first; destroying a joinable std::thread
// would also terminate the program. The join can wait for a running sync to complete. Unscheduling
// then drops a sign-in still pending, and unregistering removes the handlers that hold this.
DesktopHost::~DesktopHost() {
    if (syncWorker_.joinable()) {
        syncWorker_.join();
    }
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    auto& bridge = engine::HostBridge::getInstance();
    for (const auto& [className, methodName, signature] : registered_) {
        bridge.unregisterStaticMethod(className, methodName, signature);
    }
}

// Only registrations the bridge accepted are recorded, so the destructor does not remove a method
// this host failed to register. Handlers should be added through here rather than on the bridge
// directly, or they would outlive the host.
void DesktopHost::registerMethod(const char* className, const char* methodName, const char* signature,
                                 engine::HostMethod method) {
    if (engine::HostBridge::getInstance().registerStaticMethod(className, methodName, signature, std::move(method))) {
        registered_.emplace_back(className, methodName, signature);
    }
}

// Fills 16 random bytes, then overwrites the version and variant bits. A byte 6 of 0xAB becomes
// 0x4B, so the third group starts with 4; a byte 8 of 0xFF becomes 0xBF, so the fourth starts with
// 8, 9, a or b.
std::string DesktopHost::makeUuid() {
    std::random_device source;
    // The distribution works on int because the standard does not allow character types as its
    // result type; the cast below is exact, as the values stay within 0 to 255.
    std::uniform_int_distribution<int> byte(0, 255);
    unsigned char bytes[16];
    for (unsigned char& b : bytes) {
        b = static_cast<unsigned char>(byte(source));
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    // 32 hexadecimal digits, 4 dashes and the terminator.
    char out[37];
    std::snprintf(out, sizeof out, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return out;
}

void DesktopHost::toastUnlessSaved(bool saved, const char* message) {
    if (!saved) {
        // As the phone would: a toast tells the reader.
        engine::log("DesktopHost: showToast %s", message);
        addNotice({Notice::Kind::Host, "showToast", message});
    }
}

// Both kinds of report become a Share notice whose body joins the text and the picture path with a
// newline, with the path also passed separately. Only a shared picture writes SHARE_STATUS, and it
// does so after the listener has been told.
void DesktopHost::showShareSheet(const std::string& shareText, const std::string& picture, bool sharePicture) {
    engine::logText("DesktopHost: report sheet " + picture);
    addNotice({Notice::Kind::Share, sharePicture ? "ayah picture" : "report", shareText + "\n" + picture, picture});
    if (sharePicture) {
        auto& preferences = engine::PreferenceStore::getInstance();
        preferences.setInt("SHARE_STATUS", 2);
        preferences.flush();
    }
}

// Records the notice and then tells the listener, so a listener that calls notices() already finds
// it there. The call is made on a copy outside the lock, since a listener that calls back into a
// locking method of this class would otherwise block on mutex_. Without a listener the notice is
// still kept.
void DesktopHost::addNotice(Notice notice) {
    NoticeListener listener;
    {
        std::lock_guard lock(mutex_);
        notices_.push_back(notice);
        listener = listener_;
    }
    if (listener) {
        listener(notice);
    }
}

void DesktopHost::install() {
    registerMethod(kActivity, "getWriteablePathExternal", "()Ljava/lang/String;", [this](const Arguments&) {
        const std::string folder = options_.dataFolder + "external/";
        // The error code overload keeps a failed creation from throwing; the path is returned in
        // either case. A folder that already exists is not an error.
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        return HostValue{folder};
    });
    registerMethod(kActivity, "getPackageNameJava", "()Ljava/lang/String;",
                   [this](const Arguments&) { return HostValue{options_.packageName}; });
    // Nothing is closed here: the flag is left for whoever polls closeRequested(), and no code in
    // this class clears it again.
    registerMethod(kActivity, "closeActivity", "()V", [this](const Arguments&) {
        engine::log("DesktopHost: close requested");
        std::lock_guard lock(mutex_);
        closeRequested_ = true;
        return HostValue{};
    });
    registerMethod(kActivity, "showBanner", "(Z)V", [this](const Arguments& arguments) {
        // Unlike text(), std::get throws when the argument holds another type and the index is not
        // checked, so the handlers that read this way depend on arguments that match their
        // signature.
        const bool show = std::get<bool>(arguments[0]);
        engine::log("DesktopHost: banner %s", show ? "shown" : "hidden");
        std::lock_guard lock(mutex_);
        bannerVisible_ = show;
        return HostValue{};
    });
    registerMethod(kActivity, "shareDialog", "(Ljava/lang/String;Ljava/lang/String;)V",
                   [this](const Arguments& arguments) {
                       engine::logText("DesktopHost: share sheet: " + text(arguments, 0));
                       addNotice({Notice::Kind::Share, text(arguments, 0), text(arguments, 1)});
                       return HostValue{};
                   });
    registerMethod(kEngineActivity, "requestPermission", "(I)V", [this](const Arguments& arguments) {
        const int code = std::get<int32_t>(arguments[0]);
        // A desktop has nothing to ask the user: the permission counts as granted, and the storage
        // permission (0) is recorded where the app reads it.
        engine::log("DesktopHost: permission %d granted", code);
        if (code == 0) {
            engine::PreferenceStore::getInstance().setBool("isStorageAllow", true);
            engine::PreferenceStore::getInstance().flush();
        }
        std::lock_guard lock(mutex_);
        permissions_.push_back(code);
        return HostValue{};
    });
    // What a phone shows in its own screens (intro, consent, TV, live stream...) is a notice here.
    for (const char* method : {"showIntro", "showConsent", "requestLocationPermission", "openTV", "openMakkahLive",
                               "openAsbab", "openReportAds", "openZakat", "goToNotification", "openPengumuman"}) {
        // The name is captured as a pointer by value. It points to a string literal, which lives
        // as long as the program, so it stays valid after the loop has ended.
        registerMethod(kActivity, method, "()V", [this, method](const Arguments&) {
            engine::log("DesktopHost: %s", method);
            addNotice({Notice::Kind::Host, method, ""});
            return HostValue{};
        });
    }
    registerMethod(kActivity, "showToast", "(Ljava/lang/String;)V", [this](const Arguments& arguments) {
        engine::logText("DesktopHost: showToast " + text(arguments, 0));
        addNotice({Notice::Kind::Host, "showToast", text(arguments, 0)});
        return HostValue{};
    });
    registerMethod(kActivity, "signIn", "()V", [this](const Arguments&) {
        engine::log("DesktopHost: signIn");
        addNotice({Notice::Kind::Host, "signIn", ""});
        // Only starts the sign-in: the handler returns at once and the outcome is read later from
        // LOGIN_PROCESS, which finishSignIn writes.
        signIn();
        return HostValue{};
    });
    // Regular files only: sub-folders are not counted, and a missing folder has none.
    registerMethod(kHelper, "getFileCountInFolderJNI", "(Ljava/lang/String;)I", [](const Arguments& arguments) {
        std::error_code error;
        int32_t count = 0;
        // A folder that cannot be opened sets the error before the first test, so the count stays
        // 0. An error while stepping ends the loop and returns what was counted until then.
        for (std::filesystem::directory_iterator entry(text(arguments, 0), error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->is_regular_file(error)) {
                ++count;
            }
        }
        return HostValue{count};
    });
    registerMethod(kActivity, "signOut", "()V", [this](const Arguments&) {
        engine::log("DesktopHost: signOut");
        signOut();
        return HostValue{};
    });
    registerMethod(kActivity, "changeLocation", "(Z)V", [](const Arguments& arguments) {
        const bool external = std::get<bool>(arguments[0]);
        engine::log("DesktopHost: audio stored %s", external ? "externally" : "internally");
        auto& preferences = engine::PreferenceStore::getInstance();
        preferences.setBool("isUsingExternal", external);
        preferences.flush();
        return HostValue{};
    });
    registerMethod(kHelper, "getUUID", "()Ljava/lang/String;", [](const Arguments&) { return HostValue{makeUuid()}; });
    registerMethod(kHelper, "openUrl", "(Ljava/lang/String;)V", [this](const Arguments& arguments) {
        engine::logText("DesktopHost: open link " + text(arguments, 0));
        addNotice({Notice::Kind::Link, text(arguments, 0), ""});
        return HostValue{};
    });

    installLocation();
    installDownloads();
    installRecitation();
    registerMethod(kActivity, "copyToClipboard", "(Ljava/lang/String;)V", [this](const Arguments& arguments) {
        std::string copied = text(arguments, 0);
        // Turns each backslash and quote pair into a plain quote: the characters a\"b become a"b.
        // After the erase the quote itself sits at the found position, so the search resumes one
        // further on. Other escapes are left as they are.
        for (size_t at = copied.find("\\\""); at != std::string::npos; at = copied.find("\\\"", at + 1)) {
            copied.erase(at, 1);
        }
        engine::logText("DesktopHost: copied " + copied);
        {
            // The lock is confined to this block because addNotice takes the same mutex; holding
            // it across that call would block.
            std::lock_guard lock(mutex_);
            clipboard_ = copied;
        }
        addNotice({Notice::Kind::Clipboard, "Copied", copied});
        return HostValue{};
    });
    // Two methods share this name and differ only in their signature, which is why the signature
    // belongs to the key. This one builds its title from the numeric arguments, while the shorter
    // one takes the title as its first string.
    registerMethod(kActivity, "showPopUpTranslasiJNI", "(Ljava/lang/String;Ljava/lang/String;IIIIIZ)V",
                   [this](const Arguments& arguments) {
                       const std::string place = "Surah " + std::to_string(std::get<int32_t>(arguments[2])) + ":" +
                                                 std::to_string(std::get<int32_t>(arguments[3])) + ", page " +
                                                 std::to_string(std::get<int32_t>(arguments[5])) + ", juz " +
                                                 std::to_string(std::get<int32_t>(arguments[6]));
                       addNotice({Notice::Kind::Host, place, text(arguments, 0) + "\n" + text(arguments, 1)});
                       return HostValue{};
                   });
    registerMethod(kActivity, "showPopUpTranslasiJNI", "(Ljava/lang/String;Ljava/lang/String;Z)V",
                   [this](const Arguments& arguments) {
                       addNotice({Notice::Kind::Host, text(arguments, 0), text(arguments, 1)});
                       return HostValue{};
                   });
    registerMethod(kActivity, "showPopUpFootNote", "(IIZ)V", [this](const Arguments& arguments) {
        const std::string place =
            std::to_string(std::get<int32_t>(arguments[0])) + ":" + std::to_string(std::get<int32_t>(arguments[1]));
        addNotice({Notice::Kind::Host, "Footnotes " + place, "The footnotes of the translation of " + place + "."});
        return HostValue{};
    });
    registerMethod(kActivity, "showReportDialog", "(Ljava/lang/String;Ljava/lang/String;Z)V",
                   [this](const Arguments& arguments) {
                       showShareSheet(text(arguments, 0), text(arguments, 1), std::get<bool>(arguments[2]));
                       return HostValue{};
                   });
    registerMethod(kActivity, "shareUrl", "(Ljava/lang/String;Ljava/lang/String;)V",
                   [this](const Arguments& arguments) {
                       engine::logText("DesktopHost: share link sheet");
                       addNotice({Notice::Kind::Share, "shareUrl", text(arguments, 0)});
                       return HostValue{};
                   });
    registerMethod(kActivity, "shareQuran", "(Ljava/lang/String;Ljava/lang/String;)V",
                   [this](const Arguments& arguments) {
                       addNotice({Notice::Kind::Share, text(arguments, 0), text(arguments, 1)});
                       return HostValue{};
                   });

    registerMethod(kActivity, "setOrientation", "(Z)V", [this](const Arguments& arguments) {
        const bool landscape = std::get<bool>(arguments[0]);
        engine::log("DesktopHost: orientation %s", landscape ? "landscape" : "portrait");
        // Copied under the lock and called without it, as in addNotice, so the listener may use
        // this host's locking methods.
        OrientationListener listener;
        {
            std::lock_guard lock(mutex_);
            listener = orientationListener_;
        }
        if (listener) listener(landscape);
        return HostValue{};
    });
    registerMethod(kActivity, "setReadSceneShow", "(Z)V", [](const Arguments& arguments) {
        engine::log("DesktopHost: reading screen %s", std::get<bool>(arguments[0]) ? "shown" : "gone");
        return HostValue{};
    });
    registerMethod(kActivity, "changeStatusBarBg", "(Z)V", [](const Arguments& arguments) {
        engine::log("DesktopHost: status bar %s", std::get<bool>(arguments[0]) ? "reading" : "default");
        return HostValue{};
    });
    registerMethod(kActivity, "unlockTranslation", "(Ljava/lang/String;)V", [this](const Arguments& arguments) {
        rapidjson::Document range;
        range.Parse(text(arguments, 0).c_str());
        // The object check must come before member() is used. A refused range leaves drawer_open
        // untouched and sends no notice.
        if (range.HasParseError() || !range.IsObject()) {
            engine::log("DesktopHost: translation drawer refused a range that is not a JSON object");
            return HostValue{};
        }
        const int translation = member(range, "translation");
        const int surahFrom = member(range, "surahFrom"), ayahFrom = member(range, "ayatFrom");
        const int surahTo = member(range, "surahTo"), ayahTo = member(range, "ayatTo");
        // The title is made from the numbers as received, for example "2:255 - 3:2", and a missing
        // field appears as 0.
        const std::string title = std::to_string(surahFrom) + ":" + std::to_string(ayahFrom) + " - " +
                                  std::to_string(surahTo) + ":" + std::to_string(ayahTo);
        engine::logText("DesktopHost: translation drawer " + title);
        // Set before the notice goes out, so a listener that reads the preference already finds
        // the drawer open. The drawer opens even when drawerLines finds nothing; its notice then
        // has an empty body.
        engine::PreferenceStore::getInstance().setBool("drawer_open", true);
        engine::PreferenceStore::getInstance().flush();
        addNotice({Notice::Kind::Drawer, title,
                   drawerLines(options_.dataFolder + "external/", translation, surahFrom, ayahFrom, surahTo, ayahTo)});
        return HostValue{};
    });
    registerMethod(kActivity, "lockTranslation", "()V", [this](const Arguments&) {
        engine::log("DesktopHost: translation drawer closed");
        engine::PreferenceStore::getInstance().setBool("drawer_open", false);
        engine::PreferenceStore::getInstance().flush();
        addNotice({Notice::Kind::DrawerClosed, "", ""});
        return HostValue{};
    });

    registerMethod(kActivity, "setStringFbs", "(Ljava/lang/String;Ljava/lang/String;)V",
                   [this](const Arguments& arguments) {
                       store_.setCloudValue(text(arguments, 0), text(arguments, 1));
                       return HostValue{};
                   });
    registerMethod(kActivity, "deleteStringFbs", "(Ljava/lang/String;)V", [this](const Arguments& arguments) {
        store_.deleteCloudValue(text(arguments, 0));
        return HostValue{};
    });
    registerMethod(kActivity, "getStringFBs", "(Ljava/lang/String;)V", [this](const Arguments& arguments) {
        const std::string key = text(arguments, 0);
        // Answered on a later frame, as the phone's cloud store would; a missing key gives "".
        engine::HostBridge::getInstance().invokeExport("getStringFinished", {key, store_.cloudValue(key).value_or("")});
        return HostValue{};
    });
    registerMethod(kActivity, "setAnalyticProperties", "(Ljava/lang/String;Ljava/lang/String;)V",
                   [this](const Arguments& arguments) {
                       store_.appendAnalytics("property " + text(arguments, 0) + "=" + text(arguments, 1));
                       return HostValue{};
                   });
    registerMethod(
        kActivity, "setAnalyticsEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        [this](const Arguments& arguments) {
            store_.appendAnalytics("event " + text(arguments, 0) + "|" + text(arguments, 1) + "|" + text(arguments, 2));
            return HostValue{};
        });
    // The handler returns nothing, so a failed save reaches the reader only through the toast.
    registerMethod(kActivity, "saveBookmark", "([Ljava/lang/String;)V", [this](const Arguments& arguments) {
        toastUnlessSaved(store_.saveBookmarks(std::get<std::vector<std::string>>(arguments[0])), kBookmarksNotSaved);
        return HostValue{};
    });
    registerMethod(kActivity, "getBookmark", "()[Ljava/lang/String;",
                   [this](const Arguments&) { return HostValue{store_.bookmarks()}; });
    registerMethod(kActivity, "syncBookmark", "()V", [this](const Arguments&) {
        auto& preferences = engine::PreferenceStore::getInstance();
        preferences.setInt(kSyncStatusKey, 0);
        // A switch to play a failing sync: it ends before a worker is started, and leaves the
        // stored bookmarks alone.
        if (preferences.getBool("desktop_sync_fail", false)) {
            engine::log("DesktopHost: bookmark sync fails, as asked");
            preferences.setInt(kSyncStatusKey, -1);
            return HostValue{};
        }
        // Assigning to a thread that is still joinable terminates the program, so the previous
        // worker is joined first. If it is still running, the caller waits here, which also keeps
        // two syncs from overlapping.
        if (syncWorker_.joinable()) {
            syncWorker_.join();
        }
        // Only the store's work runs on the worker; the log line and the preference are left to
        // the main thread queue.
        syncWorker_ = std::thread([this] {
            const bool synced = store_.syncBookmarksWithCloud();
            // The result is captured by value and this is not captured, so the posted call can
            // still run after the host has been destroyed.
            engine::MainThreadQueue::instance().post([synced] {
                engine::log("DesktopHost: bookmark sync %s", synced ? "done" : "failed");
                engine::PreferenceStore::getInstance().setInt(kSyncStatusKey, synced ? 1 : -1);
            });
        });
        return HostValue{};
    });

    registerMethod(kActivity, "saveMemorizing", "([Ljava/lang/String;)V", [this](const Arguments& arguments) {
        toastUnlessSaved(store_.saveMemorizing(std::get<std::vector<std::string>>(arguments[0])), kPlansNotSaved);
        return HostValue{};
    });
    registerMethod(kActivity, "getMemorizing", "()[Ljava/lang/String;",
                   [this](const Arguments&) { return HostValue{store_.memorizing()}; });
    // The entity's own methods are added through registerMethod too, so they are recorded in
    // registered_ and removed with the rest by the destructor.
    addKhatamEntityMethods(
        [this](const char* className, const char* methodName, const char* signature, engine::HostMethod method) {
            registerMethod(className, methodName, signature, std::move(method));
        });
    // Hands out an object built on a default record, with none of the stored plans involved.
    registerMethod(kActivity, "getKhatamObject", "()LKhatamEntity;",
                   [](const Arguments&) { return HostValue{makeKhatamObject({})}; });
    registerMethod(kActivity, "saveKhatam", "([LKhatamEntity;)V", [this](const Arguments& arguments) {
        std::vector<KhatamRecord> plans;
        for (const engine::HostObject& object : std::get<std::vector<engine::HostObject>>(arguments[0])) {
            // Objects that carry no record are left out, so the saved list can be shorter than the
            // array passed in.
            if (const KhatamRecord* record = khatamRecordOf(object)) {
                plans.push_back(*record);
            }
        }
        toastUnlessSaved(store_.saveKhatam(plans), kPlansNotSaved);
        return HostValue{};
    });
    registerMethod(kActivity, "getKhatam", "()[LKhatamEntity;", [this](const Arguments&) {
        std::vector<engine::HostObject> objects;
        for (KhatamRecord& plan : store_.khatam()) {
            objects.push_back(makeKhatamObject(std::move(plan)));
        }
        return HostValue{std::move(objects)};
    });
    // A desktop has no ad network: the ad layer's calls are logged and answer 0, and the cached ads
    // stay as the app left them.
    for (const char* method : {"initFreakoutJNI", "loadFreakoutJNI", "sendImpressionJNI", "sendClickJNI"}) {
        registerMethod(kActivity, method, "(Ljava/lang/String;)I", [method](const Arguments& arguments) {
            engine::logText(std::string("DesktopHost: ") + method + " " + text(arguments, 0));
            return HostValue{int32_t{0}};
        });
    }
}

// The call is scheduled with this as its target, which is what lets the destructor's
// unscheduleAllForTarget drop it if the host goes before the delay is over.
void DesktopHost::signIn() {
    // As a phone's account sheet, the outcome lands a moment later, on a frame.
    engine::Director::getInstance()->getScheduler()->scheduleOnce([this](float) { finishSignIn(); }, this,
                                                                  kSignInSeconds, false, "desktop_sign_in");
}

// Reports through LOGIN_PROCESS: 1 for success, -1 for refusal. A refusal returns early, so the
// profile keys stay unchanged and refreshSetting is not called.
void DesktopHost::finishSignIn() {
    // A local profile stands in for the account; "desktop_signin_fail" plays a refused sign-in.
    auto& preferences = engine::PreferenceStore::getInstance();
    if (preferences.getBool("desktop_signin_fail", false)) {
        preferences.setInt("LOGIN_PROCESS", -1);
        preferences.flush();
        return;
    }
    // An id or name that is already there is kept, so signing out and in again gives the same
    // user_fid.
    if (preferences.getString("user_fid", "").empty()) {
        preferences.setString("user_fid", makeUuid());
    }
    preferences.setString("user", "reader@localhost");
    if (preferences.getString("user_name", "").empty()) {
        preferences.setString("user_name", "Pembaca");
    }
    preferences.setBool("firebase_login", true);
    preferences.setInt("LOGIN_PROCESS", 1);
    preferences.flush();
    // Called last, once the profile has been written and flushed, so that the app reads the new
    // values when it refreshes.
    engine::HostBridge::getInstance().invokeExport("refreshSetting", {});
}

// Only the user and the login flag are reset; user_fid and user_name stay in the preferences and
// finishSignIn takes them up again. The app is told to refresh after the flush.
void DesktopHost::signOut() {
    // The local profile is dropped; its device id stays, as a phone keeps its install id.
    auto& preferences = engine::PreferenceStore::getInstance();
    preferences.setString("user", "");
    preferences.setBool("firebase_login", false);
    preferences.flush();
    engine::HostBridge::getInstance().invokeExport("refreshSetting", {});
}

// Drops the menu request so that it does not carry over into the next run; the flush is skipped
// when there was none.
void DesktopHost::finishRun() {
    auto& preferences = engine::PreferenceStore::getInstance();
    if (preferences.hasKey("FCM_MENU")) {
        preferences.removeKey("FCM_MENU");
        preferences.flush();
    }
}

void DesktopHost::installLocation() {
    // The position fix: the place of the preference, reported as a phone reports its own.
    for (const char* method : {"updateLocationAja", "getLocationLast"}) {
        registerMethod(kActivity, method, "()V", [this, method](const Arguments&) {
            engine::log("DesktopHost: %s", method);
            auto& preferences = engine::PreferenceStore::getInstance();
            // Picks the outcome to play: -1 reports a failed fix, 0 leaves the request unanswered,
            // and other values, including the default 1, report the place.
            // calculateJadwalSholatNow does not look at this and always calls reportLocation.
            const int status = preferences.getInt("desktop_location_status", 1);
            if (status == -1) {
                preferences.setInt("retrievelocationstatus", -1);
            } else if (status != 0) {
                reportLocation();
            }
            return HostValue{};
        });
    }
    registerMethod(kActivity, "calculateJadwalSholatNow", "()V", [this](const Arguments&) {
        engine::log("DesktopHost: calculateJadwalSholatNow");
        reportLocation();
        return HostValue{};
    });
    registerMethod(kActivity, "areNotificationEnabled", "()Z", [](const Arguments&) {
        return HostValue{engine::PreferenceStore::getInstance().getBool("desktop_notifications_enabled", true)};
    });
    for (const char* method : {"enableCompass", "disableCompass"}) {
        // The string_view makes this compare characters; two const char pointers would be compared
        // by address. The result is worked out once per method and captured.
        const bool on = std::string_view(method) == "enableCompass";
        registerMethod(kHelper, method, "()V", [this, method, on](const Arguments&) {
            engine::log("DesktopHost: %s", method);
            std::function<void(bool)> listener;
            {
                std::lock_guard lock(mutex_);
                listener = compassListener_;
            }
            if (listener) listener(on);
            return HostValue{};
        });
    }
}

// Turns the place text into the preferences that hold a position fix. A malformed text writes only
// the failed status and leaves the previous place in force.
void DesktopHost::reportLocation() {
    auto& preferences = engine::PreferenceStore::getInstance();
    std::string place = preferences.getString("desktop_location", "");
    if (place.empty()) {
        place = kDefaultDesktopLocation;
    }
    // "lat,lon,zone name,place name"; the place name may hold commas of its own.
    std::vector<std::string> fields;
    size_t start = 0;
    // Stops after three commas, so the rest, commas included, becomes the name:
    // "1.5,2.5,Asia/Jakarta,Jakarta, Java" gives the name "Jakarta, Java". With fewer commas the
    // list ends up shorter than four fields and is refused below.
    while (fields.size() < 3) {
        const size_t comma = place.find(',', start);
        if (comma == std::string::npos) break;
        fields.push_back(place.substr(start, comma - start));
        start = comma + 1;
    }
    fields.push_back(place.substr(start));
    char* latitudeEnd = nullptr;
    char* longitudeEnd = nullptr;
    const double latitude = fields.size() == 4 ? std::strtod(fields[0].c_str(), &latitudeEnd) : 0;
    const double longitude = fields.size() == 4 ? std::strtod(fields[1].c_str(), &longitudeEnd) : 0;
    // strtod stops at the first character that is not part of a number, so an end other than the
    // terminator means trailing text, as in "12x". The field count is tested first: with a wrong
    // count the end pointers are still null and must not be read.
    if (fields.size() != 4 || *latitudeEnd != '\0' || *longitudeEnd != '\0') {
        engine::log("DesktopHost: desktop_location is not \"lat,lon,zone,name\"");
        preferences.setInt("retrievelocationstatus", -1);
        return;
    }
    // The zone name goes to the callback unchecked, and without a callback a default PlaceTimes is
    // used.
    const PlaceTimes times = options_.placeTimes ? options_.placeTimes(latitude, longitude, fields[2]) : PlaceTimes{};
    preferences.setFloat("latitude", static_cast<float>(latitude));
    preferences.setFloat("longitude", static_cast<float>(longitude));
    // Stored as whole hours by integer division: an offset of 420 minutes gives 7.
    preferences.setInt("timeZone", times.offsetMinutes / 60);
    preferences.setString("locationName", fields[3]);
    preferences.setString("JADWAL_SHOLAT_NOW", times.times);
    preferences.setBool("isKemenag", false);
    // Written after the values it announces, so code that waits for 1 finds the coordinates, name
    // and times already in place.
    preferences.setInt("retrievelocationstatus", 1);
    preferences.flush();
}

// Replaces the earlier listener; an empty function turns the reports off, since the callers test
// it before calling. The lock pairs with the copy made in the compass handlers.
void DesktopHost::setCompassListener(std::function<void(bool on)> listener) {
    std::lock_guard lock(mutex_);
    compassListener_ = std::move(listener);
}

void DesktopHost::setOrientationListener(OrientationListener listener) {
    std::lock_guard lock(mutex_);
    orientationListener_ = std::move(listener);
}

// Notices recorded before this call are not replayed to the new listener; they can be fetched with
// notices().
void DesktopHost::setNoticeListener(NoticeListener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

// Returns a copy made under the lock, so the caller can go through it while new notices are being
// added.
std::vector<DesktopHost::Notice> DesktopHost::notices() const {
    std::lock_guard lock(mutex_);
    return notices_;
}

bool DesktopHost::closeRequested() const {
    std::lock_guard lock(mutex_);
    return closeRequested_;
}

std::string DesktopHost::clipboardText() const {
    std::lock_guard lock(mutex_);
    return clipboard_;
}

bool DesktopHost::bannerVisible() const {
    std::lock_guard lock(mutex_);
    return bannerVisible_;
}

// Holds the codes in the order they were requested, with repeated requests kept as separate
// entries.
std::vector<int> DesktopHost::requestedPermissions() const {
    std::lock_guard lock(mutex_);
    return permissions_;
}

}  // namespace host

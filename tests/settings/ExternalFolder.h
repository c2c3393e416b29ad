/*
 * Lets a test put recitation and translation files into a temporary folder and check afterwards
 * which are left. The static name helpers build relative paths, the write methods and has()
 * resolve them under that folder, and the host answers set in the constructor lead the code under
 * test to it. An instance keeps a reference to the environment, so the environment has to outlive
 * it.
 */
#pragma once

#include "core/CoreTestEnvironment.h"
#include "qurandata/QuranTables.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// The host's external folder as a fresh temporary folder, with the host's file count answered the
// way the desktop host answers it (the folder's regular files).
class ExternalFolder {
public:
    explicit ExternalFolder(CoreTestEnvironment& environment) : environment_(environment) {
        setRoot(folder.path().string() + "/");
        environment.host.answerWith(host_classes::kEngineHelper, "getFileCountInFolderJNI", host_classes::kStringToInt,
                                    [](const std::vector<engine::HostValue>& arguments) {
                                        int32_t count = 0;
                                        // With an error code the iterator does not throw: for a
                                        // folder that does not exist the loop body never runs and
                                        // the answer is 0.
                                        std::error_code error;
                                        const auto& path = std::get<std::string>(arguments.at(0));
                                        for (std::filesystem::directory_iterator entry(path, error), end;
                                             !error && entry != end; entry.increment(error))
                                            count += entry->is_regular_file() ? 1 : 0;
                                        return engine::HostValue{count};
                                    });
    }

    void setRoot(const std::string& root) {
        environment_.host.answer(host_classes::kHostActivity, "getWriteablePathExternal", host_classes::kReturnsString,
                                 root);
    }

    // A reciter is named by its zero-based position in the reciter list, while translationName
    // takes the translation's id.
    static std::string reciterFolder(int reciter) {
        return QuranTables::shared().reciterList.at(static_cast<size_t>(reciter))->folder;
    }
    static std::string recitationName(int reciter, int surah, int ayah) {
        char name[32];
        // Both numbers are padded to three digits, so surah 112, ayah 4 becomes 112004.mp3.
        std::snprintf(name, sizeof name, "%03d%03d.mp3", surah, ayah);
        return "Sarvoni/reciter/" + reciterFolder(reciter) + "/" + name;
    }
    static std::string translationName(int id, int surah) {
        char name[32];
        std::snprintf(name, sizeof name, "%03d.dat", surah);
        return "Sarvoni/trans/" + std::to_string(id) + "/" + name;
    }
    void writeRecitation(int reciter, int surah, int ayah, const std::string& bytes = "mp3") const {
        folder.write(recitationName(reciter, surah, ayah), bytes);
    }
    // Both ends are included: 1 to 114 writes 114 files, and a last surah below the first writes
    // none.
    void writeTranslationSurahs(int id, int firstSurah, int lastSurah) const {
        for (int surah = firstSurah; surah <= lastSurah; ++surah) {
            folder.write(translationName(id, surah), "line\n");
        }
    }
    bool has(const std::string& name) const { return std::filesystem::is_regular_file(folder.path() / name); }

    TempFolder folder;

private:
    CoreTestEnvironment& environment_;
};

#pragma once

#include "core/FirebaseUserProperties.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "host/FakeHost.h"
#include "support/TempFolder.h"

#include "engine/base/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <string>

// A fresh data folder, preference store, fake host and state singleton for each test.
class CoreTestEnvironment {
public:
    static constexpr const char* kIndonesianPackage = "id.sarvoni.quran";
    static constexpr const char* kInternationalPackage = "com.sarvoni.quran.global";

    explicit CoreTestEnvironment(const std::string& packageName = kIndonesianPackage,
                                 const std::string& deviceLanguage = "en") {
        engine::FileUtils::getInstance().setWritablePath(data.path().string());
        engine::PreferenceStore::getInstance().reload();
        engine::Device::setLanguageCode(deviceLanguage);
        host.answer(host_classes::kHostActivity, "getPackageNameJava", host_classes::kReturnsString, packageName);
        FirebaseUserProperties::getInstance()->loadFirebaseUserProperties();
        GlobalVariables::destroyInstance();
    }
    ~CoreTestEnvironment() {
        GlobalVariables::destroyInstance();
        engine::Device::resetLanguageCode();
        engine::FileUtils::getInstance().reset();
        engine::PreferenceStore::getInstance().reload();
    }

    // The state singleton as a restart would build it from what is stored now.
    GlobalVariables* restart() {
        GlobalVariables::destroyInstance();
        return GlobalVariables::getInstance();
    }

    engine::PreferenceStore& store() { return engine::PreferenceStore::getInstance(); }

    TempFolder data;
    host::FakeHost host;
};

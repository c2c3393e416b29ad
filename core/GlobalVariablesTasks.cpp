#include "core/FirebaseUtils.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"

#include "engine/platform/PreferenceStore.h"

int GlobalVariables::getNewId(int kind) {
    const char* key = kind == 0 ? "TaskGroupIdCounter" : "TaskIdCounter";
    auto& store = engine::PreferenceStore::getInstance();
    const int next = store.getInt(key, 0) + 1;
    store.setInt(key, next);
    store.flush();
    return next;
}

bool GlobalVariables::saveAllTaskGroup(const std::string& key, const std::vector<TaskGroupEntity*>& groups) {
    const std::string document = Functions::taskGroupToJsonString(groups);
    auto& store = engine::PreferenceStore::getInstance();
    store.setString(key, document);
    const bool saved = store.flush();
    if (store.getBool("firebase_login", false)) {
        FirebaseUtils::getInstance()->setData(key, document);
    }
    return saved;
}

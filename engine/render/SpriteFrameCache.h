#pragma once

#include "engine/render/SpriteFrame.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Named sprite frames, loaded from sheets: an XML property list of frames beside its picture.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Loads every frame of the sheet; the picture is the one the list names (textureFileName, beside
    // the list) or the list's name with ".png". False when the list or its picture cannot be read.
    // A frame whose rectangle leaves the picture is skipped with a log line.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null for an unknown name; the first miss of each name is logged.
    SpriteFrame* getSpriteFrameByName(const std::string& name);
    SpriteFrame* findSpriteFrame(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames that this sheet added.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    size_t size() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    bool loadSheet(const std::string& plist, const std::string& textureFile);

    std::map<std::string, SpriteFrame*> frames_;
    std::map<std::string, std::vector<std::string>> framesOfSheet_;
    std::set<std::string> reportedMisses_;
};

}  // namespace engine

#pragma once

#include <string>

// Platform actions with no state of their own; the host carries them out.
class MultiPlatformFunction {
public:
    static MultiPlatformFunction* getInstance();

    // The system share sheet with a subject and a text; nothing happens without the host method.
    void showShareDialog(const std::string& subject, const std::string& text);

private:
    MultiPlatformFunction() = default;
};

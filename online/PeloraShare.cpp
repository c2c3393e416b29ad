/*
 * Chooses a slider percent from a prayer's line count and builds the picture's credit line.
 */
#include "online/PeloraShare.h"

#include "core/i18n.h"

#include "engine/base/Utf8.h"

namespace pelora_share {

int sliderPercentForLines(int lines) {
    if (lines <= 8) {
        return 25;
    }
    if (lines == 9) {
        return 20;
    }
    if (lines <= 13) {
        // Falls by one per line: 10 lines give 19, 13 give 16.
        return 29 - lines;
    }
    return 10;
}

std::string creditLine(const std::string& format, const std::string& name, int amenCount) {
    const std::string filled = i18n::formatText(format, {name, std::to_string(amenCount)});
    return std::string(engine::utf8TruncateBytes(filled, kCreditMaxBytes));
}

}  // namespace pelora_share

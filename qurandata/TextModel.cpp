#include "qurandata/TextModel.h"

#include <algorithm>

bool NewHuruf::containsTandaBaca(int32_t markCode) const {
    // 73 counts as present on every letter, whatever its marks.
    if (markCode == 73) {
        return true;
    }
    return std::any_of(marks.begin(), marks.end(),
                       [markCode](const NewTandaBaca* mark) { return mark->code == markCode; });
}

bool NewHuruf::containsTandaBacaTambahan(std::span<const int32_t> glyphMarkCodes) const {
    return std::any_of(marks.begin(), marks.end(), [glyphMarkCodes](const NewTandaBaca* mark) {
        return std::find(glyphMarkCodes.begin(), glyphMarkCodes.end(), mark->code) != glyphMarkCodes.end();
    });
}

/*
 * Resolves glyph rows into letter forms and builds the lesson's letter records from the constant
 * table, looking up names and descriptions in the dictionary once, so a later language change does
 * not reach existing records.
 */
#include "devotional/MakhrajTable.h"

#include "core/i18n.h"

MakhrajEntity::MakhrajEntity(int number, int glyphOffset, std::string name, int glyphRow, std::string audioFile,
                             std::string description, std::string picture)
    : number(number),
      name(std::move(name)),
      glyphOffset(glyphOffset),
      glyphRow(glyphRow),
      audioFile(std::move(audioFile)),
      description(std::move(description)),
      picture(std::move(picture)) {}

// Both lookups use at(), so a row outside 0 to 37 throws std::out_of_range instead of reading past
// the tables.
LetterForms formsOfRow(int row) {
    const auto index = static_cast<size_t>(row);
    const std::array<int, 3>& connected = kConnectedGlyphs.at(index);
    return LetterForms{connected[0], connected[1], connected[2], kIsolatedGlyphs.at(index)};
}

// Letter 28 reads table index 27, whose glyph row 37 gives 172, 128, 163 and isolated 164.
LetterForms formsFor(int number) { return formsOfRow(kMakhrajLetters.at(static_cast<size_t>(number - 1)).glyphRow); }

std::string glyphFrame(int code) { return "glyph/" + std::to_string(code) + ".png"; }

std::vector<std::unique_ptr<MakhrajEntity>> makeMakhrajRecords(const i18n& dictionary) {
    std::vector<std::unique_ptr<MakhrajEntity>> records;
    records.reserve(kMakhrajLetters.size());
    for (const MakhrajLetter& letter : kMakhrajLetters) {
        records.push_back(std::make_unique<MakhrajEntity>(
            letter.number, letter.glyphOffset, dictionary.getString(letter.nameKey), letter.glyphRow, letter.audioFile,
            dictionary.getString(letter.descriptionKey), letter.picture));
    }
    return records;
}

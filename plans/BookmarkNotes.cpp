/*
 * Converts notes between their stored and shown forms and builds the texts of bookmark rows and
 * group names from plain strings, without shared state.
 */
#include "plans/BookmarkNotes.h"

#include "core/Functions.h"

namespace bookmark_notes {

std::string forDisplay(const std::string& stored) { return Functions::replace(stored, "::", "\n"); }

std::string forStore(const std::string& typed) {
    // "\r\n" goes first; otherwise its "\r" would stay behind in the stored note.
    return Functions::replace(Functions::replace(typed, "\r\n", "\n"), "\n", "::");
}

std::string rowText(const std::string& time, const std::string& storedNote, bool pooledRow) {
    const std::string note = forDisplay(storedNote);
    if (!time.empty() && (!note.empty() || pooledRow)) {
        return time + " : " + note;
    }
    return note.empty() ? time : note;
}

std::string trimmedName(const std::string& typed) {
    const char* blanks = " \t\r\n";
    const size_t first = typed.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return {};
    }
    // For " ab " this takes 2 - 1 + 1 = 2 characters from index 1.
    return typed.substr(first, typed.find_last_not_of(blanks) - first + 1);
}

}  // namespace bookmark_notes

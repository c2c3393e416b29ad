#pragma once

#include <string>

// Bookmark notes keep their line breaks as "::" in the store; screens show and edit them as "\n".
namespace bookmark_notes {

inline constexpr int kMaxNoteCharacters = 200;

std::string forDisplay(const std::string& stored);
std::string forStore(const std::string& typed);

// The note line of a bookmark row: "time : note", or whichever of the two is there. A row handed
// a new record keeps the " : " after a time whenever the time is there, even with no note.
std::string rowText(const std::string& time, const std::string& storedNote, bool pooledRow);

// A typed group name without the blanks around it.
std::string trimmedName(const std::string& typed);

}  // namespace bookmark_notes

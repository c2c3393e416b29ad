#pragma once
// Small text tables the manifest points at: keyed text rows and the frame data of a picture folder.

#include <string>
#include <vector>

namespace sheetbuild {

struct TextRow {
    std::string key;
    std::string text;
};

// "key<TAB>text" a line; blank lines and lines starting with '#' are skipped.
bool parseTextTable(const std::string& content, std::vector<TextRow>& rows, std::string& error);

struct PictureRow {
    std::string key;
    std::string file;  // PNG inside the folder
    int sourceWidth = 0;
    int sourceHeight = 0;
    int x = 0;  // picture's top-left inside the source box, y down
    int y = 0;
    std::string package = "-", version = "-", licence = "-", origin = "-";
};

// The frame data of a picture folder ("frames.txt"):
//   source PACKAGE VERSION LICENCE FILE      applies to the rows below it
//   KEY FILE.png WIDTHxHEIGHT X,Y            source size and the picture's place in it
bool parsePictureTable(const std::string& content, std::vector<PictureRow>& rows, std::string& error);

// The frame name for one row: %d takes a decimal key, %s any key; a name with neither takes none.
bool frameName(const std::string& pattern, const std::string& key, std::string& name, std::string& error);
// A relative name without "..", empty parts or a leading '/', safe to join under the output folder.
bool safeRelativeName(const std::string& name);

}  // namespace sheetbuild

#pragma once

#include <string>

// Pictures that callers name for dialogs come from server records, so only files inside the
// app's writable folder with a picture extension and a sane size are loaded. Gives the resolved
// path, or "" when the file may not be used.
std::string allowedDialogPicture(const std::string& path);

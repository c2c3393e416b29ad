#pragma once

#include "host/DesktopHost.h"

namespace sarvoni {

// Tells the screens' download delegate about the desktop host's download jobs, as a phone's download
// service tells the app's download manager: the manager's state is the job's kind while it runs, and
// a cancel through the manager (state back to idle) stops the job before its next file.
host::DesktopHost::DownloadEvents downloadRelay();

}  // namespace sarvoni

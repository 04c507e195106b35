#pragma once
// The stored line at the program's start. The program opens it before the
// main window is built and sends a start's first request at once, so that
// the controller answers while the window, its fonts and the first page are
// made (CMainApp::Run); the window's Initialise goes on from there.

#include "link/link_context.h"

namespace zevido {

enum class LineAtStart {
    NoSettings,  // nothing stored: the settings dialog comes first
    NotOpened,   // stored, but the device did not open
    Open,
};

// Loads the stored settings, takes their special code and fast line, and
// opens the line at the elevator controller's baud.
LineAtStart OpenStoredLine(Link& link);
// The same, and on a line that opened, the first request of a start on page
// `startPage` sent ahead (CPageTabCtrl::FirstRequest): the program's start.
LineAtStart OpenLineAhead(Link& link, int startPage);

}  // namespace zevido

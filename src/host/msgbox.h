// Notices for the player: a modal message box where a display exists, and always a copy on standard
// error, so headless runs and terminals see the same text.
#pragma once

namespace host {

enum class MessageBoxKind { kWarning, kError };

// Writes "<caption>\n<text>\n" to standard error, then shows a modal box when a display is reachable
// (not under SDL's headless drivers). Returns when the player has closed the box.
void ShowMessageBox(const char* caption, const char* text, MessageBoxKind kind);

// True when a desktop display can be reached (DISPLAY or WAYLAND_DISPLAY set, no headless SDL driver).
bool DisplayAvailable();

} // namespace host

// The user's documents folder, below which the game keeps its ini file and save files.
#pragma once
#include <string>

namespace host {

// $BRAKMOOR_HOME when set and not empty (tests and CI keep their runs apart with it); else the XDG
// documents folder ($XDG_DOCUMENTS_DIR, then the XDG_DOCUMENTS_DIR line of
// $XDG_CONFIG_HOME/user-dirs.dirs); else $HOME/Documents. No trailing '/'. Empty when even $HOME is
// unknown. The folder is not created here.
std::string DocumentsFolder();

} // namespace host

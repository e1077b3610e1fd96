// The user's documents folder, below which the game keeps its ini file and save files.
#pragma once
#include <string>
#include <string_view>

namespace host {

// $BRAKMOOR_HOME when set and not empty (tests and CI keep their runs apart with it); else the XDG
// documents folder ($XDG_DOCUMENTS_DIR, then the XDG_DOCUMENTS_DIR line of
// $XDG_CONFIG_HOME/user-dirs.dirs); else $HOME/Documents. No trailing '/'. Empty when even $HOME is
// unknown. The folder is not created here.
std::string DocumentsFolder();

// The documents folder a user-dirs.dirs text names: its first XDG_DOCUMENTS_DIR= line, with the value's
// quotes removed and "$HOME" at its start standing for `home`. Empty when there is no such line, or the
// value is not an absolute path (or needs a home folder that is unknown).
std::string DocumentsFolderFromUserDirs(std::string_view text, const std::string& home);

} // namespace host

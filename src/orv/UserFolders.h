// The user's documents folder, below which config.ini and the save files live.
#pragma once
#include <string>

// $BRAKMOOR_HOME when set, else $XDG_DOCUMENTS_DIR, else $HOME/Documents; no trailing separator.
std::string GetDocumentsFolder();

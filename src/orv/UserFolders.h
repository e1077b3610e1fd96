// The user's documents folder, below which config.ini and the save files live.
#pragma once
#include <string>

// The documents folder of the host layer (host::DocumentsFolder: $BRAKMOOR_HOME, the XDG documents
// folder, else $HOME/Documents); no trailing separator.
std::string GetDocumentsFolder();

// The studio logo archive "VALDRINLOGO_E": 18 textures, of which 12 to 17 are the logo in six 256 x 256
// tiles (three across, two down; a ring with a gold core over the studio name, on white) and 0 to 11 small
// white spares. Written by the build's content step.
#pragma once
#include <string>

// Writes "VALDRINLOGO_E.PVM" into `folder` (a game path such as "SYSTEM"); false when it cannot be written.
bool WriteLogoArchive(const std::string& folder);

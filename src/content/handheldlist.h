// The collection's title-list pictures, of our own: the archives "yj_texlist*.pvm" in the five language
// names, 65 textures each in the list's roles (0 the cursor frame, 1-4 and 7-10 the backdrop tiles, 11
// the item plate, 12, 13 and 64 the title labels four to a sheet, 14 the controls prompt, 15-38 the
// controls pages, 5, 6, 39-48, 50-59, 61 and 62 the explanation pages, 49 the footer, 60 the header, 63
// the panel corner). The French, Spanish and German archives hold their own words; the base archive (which
// the list shows for Japanese and Italian) and the English one the English words.
#pragma once
#include <string>

// Writes the five archives into `folder` (the build's "SYSTEM"); false when one cannot be written. Run by
// the build's content step.
bool WriteHandheldListArchives(const std::string& folder);

// The title mode's pictures of our own: the title "TITLE" (six pieces), the character select's "C_SELECT1"
// (the pictures of cursors 0, 1 and 5, four pieces each) and "C_SELECT2" (cursors 2, 3 and 4), the prompt
// "PRESSSTART", the loading picture "LOADING" (the word's two halves and four bars) and each character's
// controls pages "TGS_SOUSA_O", "_P", "_R", "_Q", "_D" and "_U" (page 1 on textures 0 to 5, page 2 on 6 to
// 11). Written by the build's content step.
#pragma once
#include <string>

// Writes them into `folder` (the build's "SYSTEM"); false when one cannot be written.
bool WriteTitleArt(const std::string& folder);

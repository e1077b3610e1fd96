// The mission mode's pictures: the start and clear banners ("mis_p": the mission plate, the start and
// clear words in two halves, the digits 9 down to 0), the time-over word ("timeover") and the card
// viewer's board ("mis_c_j", "mis_c_en": the cleared mark, eight board tiles, the digits, the cursor and
// the six character markers). Written by the build's content step.
#pragma once
#include <string>

// Writes the four archives into `folder` (a game path such as "SYSTEM"); false when one cannot be written.
bool WriteMissionPictures(const std::string& folder);

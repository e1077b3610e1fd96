// The stadium entrance's message files "PomiZR_Message_Race" (one per text language letter j, e, f, s,
// g): messages 0-16, the ticker's hints for the race modes, the courses, the creature page and the back
// buttons. The build writes them into the data folder.
#pragma once
#include <string>

bool WriteEntranceMessageFiles(const std::string& folder);

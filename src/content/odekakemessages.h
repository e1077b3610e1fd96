// The going-out menu's message files "PomiZR_Message_Odekake" (one per text language letter j, e, f, s,
// g): messages 0-36, the yes/no answers, the ticker's texts, why a button is dimmed and the farewell
// dialogue. The build writes them into the data folder.
#pragma once
#include <string>

bool WriteOdekakeMessageFiles(const std::string& folder);

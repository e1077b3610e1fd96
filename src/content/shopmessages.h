// The market's message files "PomiZR_Message_Market" (one per text language letter j, e, f, s,
// g): messages 0-26, the menu's choices, the shopkeeper's texts and the yes/no labels. In the questions
// "%p" stands for the price and "%n" for the good's name. The build writes them into the data folder.
#pragma once
#include <string>

bool WriteShopMessageFiles(const std::string& folder);

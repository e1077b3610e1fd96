// The garden's built-in message files: "PomiZR_Message_System", "_PlayerAction" and "_Item", one per text
// language letter (j, e, f, s, g; Italian reads the English file). Each is an offset table (32-bit, high
// byte first, ended by -1) in front of the 0-ended texts. The build writes them into the data folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The image of a message file holding the texts in order.
std::vector<uint8_t> BuildMessageFile(const std::vector<std::string>& texts);

// Writes the fifteen files into `folder`; false when one fails.
bool WriteGardenMessageFiles(const std::string& folder);

// The garden's hint message file "PomiZR_Message_Hint" (one per text language letter j, e, f, s, g): the
// hint book's twelve topics (a title and its pages each), the notice board's two pages (90, 91) and the
// book's exit row (92). Our texts, in each language; all in plain letters.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t kGardenHintMessages = 93;

// The messages of the language letter (English for any other letter).
std::vector<std::string> GardenHintTexts(char letter);
// Writes the five files into `folder`; false when one fails.
bool WriteGardenHintFiles(const std::string& folder);

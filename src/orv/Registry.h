// The game's registry values. They live in a read-only key=value file in the user's config folder
// ($XDG_CONFIG_HOME/Valdrin/Brakmoor/registry.ini, section [Brakmoor]); a missing file or value reads
// as absent, so the defaults stand.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// The language id from "locale": 1041, 1033, 1036, 3082, 1031 or 1040; 1033 when absent or not one of those.
extern int32_t LanguageId;

// The "save_location" text (at most 259 characters, longer texts are cut); nothing else reads it.
extern char SaveLocation[260];

// The registry key as read from the file: map keys "Brakmoor&<value name>".
using RegistryKey = std::map<std::string, std::string>;

// Sets LanguageId to 1033 and clears SaveLocation, then reads "locale" and "save_location". True always.
// Called once by the settings initialisation.
bool ReadRegistrySettings();

// Reads "locale" and "save_location" from the registry file's text into LanguageId and SaveLocation (a
// value that is missing or not accepted leaves its variable as it is).
void ApplyRegistryText(std::string_view text);

// A new copy of the value's text (free with delete[]), or null when the value is missing or longer than
// 2048 bytes.
char* ReadRegistryText(const char* valueName, const RegistryKey& key);

// The registry file's path.
std::string RegistryFilePath();

// Ini files: [section] lines and key=value lines, read whole into a map and written back, sorted and
// without comments, when the object ends. Serves "config.ini" in the documents folder and ".\Brakmoor.ini"
// beside the program. The rewrite goes to a temporary file that replaces the old one only when complete.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// Result codes of IniFile.
enum IniStatus : int32_t {
    kIniValueRead = 0,    // value found and read as a number
    kIniValueNoDigit = 1, // value found but holds no decimal digit; the default stands
    kIniNotLoaded = 2,    // the file was not loaded
    kIniNoEntry = 3,      // no such section and key
    kIniEmptyName = 4,    // empty section or key name
    kIniDone = 5,         // load or set succeeded
    kIniLoadFailed = 6,   // empty path, file missing or unreadable
};

// Parses ini text into `map` (keys "section&key"), as IniFile::Load does. Used by the registry file too.
void ParseIniText(std::string_view text, std::map<std::string, std::string>& map);

// A value read as a number, as GetValue reads it: leading blanks, an optional sign, then digits (anything
// else reads as 0); saturated at the s32 range.
int32_t ReadIniNumber(const std::string& value);

// True when the text holds a decimal digit.
bool HasDigit(const std::string& text);

class IniFile {
  public:
    IniFile() = default;
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;
    // Rewrites the file when it was loaded and holds at least one entry; a failed write leaves it as it was.
    // A file with a 0 byte in it (the parser reads up to there) is never rewritten.
    ~IniFile();

    // Loads the file (callers pass a normalised path). kIniDone, or kIniLoadFailed for an empty path, a
    // missing or unreadable file, one that is not a regular file or over 1 MiB, or an object that has
    // already loaded a file. A last line without a line break is left out (an interrupted write cut it, so
    // its value may be cut too). Also removes temporary files that interrupted rewrites left beside it.
    int32_t Load(const std::string& path);
    // Stores `defaultValue` in *out, then looks up section & key (see IniStatus for the results).
    int32_t GetValue(const char* section, const char* key, int32_t defaultValue, int32_t* out) const;
    // Sets the entry (adding or replacing): kIniDone, kIniNotLoaded or kIniEmptyName.
    int32_t SetValue(const char* section, const char* key, const char* value);

  private:
    std::map<std::string, std::string> map_;
    std::string path_;
    bool loaded_ = false;
    bool rewritable_ = true;
};

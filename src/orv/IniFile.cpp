#include "orv/IniFile.h"

#include "host/debuglog.h"
#include "host/fileio.h"

#include <climits>
#include <vector>

namespace {

// Ini files are a few lines; anything this large is not one of ours.
constexpr size_t kIniLimit = 1 << 20;

std::string_view Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t'))
        --e;
    return s.substr(b, e - b);
}

bool Empty(const char* s) {
    return s == nullptr || *s == '\0';
}

// The text up to its first 0 byte without a last line that no line break ends: that line was cut by an
// interrupted write, so its value may be cut too and must not be taken (nor written back) as real.
std::string_view WholeLines(std::string_view text, const std::string& path) {
    text = text.substr(0, text.find('\0'));
    if (text.empty() || text.back() == '\n' || text.back() == '\r') return text;
    const size_t lastBreak = text.find_last_of("\r\n");
    const size_t keep = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    host::OutputDebugFormat("IniFile: %s ends inside a line; that line is left out\n", path.c_str());
    return text.substr(0, keep);
}

} // namespace

void ParseIniText(std::string_view text, std::map<std::string, std::string>& map) {
    // The text ends at its first 0 byte.
    size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    std::string section;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t stop = text.find_first_of("\r\n", pos);
        if (stop == std::string_view::npos) stop = text.size();
        std::string_view line = text.substr(pos, stop - pos);
        pos = stop + 1;
        if (line.empty()) continue;

        // The section test comes first, even on comment lines. A "]" before the "[" makes no section line.
        size_t open = line.find('['), close = line.find(']');
        if (open != std::string_view::npos && close != std::string_view::npos && open < close) {
            section = std::string(line.substr(open + 1, close - open - 1));
            continue;
        }
        if (section.empty()) continue;
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        if (line[0] == '#' || line.substr(0, 2) == "//") continue;
        std::string_view key = Trim(line.substr(0, eq));
        std::string_view value = Trim(line.substr(eq + 1));
        if (key.empty() || value.empty()) continue;
        map[section + "&" + std::string(key)] = std::string(value);
    }
}

int32_t ReadIniNumber(const std::string& v) {
    size_t i = 0;
    while (i < v.size() && (v[i] == ' ' || v[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < v.size() && (v[i] == '+' || v[i] == '-')) negative = v[i++] == '-';
    int64_t n = 0;
    while (i < v.size() && v[i] >= '0' && v[i] <= '9') {
        n = n * 10 + (v[i++] - '0');
        if (n > static_cast<int64_t>(INT32_MAX) + 1) n = static_cast<int64_t>(INT32_MAX) + 1;
    }
    if (negative) n = -n;
    if (n > INT32_MAX) n = INT32_MAX;
    return static_cast<int32_t>(n);
}

bool HasDigit(const std::string& text) {
    for (char c : text)
        if (c >= '0' && c <= '9') return true;
    return false;
}

IniFile::~IniFile() {
    if (!path_.empty() && !map_.empty() && rewritable_) {
        std::string out;
        std::string previous;
        bool first = true;
        for (const auto& [mapKey, value] : map_) {
            size_t amp = mapKey.find('&');
            std::string section = mapKey.substr(0, amp);
            std::string key = amp == std::string::npos ? std::string() : mapKey.substr(amp + 1);
            if (first || section != previous) out += "[" + section + "]\n";
            out += key + "=" + value + "\n";
            previous = section;
            first = false;
        }
        // WriteFileAtomic reports a failure itself, with the path on disk; the old file is kept.
        host::WriteFileAtomic(path_, out.data(), out.size());
    }
    map_.clear();
    path_.clear();
}

int32_t IniFile::Load(const std::string& path) {
    if (path.empty() || loaded_) return kIniLoadFailed;
    std::vector<uint8_t> bytes;
    if (host::ReadFileBytes(path, bytes, kIniLimit) != host::ReadResult::kOk) return kIniLoadFailed;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    ParseIniText(WholeLines(text, path), map_);
    // The parser stops at a 0 byte; a rewrite would lose everything after it, so such a file is only read.
    rewritable_ = text.find('\0') == std::string_view::npos;
    if (!rewritable_)
        host::OutputDebugFormat("IniFile: %s holds a 0 byte; it is read up to there and not rewritten\n",
                                path.c_str());
    // What interrupted rewrites left beside the file goes.
    const size_t slash = path.find_last_of("\\/");
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    host::RemoveStaleTemporaries(folder, path.substr(slash == std::string::npos ? 0 : slash + 1).c_str());
    loaded_ = true;
    path_ = path;
    return kIniDone;
}

int32_t IniFile::GetValue(const char* section, const char* key, int32_t defaultValue, int32_t* out) const {
    int32_t scratch;
    if (out == nullptr) out = &scratch;
    *out = defaultValue;
    if (!loaded_) return kIniNotLoaded;
    if (Empty(section) || Empty(key)) return kIniEmptyName;
    auto it = map_.find(std::string(section) + "&" + key);
    if (it == map_.end()) return kIniNoEntry;
    if (!HasDigit(it->second)) return kIniValueNoDigit;
    *out = ReadIniNumber(it->second);
    return kIniValueRead;
}

int32_t IniFile::SetValue(const char* section, const char* key, const char* value) {
    if (!loaded_) return kIniNotLoaded;
    if (Empty(section) || Empty(key)) return kIniEmptyName;
    map_[std::string(section) + "&" + key] = value == nullptr ? "" : value;
    return kIniDone;
}

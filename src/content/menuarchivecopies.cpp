#include "content/menuarchivecopies.h"

#include <filesystem>
#include <system_error>

namespace {

struct CopyRow {
    const char* source;
    const char* copy;
};
constexpr CopyRow kCopies[] = {
    {"ava_chsel.pvm", "ava_chsel_e.pvm"},
    {"ava_fsdlg.pvm", "ava_fsdlg_e.pvm"},
    {"ava_filesel.pvm", "ava_filesel_e.pvm"},
    {"ava_fscmn.pvm", "ava_fscmn_e.pvm"},
    {"ava_sndtest.pvm", "ava_sndtest_e.pvm"},
    {"ava_stnam.pvm", "ava_stnam_e.pvm"},
    {"ava_trialactsel.pvm", "ava_trialactsel_e.pvm"},
    {"ava_emblemview.pvm", "ava_emblemview_e.pvm"},
    {"XQ_MAIN_MENU_J.pvm", "XQ_MAIN_MENU.pvm"},
    {"XQ_HELP_OPTIONS_J.pvm", "ava_help_options.pvm"},
    {"XQ_HOW_PLAY_J.pvm", "ava_how2play.pvm"},
    {"XQ_LEADER_MENU_J.pvm", "ava_LB_MENU.pvm"},
};

} // namespace

bool WriteMenuArchiveCopies(const std::string& folder) {
    namespace fs = std::filesystem;
    for (const CopyRow& row : kCopies) {
        std::error_code error;
        const fs::path source = fs::path(folder) / row.source;
        if (!fs::is_regular_file(source, error)) return false;
        fs::copy_file(source, fs::path(folder) / row.copy, fs::copy_options::overwrite_existing, error);
        if (error) return false;
    }
    return true;
}

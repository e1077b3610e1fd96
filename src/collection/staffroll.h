// The staff roll: the credits read from the scrambled UTF-16 staff-roll file, with the program's own
// block of lines added, scrolled up over a background picture, then the closing logo and a fade to
// black. The help-and-options screen drives it through StaffRollStep; the pause menu loads its own copy
// through CreditsScreen.
// Determinism: the logo timing reads the renderer's clock (a screen, not game logic). Game thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class RenderTexture;

using StaffRollLines = std::vector<std::u16string>;

// Where the file lies in the data folder.
constexpr const char* kStaffRollFile = "system\\Brakmoor_Orvstaff.bin";
// The staff roll is a few hundred lines of text (11 KB); a larger file is refused unread.
inline constexpr size_t kStaffRollFileLimit = 1u << 20;
// The program's lines go after the file's line with this index.
constexpr size_t kStaffRollInsertAt = 427;

struct StaffRollState {
    float scroll = 0;  // back-buffer pixels
    float logoTop = 0; // back-buffer pixels
    uint32_t logoColour = 0xFFFFFFFF;
    uint32_t fadeColour = 0;
    uint8_t logoMoving = 1;
    uint8_t timerRestart = 1;
    int32_t timerStart = 0;
    int32_t fadeStepTime = 0;
    int32_t elapsed = 0;
    uint8_t step = 0; // help-and-options: 0 idle, 1 load, 2 running, 4 close
};

struct StaffRollPictures {
    RenderTexture* background = nullptr;
    RenderTexture* strip = nullptr;
    RenderTexture* logo = nullptr;
    // The files were read: one that failed stays null (and said so once) until the pictures are released.
    bool read = false;
};

// The byte transform of the staff-roll file, in place: Unscramble gives the plain bytes of what
// Scramble made.
void UnscrambleStaffRoll(uint8_t* bytes, size_t size);
void ScrambleStaffRoll(uint8_t* bytes, size_t size);

// Splits at any of the delimiters; empty lines kept when asked; the last line is always appended.
StaffRollLines SplitWideString(const std::u16string& text, const std::u16string& delimiters, bool keepEmpty);
// The line without leading and trailing white space.
std::u16string TrimWideString(const std::u16string& line);
// The list of a plain file image: byte-order mark skipped, lines split at LF and trimmed, the program's
// lines inserted after line 426 (at the end of a shorter file). An image under 2 bytes gives no lines.
StaffRollLines StaffRollLinesFromBytes(const uint8_t* plain, size_t size);
// The program's own lines.
const StaffRollLines& BuiltInStaffRollLines();

// Reads and unscrambles the staff-roll file into `out` (empty and false for a missing, unreadable or too
// short file).
bool ReadStaffRollFile(StaffRollLines* out);

// The help-and-options copy: loads the list (false, list empty, for a missing, unreadable or too short
// file) and resets the state; one frame of the roll; its closing logo; the step machine (0 idle,
// 1 running, 2 just closed); emptying the list.
bool StaffRollLoad();
void StaffRollDraw();
void StaffRollDrawLogo();
int32_t StaffRollStep();
void StaffRollFree();
// The help-and-options copy's list, state and pictures.
StaffRollLines& GetStaffRollLines();
StaffRollState& GetStaffRollState();
StaffRollPictures& GetStaffRollPictures();
// Loads each of the three pictures whose slot is empty (a missing file leaves it empty) / releases them.
void StaffRollLoadPictures(StaffRollPictures& pictures, int32_t textLanguage);
void StaffRollReleasePictures(StaffRollPictures& pictures);

// The pause options' copy of the roll: CreditsScreen fills it, the pause's credits screen runs and ends it.
struct CreditsState {
    StaffRollLines lines = {}; // a line starting with '*' is a heading
    float scroll = 0;          // back-buffer pixels
    float pictureTop = 0;      // the end picture's top edge
    uint32_t pictureColour = 0xFFFFFFFF;
    uint32_t fadeColour = 0;
    uint8_t pictureMoving = 0;
    uint8_t restartTimers = 0;
    int32_t firstTime = 0; // milliseconds of the renderer's indicator clock
    int32_t secondTime = 0;
    uint8_t firstTimeSet = 0;
    uint8_t secondTimeSet = 0;
    RenderTexture* backdrop = nullptr;
    RenderTexture* endPicture = nullptr;
    RenderTexture* strip = nullptr; // offered to the texture replacement
};
CreditsState& GetCreditsState();
// Reads the lines, puts the scroll and the end picture's top at the back-buffer height, the colours to
// opaque white and 0, loads each missing picture (a missing file leaves its slot empty), sets the moving
// and restart flags and starts the credits music when the music stream handle exists.
void CreditsScreen();

// The menu screens this subsystem adds to the front end's menu-screen table: the help-and-options screen
// (creator id 18, screen 19) with its controls overlay and the staff roll, the idle entries (creator ids
// 14, 19, 20, 21) that no menu path opens, and the hook screen (creator id 22). The menu root calls each
// entry's creator when the menus start and its freer when they end. Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct MenuScreenRecord;

// A menu-screen table entry: the creator gets the list record's three arguments, the freer the record.
struct MenuScreenEntry {
    Task* (*create)(const int32_t* arguments);
    void (*release)(const int32_t* record);
};
// The entry of a creator id (14, 18-22), or null for the ids this subsystem does not own.
const MenuScreenEntry* CollectionMenuScreenEntry(int32_t creatorId);

// Help and options.
Task* HelpOptionsScreenCreate(const int32_t* arguments);
void HelpOptionsScreenFree(const int32_t* record);
// Its back screen := 14.
void HelpOptionsSetBack();
// The screen's record (null while the screen does not exist).
MenuScreenRecord* GetHelpOptionsRecord();

// The controls overlay: 0 idle, 1 loaded this frame, 2 shown (1 is answered while shown), 2 just closed.
int32_t ControlsOverlayStep();
// Overlay state byte: 0 idle, 1 load, 2 shown, 3 close.
uint8_t ControlsOverlayState();

// Screen numbers of the added screens.
constexpr int32_t kHelpOptionsScreen = 19;
constexpr int32_t kTopMenuScreen = 14;
constexpr int32_t kOptionsScreen = 7;
// Dialog of the help-and-options screen and its idle time-out.
constexpr int32_t kHelpOptionsDialog = 26;
constexpr int32_t kDialogIdleLimit = 480;

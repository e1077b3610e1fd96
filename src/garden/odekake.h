// Garden stage 3, the going-out menu: the stage set-up (music, camera, the going-out messages, the other
// garden block re-read and tested once), the menu controller that runs one page at a time, the main page
// (naming, farewell, back), the farewell page that erases the creature the going-out machine handed to
// the link manager, and the controller operations the naming page uses. Game thread only.
#pragma once
#include <cstdint>
#include <string>

struct Task;
struct PomiMessageFile;

// Pages.
enum : int32_t {
    kOdekakePageMain = 0,
    kOdekakePageNaming = 3,
    kOdekakePageFarewell = 4,
};

// Main page cursor (the button types).
enum : int32_t {
    kOdekakeButtonNaming = 2,
    kOdekakeButtonFarewell = 3,
    kOdekakeButtonBack = 4,
};

// Main page steps.
enum : int32_t {
    kOdekakeMainStart = 0,
    kOdekakeMainBuild = 1,
    kOdekakeMainSettle = 2,
    kOdekakeMainInput = 3,
    kOdekakeMainChosen = 4, // a button taken: the parts leave
    kOdekakeMainExplain = 5,
    kOdekakeMainLeaving = 6,
    kOdekakeMainSwitch = 7,
};

inline constexpr size_t kFarewellEraseBytes = 1312;

struct PomiOdekakeMenu {
    int32_t previousPage, page, nextPage;
    int32_t step, stepCounter, spare;
    int32_t busy;
    int32_t exit;
    int32_t cleared;
    int32_t cursor;
    Task* dispatcher;
    void* pageRecord;
    void (*cleanup)();
};

// Controller operations: nothing (or 0, or -1 for the step and busy) without a controller.
void al_odekakesetnext(int32_t page);
void al_odekakeswitch();
int32_t al_odekakegetstep();
void al_odekakesetstep(int32_t step);
int32_t al_odekakeexiting();
void al_odekakesetexit();
int32_t al_odekakebusy();
void al_odekakesetbusy();
void al_odekakesetcleanup(void (*cleanup)());
int32_t al_odekakepage();
int32_t al_odekakecursor();
// Creates the controller and its dispatcher once; null when it exists already or memory runs out.
Task* al_odekakecreate();

// The going-out message file in the place state.
void al_loadodekakemessages(const char* name);
void al_freeodekakemessages();
const char* al_getodekakemessage(int32_t n);

// A picture of the menu's sprite list of the text language centred on (cx, cy), w x h, in the colour
// (0xRRGGBBAA); nothing while the list is not loaded.
void al_drawodekakesprite(uint32_t picture, float cx, float cy, float w, float h, int32_t colour);

// The menu's texture list of the text language.
const char* al_odekakemenulistname();

// "odekake=PAGE,STEP,CURSOR", "odekake=-" without a controller.
std::string FormatOdekakeTraceField();

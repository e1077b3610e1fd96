// The garden places' shared records: the place state (the going-out machine, the camera target, the
// stadium panels and the going-out messages) and the stage work block, the slots each garden stage
// uses while it runs (the city garden's hint file and water feature, the jungle's data tables, the
// going-out menu's and the stadium entrance's handles). Both are all 0 at program start and nothing
// saves them; a slot holds a pointer into linked data or a loaded file and is overwritten by the next
// place's set-up. Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct OBJECT;
struct TEXLIST;
struct LANDTABLE;
struct PomiMessageFile;
struct PomiOdekakeMenu;
struct PomiEntranceMenu;
struct PomiSpriteSet;

struct PomiPlaceState {
    int32_t placePlayerOnMachine; // set by the going-out menu; the machine consumes it
    Task* machineTask;            // the going-out machine
    int32_t machineBusy;
    int32_t nearNoticeBoard; // the notice board writes it, the camera reads it
    Task* cameraTargetTask;
    int32_t stadiumPanelHide;
    Task* stadiumCardTask;
    Task* stadiumGridTask;
    PomiMessageFile* odekakeMessages; // "PomiZR_Message_Odekake" while loaded
};

// The deferred draw list of the stadium entrance: pairs of task and draw routine.
inline constexpr int32_t kLateDrawMax = 4;
struct PomiLateDraw {
    Task* task;
    void (*routine)(Task*);
};

inline constexpr int32_t kWaterFeatureModels = 2;
inline constexpr int32_t kOdekakeChoiceFlags = 3;

struct PomiStageWork {
    // The gardens.
    PomiMessageFile* hintMessages; // "PomiZR_Message_Hint", city garden only
    OBJECT* waterFeature[kWaterFeatureModels];
    TEXLIST* jungleTexList;
    LANDTABLE* jungleLand;
    void* jungleObjects;
    // The going-out menu.
    int32_t otherGardenCheckPending;
    PomiOdekakeMenu* odekakeMenu;
    int32_t odekakeChoice[kOdekakeChoiceFlags]; // naming, farewell, back
    Task* odekakeTickerTask;
    Task* farewellPartnerTask;
    Task* farewellCardTask;
    // The stadium entrance.
    PomiLateDraw lateDraws[kLateDrawMax];
    int32_t lateDrawCount;
    Task* boardTask;
    PomiEntranceMenu* entranceMenu;
    const PomiSpriteSet* itemSpriteSets;
    const PomiSpriteSet* titleSpriteSets;
    Task* entranceTickerTask;
};

PomiPlaceState& GetPomiPlaceState();
PomiStageWork& GetPomiStageWork();
// Both records back to all 0 (tests).
void al_resetplacestate();

// The city garden's hint message file, or null.
PomiMessageFile* al_gethintmessagefile();

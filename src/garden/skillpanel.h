// The skill status panel: a creature's name and five skills (level, progress, points) while it is held
// or eats, counting up to new values with a star per level gained and the level-up jingle. One panel
// at a time; it closes by itself when its creature leaves the screen or a while after its event.
// Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct PomiRecord;

inline constexpr int32_t kPanelSkills = 5;

// Panel states.
enum : uint8_t {
    kPanelOpening = 0,
    kPanelGrowing = 1,
    kPanelFadingIn = 3,
    kPanelShown = 4,
    kPanelHolding = 5,
    kPanelEnding = 6,
    kPanelFadingOut = 7,
    kPanelShrinking = 9,
    kPanelGone = 10,
};

struct SkillRow {
    uint8_t level;
    uint8_t tenths;
    int16_t points;
    int32_t starClock;
    int32_t recenter;
    int16_t gained;
};

struct StatusPanel {
    uint8_t state;
    int32_t clock;
    int8_t size;
    float x;
    float y;
    float targetX;
    float targetY;
    float alpha;
    int32_t spinA;
    int32_t spinB;
    int32_t recenter;
    int32_t shownFrames;
    Task* creature;
    PomiRecord* record;
    int32_t counting;
    int32_t countDelay;
    int32_t jingleHold;
    SkillRow rows[kPanelSkills];
};

void al_openstatuspanel(Task* creature);
// Opens the panel in the three gardens only, at its home position.
void al_showstatuspanel(Task* creature);
// Fades the current panel out when it belongs to the task (or the task is null).
void al_closestatuspanel(Task* task);
// The current panel of the task stays 300 frames more, then fades out.
void al_endstatuspanel(Task* task);
// The current panel task, or null.
Task* al_getstatuspanel();
// The panel record of a panel task, or null.
StatusPanel* al_getpanelrecord(const Task* task);

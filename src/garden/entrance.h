// The stadium entrance, garden stage 2: the lobby where the player picks a race mode, one of their
// creatures and a course, watches the eight racers line up and starts the race (garden stage 1). On
// arrival it also reads the garden save file into the garden block that is not in use and tests that
// copy's check value, once per visit. Game thread only.
#pragma once
#include <cstdint>
#include <string>

struct Task;

// The entrance main task's states.
enum : uint8_t {
    kEntranceStart = 0,
    kEntranceModePage = 1,
    kEntranceModeWait = 2,
    kEntranceModeInput = 3,
    kEntranceModeLeave = 4,
    kEntranceCreaturePage = 5,
    kEntranceCreatureInput = 12,
    kEntranceCreatureLeave = 13,
    kEntranceCoursePage = 15,
    kEntranceCourseWait = 16,
    kEntranceCourseInput = 18,
    kEntranceCourseDone = 20,
    kEntranceCourseLeave = 21,
    kEntranceLineUp = 22,
};

// Line-up frames during which confirm is ignored, and the frame the race starts by itself.
inline constexpr int32_t kLineUpIgnoreFrames = 90;
inline constexpr int32_t kLineUpAutoStart = 900;

// The stage's set-up, per-frame exec and destructor; the main task's creator, exec and destructor.
void al_entrancestagetask(Task* task);
void al_entrance(Task* task);
void al_entrancestagedestroy(Task* task);
Task* al_createentrancemain();
void al_entrancemain(Task* task);
void al_entrancemaindestroy(Task* task);
void al_setentrancecamera();

// The set-up's read of the garden file into the other block: the load-done word := the read's result
// (1 when read); the stage's next frame tests the block.
int32_t al_entranceloadother();
// The main task, or null.
Task* al_getentrancemaintask();
// The load-done word: 1 while a freshly read other block waits for its test.
int32_t al_getentranceloaddone();

// The frame trace's entrance field: "entrance=STATE,PAGE,CURSOR,PICKER", or "entrance=-" before the
// main task exists.
std::string FormatEntranceTraceField();

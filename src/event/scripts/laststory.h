// What the scripts of the last story share: the pulse tasks that hold the water creature's breathing
// body beside the antagonist's craft (family A for the scene in the jungle's clearing, B for the one on
// the jungle's shore), and the cut that takes part of the biplane wreck away. Game thread only (created
// and deleted on the event thread, run in the task passes); no clock.
#pragma once

#include "event/event.h"

#include <cstdint>

struct EventSprite;
struct TEXLIST;
struct Task;

// The texture lists the last story's event headers load, shared between the scenes that name the same
// archive.
enum LastStoryList : int32_t {
    kListCrash,     // "OV2CRASH"
    kListCraft,     // "EV_HOVRIK0"
    kListBodyMould, // "EV_NYRU0_MANJU"
    kListSurface,   // "NYRU_SURFACE"
    kListBrudo,     // "BRUDO"
    kListGrauvik,   // "GRAUVIK"
    kListGemBlue,   // "M_JQ_BLUE"
    kListGemGreen,  // "M_JQ_GREEN"
    kListGemPurple, // "M_JQ_PURPLE"
    kListGemSky,    // "M_JQ_SKY"
    kListGemWhite,  // "M_JQ_WHITE"
    kListGemYellow, // "M_JQ_YELLOW"
    kListGemBlack,  // "M_JQ_BLACK"
    kListKipo,      // "KIPO"
    kListOanu,      // "OANU"
    kListSplash,    // "L_SIBUKI"
    kListRoad,      // "LAST1A_RASTOVIN_A"
    kListFortress,  // "FK_LIGHT"
    kListWing,      // "WING_P"
    kListDunmo,     // "DUNMO"
    kListLirra,     // "LIRRA"
    kLastStoryLists,
};
extern TEXLIST LastStoryLists[kLastStoryLists];
inline constexpr int32_t kGemColours = 7; // blue, green, purple, sky, white, yellow, black

// The glows of the scenes: effect data A (a spark), B (a soft blob) and C (a ring of light), animated
// sprites of the common effect set.
const EventSprite* LastStoryEffect(int32_t n);

// The record a pulse task keeps from the game heap (its work's extra-record word, freed by the shared
// EV_FreeSlotRecord destructor): the body actor, and the body's alpha at byte 28.
inline constexpr uint32_t kNyruPulseAlphaByte = 28;
struct NyruPulseRecord {
    Task* body;
    uint8_t unused[kNyruPulseAlphaByte - sizeof(Task*)];
    uint8_t alpha;
    uint8_t tail[3];
};
static_assert(sizeof(NyruPulseRecord) == 32, "the record is 32 bytes");

inline constexpr uint8_t kNyruPulseAlpha = 153;

// A pulse task (level 5) in the family's slot at the point, with the body actor turned to the heading in
// form 5; its first exec installs the callbacks. A second create while the slot is taken does nothing.
void NyruPulseCreateA(int32_t heading, float x, float y, float z);
void NyruPulseCreateB(int32_t heading, float x, float y, float z);
// Frees the body actor at once (when the record still holds it) and deletes the pulse task (deferred);
// nothing without a pulse task.
void NyruPulseDeleteA();
void NyruPulseDeleteB();
// The task callbacks: the first exec, the exec (6 degrees of breath a frame) and the display, which
// keeps the body's alpha and moves it to the task's position and scale.
void NyruPulseInitA(Task* task);
void NyruPulseExecA(Task* task);
void NyruPulseUpdateA(Task* task);
void NyruPulseInitB(Task* task);
void NyruPulseExecB(Task* task);
void NyruPulseUpdateB(Task* task);
// The family's pulse task, or null.
Task* NyruPulseTaskA();
Task* NyruPulseTaskB();

// Takes the first child's following siblings off the biplane wreck (GetCrashedPlaneObject) for the rest
// of the run; a second cut keeps the link the first one saved.
void CutWreckParts();

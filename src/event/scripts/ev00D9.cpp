// Event 0x0D9, the frog in the tank (Cobbrith stage, when its switch 20 turns on): Dunmo spots Gribbo
// swimming to and fro behind the tank's glass. Play continues with Dunmo before the tank.
#include "content/fishart.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventscript.h"
#include "event/eventspecialactors.h"
#include "lib3d/types.h"
#include "music.h"
#include "taskhandle.h"

namespace {

constexpr int32_t kEv00D9Dunmo = 7;
constexpr int32_t kEv00D9Stance = 23;
constexpr int32_t kEv00D9Music = 79;
constexpr int32_t kBubbleSound = 757;
// Should stay a multiple of kBubbleEvery. With 150 and 30 the waits add up to exactly one swim;
// with 160 the loop would wait 180 frames, 20 past its end.
constexpr int32_t kSwimFrames = 150;
constexpr int32_t kBubbleEvery = 30;
// World coordinates, not offsets from Dunmo. The swim covers 55 units along x at constant height
// and depth, and its middle, 717.5, is where the wide camera looks.
constexpr VECTOR kSwimFrom = {690.0f, 14.0f, -690.0f};
constexpr VECTOR kSwimTo = {745.0f, 14.0f, -690.0f};
// Dunmo stands here from the start of the play and is put here again at the end, so his place is
// the same however much of the play ran.
constexpr VECTOR kEv00D9EndAt = {717.07f, 2.0f, -647.96f};
// A 16-bit angle: 39726 of 65536 is about 218 degrees.
constexpr int32_t kEv00D9EndAngleY = 39726;

const char* const kEv00D9Japanese[] = {"\aA! Guribo!", "\aSonna tokoro de nani shite n da!"};
const char* const kEv00D9English[] = {"\aAh! Gribbo!", "\aWhat are you doing in there?"};
const char* const kEv00D9French[] = {"\aAh ! Gribbo !", "\aQu'est-ce que tu fais la-dedans ?"};
const char* const kEv00D9Spanish[] = {"\aAh! Gribbo!", "\aQue haces ahi dentro?"};
const char* const kEv00D9German[] = {"\aAh! Gribbo!", "\aWas machst du denn da drin?"};
constexpr EventSubtitleTable kEv00D9Subtitles = {
    {kEv00D9Japanese, kEv00D9English, kEv00D9French, kEv00D9Spanish, kEv00D9German, nullptr}, 2};
constexpr const char* kEv00D9MouthJa[] = {"A0Uio0", "Oaooooeaiieaa0"};
constexpr const char* kEv00D9MouthEn[] = {"A0Eio0", "Ouaeuoiee0"};

constexpr uint32_t kEv00D9FrogTextures = 4;
// Storage for the frog's list below. The list holds a pointer to this array and takes its count
// from the same constant, so both must live as long as the event header refers to them.
TEXNAME g_ev00D9FrogTextures[kEv00D9FrogTextures] = {};
TEXLIST g_ev00D9FrogTexList = {g_ev00D9FrogTextures, kEv00D9FrogTextures};

TaskHandle g_ev00D9Frog;

// One swim along the tank, a bubble every 30 frames.
void Swim(Task* frog, const VECTOR& from, const VECTOR& to) {
    // Starts the move and returns at once; the loop below is what lets the time pass. Sounds fall
    // at frames 0, 30, 60, 90 and 120, and the function returns at frame 150.
    EV_MoveEntity(frog, from.x, from.y, from.z, to.x, to.y, to.z, kSwimFrames);
    for (int32_t f = 0; f < kSwimFrames; f += kBubbleEvery) {
        EV_PlaySE(kBubbleSound, 0, 0, 0);
        EV_Wait(kBubbleEvery);
    }
}

// Takes the clip as an argument, unlike the texts, so a caller must pass the clip that belongs to
// the line.
void Ev00D9Speak(Task* dunmo, int32_t line, int32_t clip) {
    SpeakSubtitleLine(dunmo, kEv00D9MouthJa[line], kEv00D9MouthEn[line], clip, 60, kEv00D9Subtitles, line);
}

void Ev00D9Play() {
    g_ev00D9Frog = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    Task* dunmo = EV_GetCharacter(0);
    PlaceFacing(dunmo, kEv00D9EndAt, kEv00D9EndAngleY);
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00D9Dunmo, kEv00D9Stance), GetLinkedTexList("DUNMO"),
                   1.0f, 1, 0);

    // Created at the start point of the swim, so the first move does not make it jump.
    EV_CreateObjectFunc(&g_ev00D9Frog, EV_CreateWeldActorD, kSwimFrom.x, kSwimFrom.y, kSwimFrom.z, 0, 0x4000,
                        0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_ev00D9Frog);
    EV_SetGroundMode(frog, 0);
    // Drawn with the event's own texture list, which the header ties to the name "FROG".
    EV_QueueAction(frog, GetFrogAction(false), &g_ev00D9FrogTexList, 1.0f, 1, 0);

    // The wide shot looks from z -610 to the frog's lane at z -690. Dunmo stands between them at z
    // -648, so the camera is raised to 22 to see over him.
    EV_CameraMove(0, 0, 717.0f, 22.0f, -610.0f);
    EV_CameraAimPoint(0, 0, 717.0f, 12.0f, -690.0f, 0);
    Swim(frog, kSwimFrom, kSwimTo);

    // The aim at the fixed point is ended before the camera is set close to Dunmo and told to aim
    // at him.
    EV_CameraAimOff();
    EV_CameraMove(0, 0, 700.0f, 12.0f, -628.0f);
    EV_CameraAimEntity(0, 0, dunmo, 0.0f, 6.0f, 0.0f, 0);
    // The music changes here and not at the start, so it comes in as he spots the frog.
    SetBGM(kEv00D9Music);
    Ev00D9Speak(dunmo, 0, 1344);
    EV_MsgTextOut();
    EV_CameraAimOff();
    EV_CameraMove(0, 0, 717.0f, 22.0f, -610.0f);
    EV_CameraAimPoint(0, 0, 717.0f, 12.0f, -690.0f, 0);
    // Begins again from kSwimFrom, so the frog is set back 55 units from where the first swim left
    // it. The close shot of Dunmo lies between the two swims.
    Swim(frog, kSwimFrom, kSwimTo);
    Ev00D9Speak(dunmo, 1, 1345);
    EV_MsgClose();
    EV_Wait(30);
}

void Ev00D9Finish() {
    // The frog may still be under its swim move when the play ends, so the movers stop before it
    // is freed.
    EV_StopMovers();
    EV_FreeObject(&g_ev00D9Frog);
    EV_StopVoice();
    EV_ResetCharacter(0);
    Task* dunmo = EV_GetCharacter(0);
    PlaceFacing(dunmo, kEv00D9EndAt, kEv00D9EndAngleY);
    EV_Wait(1);
    EV_CameraAimOff();
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00D9(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00D9Play();
    else if (phase == kEventPhaseEnd)
        Ev00D9Finish();
}

// Pairs a texture file name with the list for it; the null pair marks the end and must stay last.
EventTexlistEntry g_ev00D9Texlists[] = {{"FROG", &g_ev00D9FrogTexList}, {nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00D9Header;
const EventHeader Ev00D9Header = {ev00D9, g_ev00D9Texlists};

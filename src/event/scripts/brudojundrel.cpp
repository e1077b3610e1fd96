// Brudo's story in the Jundrel field and the past: his arrival in Jundrel (0x089), the gem piece at the end
// of Teshvan (0x08D), the flash back to the past (0x08E) and Oanu's resolve before the Pomi (0x08F).
#include "event/event.h"

#include "event/eventoanu.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/eventspawners.h"
#include "event/eventspecialactors.h"
#include "event/scripts/brudoscript.h"
#include "lib3d/types.h"
#include "music.h"
#include "player/charext.h"
#include "sebank.h"
#include "task.h"

using namespace brudoscript;

namespace {

constexpr int32_t kEasedCut = 1;
constexpr int32_t kEased = 1;
constexpr int32_t kPlayer = 0;
constexpr uint32_t kOnce = 0;
constexpr uint32_t kLoop = 1;
constexpr int32_t kLongSound = 1800;

Task* Brudo() {
    return EV_GetCharacter(kPlayer);
}

TEXLIST* BrudoList() {
    return TexListOf(Cast::Brudo);
}

// Event 0x089 ---------------------------------------------------------------------------------------------

constexpr int32_t kEv089 = 0x089;
constexpr VECTOR kArrivalEnd = {113.78f, 3.14f, 716.32f};

void Play089() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    SetBGM(67);
    Task* brudo = Brudo();
    const VECTOR from = PositionOf(brudo);
    EV_SetAngle(brudo, 0, 0xF4D2, 0);
    EV_MoveToPointEx(brudo, kArrivalEnd.x, kArrivalEnd.y, kArrivalEnd.z, 0.43f, 0.06f);
    EV_Wait(1);
    Subject(Plus(from, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(from, {20.0f, 10.0f, 25.0f}));
    EV_Wait(10);

    Set(brudo, EvAction(Cast::Brudo, 17), BrudoList(), 1.0f, kLoop, 0);
    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "CED");
    EV_PlayVoice(1061);
    EV_ShowMsgWait(0, Line(kEv089, 0));
    EV_Wait(50);
    // The camera stays where it is and turns after him.
    Subject(Plus(kArrivalEnd, {0.0f, 6.0f, 0.0f}));
    MoveTurn(0, 50, Plus(from, {20.0f, 10.0f, 25.0f}));
    EV_Wait(50);

    Queue(brudo, BrudoListAction(82), BrudoList(), 1.0f, kLoop, 16);
    EV_Wait(1);
    Cut(Plus(kArrivalEnd, {12.0f, 8.0f, 16.0f}));
    EV_Wait(60);
    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "EBC");
    EV_PlayVoice(1062);
    EV_ShowMsgWait(0, Line(kEv089, 1));
    EV_Wait(70);
    EV_Wait(70);
    EV_MsgClose();
    EV_Wait(10);
}

void End089() {
    EV_ResetCharacter(kPlayer);
    // His facing stays as his walk left it.
    EV_SetPosition(Brudo(), kArrivalEnd.x, kArrivalEnd.y, kArrivalEnd.z);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0089_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play089();
    else if (phase == kEventPhaseEnd)
        End089();
}

// Event 0x08D ---------------------------------------------------------------------------------------------

// The gem piece's swirl: 511 points climbing a widening helix, an offset from where it starts.
template <int32_t N> struct Swirl {
    ScriptMovePoint points[N];
    constexpr Swirl(float radius, float rise) : points{} {
        constexpr float kX[8] = {1.0f, 0.7071f, 0.0f, -0.7071f, -1.0f, -0.7071f, 0.0f, 0.7071f};
        constexpr float kZ[8] = {0.0f, 0.7071f, 1.0f, 0.7071f, 0.0f, -0.7071f, -1.0f, -0.7071f};
        constexpr int32_t kPerCorner = 8; // points between two corners of the octagon
        for (int32_t i = 0; i < N; ++i) {
            const int32_t corner = i / kPerCorner;
            const float f = float(i % kPerCorner) / float(kPerCorner);
            const float x = kX[corner % 8] + (kX[(corner + 1) % 8] - kX[corner % 8]) * f;
            const float z = kZ[corner % 8] + (kZ[(corner + 1) % 8] - kZ[corner % 8]) * f;
            const float t = float(i) / float(N - 1);
            const float r = radius * (0.3f + t);
            points[i] = ScriptMovePoint{0, 0, 0, 0, r * x - radius * 0.3f, rise * t, r * z};
        }
    }
};
constexpr Swirl<511> kSwirl(8.0f, 40.0f);
constexpr ScriptMovePath kSwirlPath = {511, kSwirl.points};

TaskHandle g_08DSparkle;
TaskHandle g_08DFade;

void Play08D() {
    g_08DSparkle = g_08DFade = TaskHandle{};
    EV_ResetCharacter(kPlayer);
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    SetBGM(95);
    Task* brudo = Brudo();
    EV_SetAngle(brudo, 0, 0x4000, 0);
    EV_Wait(1);
    const VECTOR at = PositionOf(brudo);
    const ANGLE3 a = brudo != nullptr ? brudo->work->angle : ANGLE3{0, 0, 0};
    const VECTOR piece = Plus(at, {12.703f, 19.99f, 12.31f});
    g_08DSparkle = MakeTaskHandle(EV_CreateSparklePoint(piece.x, piece.y, piece.z));
    EV_SetGroundMode(Held(g_08DSparkle), 0);
    const VECTOR side = Plus(at, {22.46f, 11.4f, 0.71f});
    EV_CameraMove(kEased, 0, side.x, side.y, side.z);
    EV_CameraTurn(kEased, 0, a.x - 0x800, 0x3F00 - a.y, a.z);
    EV_CameraMove(kEased, 400, at.x + 40.312f, at.y + 19.03f, at.z + 0.852f);
    EV_QueuePath(Held(g_08DSparkle), &kSwirlPath, 3.0f, ScriptPathKeepPosition);
    EV_Wait(80);

    EV_LookAtEntity(brudo, Held(g_08DSparkle), 0.0f, 0.0f, 0.0f);
    EV_Wait(100);
    EV_PlaySoundSlot(0, 760, 88);
    g_08DFade = MakeTaskHandle(EV_CreateFade(1.0f / 60.0f, 0.0f, 1.0f, 1.0f, 1.0f));
    EV_Wait(90);
    EV_LookOff(brudo);
}

void End08D() {
    EV_FreeSoundSlots();
    EV_ResetCharacter(kPlayer);
    Drop(g_08DFade);
    EV_ClearPaths(Held(g_08DSparkle));
    Drop(g_08DSparkle);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev008D_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play08D();
    else if (phase == kEventPhaseEnd)
        End08D();
}

// Event 0x08E ---------------------------------------------------------------------------------------------

constexpr int32_t kEv08E = 0x08E;

void Play08E() {
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kPlayer);
    EV_PlaySoundSlot(0, 760, kLongSound);
    EV_SoundSlotVolume(0, -120, 120);
    EV_Wait(1);
    EV_CreateScreenFlash(0, 30, 60);
    Task* brudo = Brudo();
    const VECTOR at = PositionOf(brudo);
    Place(brudo, at, 0, 35095, 0);
    EV_Wait(1);
    Set(brudo, BrudoListAction(82), BrudoList(), 1.0f, kLoop, 8);
    Subject(Plus(at, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(at, {0.0f, 30.0f, 30.0f}), kEasedCut);
    MoveTurn(kEased, 200, Plus(at, {10.0f, 8.0f, 18.0f}));
    EV_Wait(90);

    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "ELE");
    EV_Wait(7);
    EV_PlayVoice(1109);
    EV_ShowMsgWait(60, Line(kEv08E, 0));
    Cut(Plus(at, {-14.0f, 7.0f, 14.0f}));
    Move(kEased, 100, Plus(at, {-10.0f, 6.0f, 10.0f}));
    EV_PlayVoice(1110);
    EV_ShowMsgWait(100, Line(kEv08E, 1));
    EV_MsgClose();
}

void End08E() {
    EV_FreeSoundSlots();
    EV_ResetCharacter(kPlayer);
    EV_DeleteScreenFlash();
    EV_CameraEnd();
    EV_ControlOn();
}

void ev008E_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play08E();
    else if (phase == kEventPhaseEnd)
        End08E();
}

// Event 0x08F ---------------------------------------------------------------------------------------------

constexpr int32_t kEv08F = 0x08F;
constexpr int32_t kOanuSlot = 2;
constexpr int32_t kPomiCount = 5;
constexpr int32_t kPomiFace = 9;
constexpr float kPomiSpeeds[kPomiCount] = {0.7f, 1.0f, 0.8f, 0.9f, 0.9f};
constexpr VECTOR kPomiSpots[kPomiCount] = {{-20.0f, 0.0f, -30.0f},
                                           {-10.0f, 0.0f, -34.0f},
                                           {0.0f, 0.0f, -36.0f},
                                           {10.0f, 0.0f, -34.0f},
                                           {20.0f, 0.0f, -30.0f}};
TaskHandle g_08FPomi[kPomiCount];

void Talk(Task* oanu, int32_t voice, int32_t line, const char* mouth) {
    EV_PlayVoice(voice);
    EV_ShowMsgWait(1, Line(kEv08F, line));
    EV_StopMouth(oanu);
    EV_SetMouthText(oanu, mouth);
}

void Play08F() {
    for (TaskHandle& p : g_08FPomi)
        p = TaskHandle{};
    LoadSEBank(97);
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kPlayer);
    SetBGM(95);
    Task* brudo = Brudo();
    const VECTOR at = PositionOf(brudo);
    const VECTOR oanuAt = Plus(at, {0.0f, 0.0f, -20.0f});
    Task* oanu = EV_CreateCharacter(kOanuSlot, OanuExec, oanuAt.x, oanuAt.y, oanuAt.z, 0, 29118, 0);
    EV_Wait(1);
    EV_ResetCharacter(kOanuSlot);
    Place(brudo, at, 0, 35459, 0);
    EV_Wait(1);
    Place(brudo, at, 0, 35459, 0);
    Subject(Plus(oanuAt, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(at, {10.0f, 8.0f, 10.0f}), kEasedCut);
    EV_Wait(10);

    TEXLIST* oanuList = TexListOf(Cast::Oanu);
    Talk(oanu, 1099, 0, "CLAE");
    Set(oanu, EvAction(Cast::Oanu, 4), oanuList, 0.07f, kOnce, 8);
    EV_Wait(20);
    MoveTurn(kEased, 20, Plus(oanuAt, {8.0f, 7.0f, 14.0f}));
    EV_Wait(50);

    Talk(oanu, 1100, 1, "DEAD");
    Cut(Plus(oanuAt, {-8.0f, 6.0f, 12.0f}));
    EV_Wait(60);
    Talk(oanu, 1101, 2, "D");
    EV_Wait(60);

    Cut(Plus(oanuAt, {12.0f, 9.0f, 10.0f}));
    MoveTurn(kEased, 100, Plus(oanuAt, {9.0f, 7.0f, 12.0f}));
    Talk(oanu, 1102, 3, "ZAAEC");
    EV_Wait(60);
    Cut(Plus(oanuAt, {0.0f, 6.0f, 12.0f}));
    MoveTurn(kEased, 20, Plus(oanuAt, {0.0f, 6.0f, 10.0f}));
    EV_Wait(10);
    EV_StopMouth(oanu);
    EV_SetMouthText(oanu, "LE");
    EV_ShowMsgWait(1, Line(kEv08F, 4));
    EV_PlayVoice(1103);
    EV_Wait(20);
    EV_MsgClose();
    EV_Wait(1);

    // The rumble on the hill.
    const VECTOR dust1 = Plus(oanuAt, {-25.0f, 0.0f, -40.0f});
    const VECTOR dust2 = Plus(oanuAt, {25.0f, 0.0f, -45.0f});
    Subject(Plus(dust1, {0.0f, 4.0f, 0.0f}));
    Cut(Plus(oanuAt, {0.0f, 10.0f, 10.0f}));
    EV_Wait(10);
    EV_PlaySE(1335, 20, 0, 0);
    EV_CreatePropSlot(dust1.x, dust1.y, dust1.z, 0.22f, 1.0f, 6, 18, 1);
    EV_Wait(30);
    EV_PlaySE(1335, 20, 0, 0);
    EV_CreatePropSlot(dust1.x, dust1.y, dust1.z, 0.22f, 1.0f, 6, 18, 1);
    EV_PlaySE(1335, 20, 0, 0);
    EV_CreatePropSlot(dust2.x, dust2.y, dust2.z, 0.3f, 1.0f, 6, 19, 2);
    EV_Wait(130);
    EV_DeletePropSlot(1);
    EV_DeletePropSlot(2);

    Subject(Plus(oanuAt, {0.0f, 6.0f, 0.0f}));
    Cut(Plus(oanuAt, {14.0f, 8.0f, 14.0f}), kEasedCut);
    EV_MsgClose();
    Turn(kEased, 200);
    EV_Wait(190);
    Cut(Plus(oanuAt, {-10.0f, 6.0f, 12.0f}));
    Set(oanu, EvAction(Cast::Oanu, 5), oanuList, 0.19f, kOnce, 0);
    EV_Wait(15);
    EV_StopMouth(oanu);
    EV_SetMouthText(oanu, "EKE");
    EV_PlayVoice(1104);
    EV_ShowMsgWait(1, Line(kEv08F, 5));
    EV_Wait(60);
    EV_PlayVoice(1105);
    EV_ShowMsgWait(1, Line(kEv08F, 6));
    EV_StopMouth(oanu);
    Mouth(oanu, "ELDBD", "EDD");
    Queue(oanu, EvAction(Cast::Oanu, 6), oanuList, 0.8f, kOnce, 0);
    EV_Wait(1);
    Cut(Plus(oanuAt, {10.0f, 5.0f, 16.0f}));
    MoveTurn(kEased, 300, Plus(oanuAt, {6.0f, 8.0f, 20.0f}));
    EV_Wait(130);
    EV_StopMouth(oanu);

    Mouth(oanu, "ED", "EDE");
    EV_PlayVoice(1106);
    EV_ShowMsgWait(1, Line(kEv08F, 7));
    Queue(oanu, EvAction(Cast::Oanu, 7), oanuList, 1.0f, kOnce, 8);
    EV_Wait(1);
    EV_WaitActions(oanu);
    TEXLIST* pomiList = TexListOf(Cast::Pomi);
    for (int32_t i = 0; i < kPomiCount; ++i) {
        const VECTOR p = Plus(oanuAt, kPomiSpots[i]);
        EV_CreateObjectFunc(&g_08FPomi[i], EV_CreatePastActor, p.x, p.y, p.z, 0, 61241, 0);
        Task* pomi = EV_ObjectOf(&g_08FPomi[i]);
        EV_SetActorFace(pomi, kPomiFace);
        EV_SetGroundMode(pomi, 0);
        EV_SetShadowSize(pomi, 0.4f);
        Queue(pomi, EvAction(Cast::Pomi, 1), pomiList, kPomiSpeeds[i], kLoop, 4);
    }
    Subject(Plus(oanuAt, {0.0f, 4.0f, -30.0f}));
    Cut(Plus(oanuAt, {0.0f, 10.0f, 12.0f}));
    EV_ClearActions(oanu);
    EV_SetAngle(oanu, 0, 2126, 0);
    EV_LookAtAngles(oanu, -8191, -8191, 0);
    EV_Wait(50);
    constexpr int32_t kRumble[4][2] = {{1333, 10}, {1334, 20}, {1333, 10}, {1334, 10}};
    for (const auto& r : kRumble) {
        EV_PlaySE(r[0], 0, 0, 0);
        EV_Wait(r[1]);
    }

    Cut(Plus(oanuAt, {0.0f, 8.0f, -50.0f}));
    EV_PlayVoice(1107);
    EV_ShowMsgWait(1, Line(kEv08F, 8));
    EV_StopMouth(oanu);
    EV_SetMouthText(oanu, "EBC");
    EV_Wait(150);
    const VECTOR away = Plus(oanuAt, {-40.0f, 0.0f, 30.0f});
    Subject(Plus(away, {0.0f, 5.0f, 0.0f}));
    Cut(Plus(oanuAt, {15.0f, 10.0f, 15.0f}));
    EV_LookOff(oanu);
    Set(oanu, EvAction(Cast::Oanu, 8), oanuList, 0.8f, kLoop, 0);
    EV_MoveToPointEx(oanu, away.x, away.y, away.z, 0.2f, 0.06f);
    EV_Wait(30);
    Cut(Plus(oanuAt, {-10.0f, 12.0f, 20.0f}));
    MoveTurn(kEased, 200, Plus(oanuAt, {-20.0f, 14.0f, 30.0f}));
    for (TaskHandle& p : g_08FPomi)
        EV_SetAngle(EV_ObjectOf(&p), 0, 299, 0);
    EV_PlayVoice(1108);
    EV_StopMouth(oanu);
    Mouth(oanu, "EBBLBD", "DEF");
    EV_ShowMsgWait(0, Line(kEv08F, 9));
    EV_Wait(90);
    EV_MsgClose();

    MoveTurn(kEased, 20, Plus(oanuAt, {-22.0f, 16.0f, 34.0f}));
    EV_PlaySoundSlot(0, 760, kLongSound);
    EV_SoundSlotVolume(0, -120, 120);
    EV_CreateScreenFlash(60, 30, 0);
    EV_Wait(80);
    EV_ClearMove(oanu);
    EV_Wait(10);
}

void End08F() {
    EV_FreeSoundSlots();
    for (TaskHandle& p : g_08FPomi)
        EV_FreeObject(&p);
    EV_ResetCharacter(kPlayer);
    EV_DeleteCharacter(kOanuSlot);
    EV_DeleteScreenFlash();
    EV_CameraEnd();
    EV_ControlOn();
}

void ev008F_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play08F();
    else if (phase == kEventPhaseEnd)
        End08F();
}

TEXNAME g_alifeNames[4] = {};
TEXLIST g_alifeList = {g_alifeNames, 4};
const EventTexlistEntry k08FLists[] = {{"EV_ALIFE", &g_alifeList}, {nullptr, nullptr}};
const EventTexlistEntry kNoLists[] = {{nullptr, nullptr}};

} // namespace

extern const EventHeader BrudoEvent089Header;
extern const EventHeader BrudoEvent08DHeader;
extern const EventHeader BrudoEvent08EHeader;
extern const EventHeader BrudoEvent08FHeader;
const EventHeader BrudoEvent089Header = {ev0089_Main, kNoLists};
const EventHeader BrudoEvent08DHeader = {ev008D_Main, kNoLists};
const EventHeader BrudoEvent08EHeader = {ev008E_Main, kNoLists};
const EventHeader BrudoEvent08FHeader = {ev008F_Main, k08FLists};

// Event 0x039 in the jungle field: Kipo and Brudo run at each other and both drop their gems; the capture
// beam of Grauvik's hover vehicle takes them, Grauvik summons the water creature and feeds it the gems,
// and it changes form. The end phase deletes the creature's forms, the gems, the vehicle, the beam, the
// smoke, the rays and the fades, switches the collision of Kipo and Brudo back on, deletes Brudo and Torvo
// and gives the camera and the controls back.
#include "event/scripts/ev0039.h"

#include "characters/players.h"
#include "event/eventhovercraft.h"
#include "event/eventnyru.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/eventprops.h"
#include "event/eventscene.h"
#include "event/scripts/kiposcenes.h"
#include "sebank.h"
#include "soundqueue.h"
#include "vibration.h"

using namespace kiposcenes;

namespace {

// These slots tie EV_CreateCharacter in the play phase to the lookup and deletion in the end
// phase.
constexpr int32_t kEv0039BrudoSlot = 2;
constexpr int32_t kEv0039TorvoAt = 3;
constexpr int32_t kEv0039SEBankRow = 77;
constexpr int32_t kEv0039GrauvikTheme = 33, kSummonTheme = 37;
constexpr int32_t kPriority = 1;
// Passed to EV_HovercraftSetMode as a plain number, beside the named mode HovercraftHover used
// later in the scene.
constexpr uint8_t kEv0039Carried = 5;
// Numbers for the GameAction functions. KipoMotion, BrudoMotion and TorvoMotion are called with
// their own numbers, written in place, and the two kinds must not be mixed.
constexpr int32_t kEv0039KipoDash = 48, kEv0039BrudoDash = 56, kEv0039BrudoStand = 82, kEv0039TorvoPant = 123,
                  kEv0039TorvoStand = 1;
constexpr int32_t kFollow = 9102, kClash = 7282;
constexpr float kEv0039GemShadow = 0.3f, kHoverShadow = 1.35f;
// Both forms of the creature are created with this heading, so the new one faces the same way as
// the one it replaces.
constexpr int32_t kEv0039NyruHeading = 21760;
constexpr uint32_t kEv0039Rays[2] = {0xB4FFFF91u, 0x00FFFF32u};

constexpr Pose kEv0039KipoStart = {73.0f, 72.0f, 170.0f, 63780, 0, 0};
constexpr Pose kEv0039BrudoStart = {73.0f, 73.05f, 380.6f, 65430, 32768, 18};
constexpr Pose kEv0039TorvoStart = {-104.07f, 75.46f, 349.37f, 0, 28019, 0};
// The vehicle is created at y 40 and later slides to y 80 at the same x and z.
constexpr Pose kEv0039Hover = {85.0f, 40.0f, 80.0f, 0, 15104, 0};
constexpr VECTOR kEv0039BeamAt = {77.0f, 72.05f, 185.0f};
// Each runner covers 60 units of z to his meeting point in 30 frames, 2 units a frame: Kipo from
// 170 to 230 and Brudo from 380.6 to 320.6. Change both sides together to keep the run even.
constexpr VECTOR kKipoMeets = {73.0f, 72.2f, 230.0f};
constexpr VECTOR kBrudoMeets = {73.0f, 73.05f, 320.6f};
constexpr VECTOR kEv0039Meeting = {73.0f, 72.35f, 275.0f};
constexpr VECTOR kBlueRests = {81.0f, 72.05f, 180.0f};
constexpr VECTOR kGreenRests = {73.0f, 72.05f, 190.0f};
constexpr VECTOR kKipoThrown = {73.0f, 72.0f, 230.0f};
constexpr VECTOR kBrudoThrown = {73.0f, 72.0f, 320.6f};
constexpr VECTOR kSmokeTo[2] = {{73.0f, 72.0f, 230.0f}, {73.0f, 72.0f, 320.0f}};
constexpr VECTOR kEv0039NyruAt = {26.83f, 69.8f, 159.98f};
// Same x and z as kEv0039NyruAt but 9.8 lower, so the new form takes over on the same spot.
constexpr VECTOR kNyruNewAt = {26.83f, 60.0f, 159.98f};

constexpr VECTOR kEv0039RunView = {40.0f, 82.0f, 200.0f};
constexpr VECTOR kEv0039GemView = {60.0f, 80.0f, 215.0f};
constexpr VECTOR kEv0039HoverView = {40.0f, 78.0f, 230.0f};
constexpr VECTOR kEv0039NyruView = {60.0f, 80.0f, 200.0f};

// The table size for each language. A table with fewer strings still compiles and ends in null
// pointers, so add a line to all five at the same index.
constexpr int32_t kEv0039LineCount = 17;
const char* const kEv0039Japanese[kEv0039LineCount] = {
    "\007A! Houseki ga!",
    "\007Fufufu, go-kurou datta na.",
    "\007Sono houseki wa itadaku zo.",
    "\007Shimatta!",
    "\007Omae ga houseki wo nusunda yatsu ka!",
    "\007Kaese! Sore wa shima no houseki da!",
    "\007Kaese to itte iru nda!",
    "\007Fufufu, kaesu mono ka.",
    "\007Nani wo suru ki da!?",
    "\007Ima ni wakaru.",
    "\007Houseki wa Nyru no esa nano da.",
    "\007Esa...!?",
    "\007Yamero!",
    "\007Dete koi, Nyru!",
    "\007Saa, kurau ga ii!",
    "\007Sugata ga... kawatta!?",
    "\007Nyru, yatte shimae!",
};
const char* const kEv0039English[kEv0039LineCount] = {
    "\007Ah! The gems!",
    "\007Ho ho, thank you for your trouble.",
    "\007I'll be taking those gems.",
    "\007Oh no!",
    "\007So you're the one who stole the gem!",
    "\007Give it back! It belongs to the island!",
    "\007I said give it back!",
    "\007Ho ho, as if I would.",
    "\007What are you up to!?",
    "\007You'll see soon enough.",
    "\007The gems are food for Nyru.",
    "\007Food...!?",
    "\007Stop!",
    "\007Come forth, Nyru!",
    "\007Now, eat!",
    "\007It's... changing!?",
    "\007Nyru, destroy them!",
};
const char* const kEv0039French[kEv0039LineCount] = {
    "\007Ah ! Les pierres !",
    "\007Ho ho, merci pour votre peine.",
    "\007Je prends ces pierres.",
    "\007Oh non !",
    "\007C'est donc toi qui as vole la pierre !",
    "\007Rends-la ! Elle appartient a l'ile !",
    "\007Je t'ai dit de la rendre !",
    "\007Ho ho, certainement pas.",
    "\007Qu'est-ce que tu mijotes !?",
    "\007Vous verrez bien.",
    "\007Les pierres nourrissent Nyru.",
    "\007Nourrissent...!?",
    "\007Arrete !",
    "\007Viens, Nyru !",
    "\007Allez, mange !",
    "\007Il... change !?",
    "\007Nyru, detruis-les !",
};
const char* const kEv0039Spanish[kEv0039LineCount] = {
    "\007Ah! Las gemas!",
    "\007Jo jo, gracias por la molestia.",
    "\007Me llevare esas gemas.",
    "\007Oh, no!",
    "\007Asi que tu robaste la gema!",
    "\007Devuelvela! Es de la isla!",
    "\007He dicho que la devuelvas!",
    "\007Jo jo, ni hablar.",
    "\007Que tramas!?",
    "\007Pronto lo veras.",
    "\007Las gemas son el alimento de Nyru.",
    "\007Alimento...!?",
    "\007Para!",
    "\007Ven, Nyru!",
    "\007Vamos, come!",
    "\007Esta... cambiando!?",
    "\007Nyru, acaba con ellos!",
};
const char* const kEv0039German[kEv0039LineCount] = {
    "\007Ah! Die Edelsteine!",
    "\007Ho ho, danke fuer eure Muehe.",
    "\007Die Edelsteine nehme ich.",
    "\007Oh nein!",
    "\007Du hast also den Edelstein gestohlen!",
    "\007Gib ihn zurueck! Er gehoert der Insel!",
    "\007Ich sagte, gib ihn zurueck!",
    "\007Ho ho, wohl kaum.",
    "\007Was hast du vor!?",
    "\007Das werdet ihr gleich sehen.",
    "\007Die Edelsteine sind Nyrus Futter.",
    "\007Futter...!?",
    "\007Hoer auf!",
    "\007Komm hervor, Nyru!",
    "\007Nun friss!",
    "\007Es... verwandelt sich!?",
    "\007Nyru, vernichte sie!",
};
// Ev0039SayFor and Ev0039Line select by index alone. Index 13 is the call to the creature in each
// table, and moving a string in one language would pair it with the wrong voice clip.
constexpr Subtitles kEv0039Subtitles = {
    {kEv0039Japanese, kEv0039English, kEv0039French, kEv0039Spanish, kEv0039German, nullptr},
    kEv0039LineCount};

// Each array's size is repeated in its TEXLIST below, and the two must agree.
TEXNAME g_ev0039HoverTextures[35];
TEXNAME g_ev0039BeamTextures[1];
TEXNAME g_ev0039BlueTextures[1];
TEXNAME g_ev0039GreenTextures[1];
TEXNAME g_ev0039TorvoTextures[16];
TEXNAME g_ev0039BrudoTextures[14];
TEXNAME g_nyruTextures[9];
TEXNAME g_ev0039NyruCommonTextures[9];
TEXNAME g_ev0039ManjuTextures[1];
TEXNAME g_ev0039SurfaceTextures[6];
TEXLIST g_ev0039HoverList = {g_ev0039HoverTextures, 35};
TEXLIST g_ev0039BeamList = {g_ev0039BeamTextures, 1};
TEXLIST g_ev0039BlueList = {g_ev0039BlueTextures, 1};
TEXLIST g_ev0039GreenList = {g_ev0039GreenTextures, 1};
TEXLIST g_ev0039TorvoList = {g_ev0039TorvoTextures, 16};
TEXLIST g_ev0039BrudoList = {g_ev0039BrudoTextures, 14};
TEXLIST g_ev0039NyruList = {g_nyruTextures, 9};
TEXLIST g_ev0039NyruCommonList = {g_ev0039NyruCommonTextures, 9};
TEXLIST g_ev0039ManjuList = {g_ev0039ManjuTextures, 1};
TEXLIST g_ev0039SurfaceList = {g_ev0039SurfaceTextures, 6};
// Pairs a texture file name with the list it belongs to and ends with nulls. The vehicle and gem
// lists are also passed to actions in this file; the others are referred to from this table alone.
const EventTexlistEntry kEv0039Texlists[] = {
    {"EV_HOVRIK0", &g_ev0039HoverList},
    {"CAPTUREBEAM", &g_ev0039BeamList},
    {"M_JQ_BLUE", &g_ev0039BlueList},
    {"M_JQ_GREEN", &g_ev0039GreenList},
    {"TORVO", &g_ev0039TorvoList},
    {"BRUDO", &g_ev0039BrudoList},
    {"NYRU2", &g_ev0039NyruList},
    {"NYRU4_COMMON", &g_ev0039NyruCommonList},
    {"EV_NYRU0_MANJU", &g_ev0039ManjuList},
    {"NYRU_SURFACE", &g_ev0039SurfaceList},
    {nullptr, nullptr},
};

// Play and Release share these handles. Release can be reached with some of the objects already
// gone, so tasks are looked up through the handles when needed instead of being kept as pointers.
TaskHandle g_ev0039Gem[2]; // blue, green
TaskHandle g_ev0039Smoke[2];
// Besides holding the beam, its address is passed along with the positioned and timed sounds.
TaskHandle g_ev0039Beam;
TaskHandle g_ev0039Fade[2];

// Does not check n, which indexes the array directly. Calls inside this file pass 0 or 1, and
// ev0039_GetGem does the check for callers outside.
Task* Ev0039Gem(int32_t n) {
    return EV_ObjectOf(&g_ev0039Gem[n]);
}
// 0 gives the blue list and any other value the green one.
TEXLIST* GemList(int32_t n) {
    return n == 0 ? &g_ev0039BlueList : &g_ev0039GreenList;
}
// The gems share the white gem's stone, tinted by their lists.
void Ev0039GemAction(int32_t n, int32_t frames, float speed, uint32_t mode, bool clear) {
    // With clear set, the gem's earlier actions are removed and this one starts a new chain;
    // without it, the action is added at the end. The drop uses both: 65 once with clear, then 2
    // looping without.
    if (clear) EV_ClearActions(Ev0039Gem(n));
    EV_QueueAction(Ev0039Gem(n), GetKipoGemAction(KipoGemWhite, frames), GemList(n), speed, mode, 0);
}

// Text alone, for the line that shares its time with other steps.
void Ev0039Line(int32_t n) {
    EV_ShowMsg(LineOf(kEv0039Subtitles, n));
}

// Grauvik has no character of his own in this scene, so his lines pass a null speaker and null
// lips. The text stays up until EV_MsgClose or the next line.
void Ev0039SayFor(Task* speaker, int32_t clip, int32_t line, const char* lips, int32_t frames) {
    SayLineFor(speaker, kEv0039Subtitles, clip, line, lips, frames);
    EV_StopMouth(speaker);
}

// The emitters take their interval in the angle fields, which are a setting here and not a
// direction. An emitter whose handle no longer leads to a task is skipped.
void Ev0039SmokeEvery(int16_t frames) {
    for (TaskHandle& h : g_ev0039Smoke)
        if (Task* smoke = TaskFromHandle(h)) smoke->work->angle.x = smoke->work->angle.y = frames;
}

// One size for both gems and another for the vehicle. Play sets 0.3 and 1.35, drops both to 0 for
// the talk and sets them again during the summons.
void Ev0039Shadows(float gems, float hover) {
    EV_SetShadowSize(Ev0039Gem(0), gems);
    EV_SetShadowSize(Ev0039Gem(1), gems);
    EV_SetShadowSize(EV_GetHovercraft(), hover);
}

// Takes the start from the entity's position at the moment of the call, so a mover still running
// should be stopped first. It starts the move without waiting for it; the caller supplies the
// EV_Wait. A null entity is ignored.
void MoveFromHere(Task* entity, const VECTOR& to, int32_t frames) {
    if (entity == nullptr) return;
    const VECTOR at = entity->work->position;
    EV_MoveEntity(entity, at.x, at.y, at.z, to.x, to.y, to.z, frames);
}

// Changes the heading and keeps the other two angles, unlike EV_SetAngle, which sets all three.
void Heading(Task* entity, int32_t heading) {
    if (entity != nullptr) entity->work->angle.y = heading;
}

// The handles live at file scope and still hold values from an earlier run of the event. They are
// emptied first, before the smoke loop below tests them and before anything new is stored.
void Ev0039Play() {
    for (TaskHandle* h : {&g_ev0039Gem[0], &g_ev0039Gem[1], &g_ev0039Smoke[0], &g_ev0039Smoke[1],
                          &g_ev0039Beam, &g_ev0039Fade[0], &g_ev0039Fade[1]})
        *h = TaskHandle{};
    LoadSEBank(kEv0039SEBankRow);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    Task* kipo = KipoTask();
    Place(kipo, kEv0039KipoStart);
    SetAction(kipo, KipoGameAction(kEv0039KipoDash), KipoTexList(), 2.0f, kLoop, 0);
    Task* brudo = EV_CreateCharacter(kEv0039BrudoSlot, BrudoMain, kEv0039BrudoStart.x, kEv0039BrudoStart.y,
                                     kEv0039BrudoStart.z, kEv0039BrudoStart.ax, kEv0039BrudoStart.ay,
                                     kEv0039BrudoStart.az);
    Task* torvo = EV_CreateCharacter(kEv0039TorvoAt, TorvoMain, kEv0039TorvoStart.x, kEv0039TorvoStart.y,
                                     kEv0039TorvoStart.z, kEv0039TorvoStart.ax, kEv0039TorvoStart.ay,
                                     kEv0039TorvoStart.az);
    EV_CreateHovercraft(kEv0039Hover.x, kEv0039Hover.y, kEv0039Hover.z, kEv0039Hover.ax, kEv0039Hover.ay,
                        kEv0039Hover.az);
    SetAction(EV_GetHovercraft(), HoverMotion(32), &g_ev0039HoverList, 1.0f, kLoop, 0);
    EV_HovercraftSetBob(0.5f, 256);
    EV_HovercraftSetMode(kEv0039Carried);
    Task* beam = EV_CreateCaptureBeam(kEv0039BeamAt.x, kEv0039BeamAt.y, kEv0039BeamAt.z, 0, 0, 0);
    // From here on the beam is reached through its handle. The local pointer is used just for the
    // parameters on the next line.
    Keep(&g_ev0039Beam, beam);
    EV_SetCaptureBeamParams(beam, 0.1f, 5.0f, 0.1f, 0.001f, 0.001f, 0);
    for (TaskHandle& h : g_ev0039Smoke)
        if (TaskFromHandle(h) == nullptr) Keep(&h, EV_CreateSmokeEmitter());
    // The characters get a frame to start before their motions are set. Kipo already has his dash
    // motion.
    EV_Wait(1);
    SetAction(brudo, BrudoGameAction(kEv0039BrudoDash), BrudoTexList(), 2.0f, kLoop, 0);
    SetAction(torvo, TorvoGameAction(kEv0039TorvoPant), TorvoTexList(), 1.0f, kLoop, 0);
    EV_Wait(4);

    // They run at each other.
    for (TaskHandle& h : g_ev0039Gem)
        EV_CreateObject(&h, kipo->work->position.x, kipo->work->position.y, kipo->work->position.z, 0, 0, 0);
    CameraLook(kLinear, 0, kEv0039RunView, kipo->work->position);
    EV_CameraFollow(kipo);
    EV_CameraPerspective(kLinear, 30, kFollow);
    // The two runs last 30 frames, and the two waits of 15 below add up to the same. The wait is
    // split so that the gems' ground mode can be changed halfway, after they have existed for some
    // frames.
    EV_MoveEntity(kipo, kEv0039KipoStart.x, kEv0039KipoStart.y, kEv0039KipoStart.z, kKipoMeets.x,
                  kKipoMeets.y, kKipoMeets.z, 30);
    EV_MoveEntity(brudo, kEv0039BrudoStart.x, kEv0039BrudoStart.y, kEv0039BrudoStart.z, kBrudoMeets.x,
                  kBrudoMeets.y, kBrudoMeets.z, 30);
    EV_Wait(15);
    EV_SetGroundMode(Ev0039Gem(0), 0);
    EV_SetGroundMode(Ev0039Gem(1), 0);
    EV_Wait(15);

    // The collision.
    EV_SetPosition(Ev0039Gem(0), kBlueRests.x, kBlueRests.y, kBlueRests.z);
    EV_SetPosition(Ev0039Gem(1), kGreenRests.x, kGreenRests.y, kGreenRests.z);
    Heading(Ev0039Gem(1), 24576);
    if (Task* smoke = TaskFromHandle(g_ev0039Smoke[0])) {
        EV_SetPosition(smoke, kSmokeTo[0].x, kSmokeTo[0].y, kSmokeTo[0].z);
        EV_SetPosition(smoke, kSmokeTo[1].x, kSmokeTo[1].y, kSmokeTo[1].z);
    }
    // The run's movers are ended before new ones are given to the same characters.
    EV_StopEntityMovers(kipo);
    EV_StopEntityMovers(brudo);
    // The lunge below takes the two past each other, which collision between them would hinder. It
    // stays off until they have been thrown back.
    EV_DisableCollision(kipo);
    EV_DisableCollision(brudo);
    EV_CameraFollowOff();
    EV_CameraAimOff();
    EV_CameraPerspective(kLinear, 0, kClash);
    // Three motions in a chain: the impact once, then 15 once, then its variant 1 looping until
    // another action is set. Brudo gets the same chain.
    SetAction(kipo, KipoMotion(60), KipoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(kipo, KipoMotion(15), KipoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(kipo, KipoMotion(15, 1), KipoTexList(), 1.0f, kLoop, 0);
    SetAction(brudo, BrudoMotion(60), BrudoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(brudo, BrudoMotion(15), BrudoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(brudo, BrudoMotion(15, 1), BrudoTexList(), 1.0f, kLoop, 0);
    // From the meeting points Kipo goes from z 230 to 278 and Brudo from 320.6 to 272.6, so their
    // paths cross by 5.4 units within the 15 frames.
    MoveFromHere(kipo, {kipo->work->position.x, 72.35f, kipo->work->position.z + 48.0f}, 15);
    MoveFromHere(brudo, {brudo->work->position.x, 72.35f, brudo->work->position.z - 48.0f}, 15);
    EV_Wait(11);
    // Sounds 11 frames into the lunge. The vibration follows 5 frames later, one frame after the
    // 15-frame moves are due to end.
    PlaySE3D(1338, &g_ev0039Beam, kPriority, 0, kEv0039Meeting.x, kEv0039Meeting.y, kEv0039Meeting.z);
    EV_Wait(5);
    Ev0039Shadows(kEv0039GemShadow, kHoverShadow);
    StartVibration(0, 1);
    EV_Wait(5);

    // Both are thrown back and drop their gems.
    EV_StopEntityMovers(kipo);
    EV_StopEntityMovers(brudo);
    // The targets have the x and z of the meeting points, so each is thrown back to where his
    // lunge began.
    MoveFromHere(kipo, kKipoThrown, 30);
    MoveFromHere(brudo, kBrudoThrown, 30);
    for (int32_t n = 0; n < 2; ++n)
        MoveFromHere(TaskFromHandle(g_ev0039Smoke[n]), kSmokeTo[n], 35);
    Ev0039SmokeEvery(5);
    EV_PlayVoice(684);
    EV_Wait(10);
    EV_SetPosition(Ev0039Gem(0), 73.0f, 75.0f, 250.0f);
    Ev0039GemAction(0, 65, 1.0f, kOnce, true);
    Ev0039GemAction(0, 2, 1.0f, kLoop, false);
    // The blue gem leaves from z 250 and flies to its resting point in 30 frames. The green one
    // starts 15 frames later from z 235, so the two flights overlap by half.
    EV_MoveEntity(Ev0039Gem(0), 73.0f, 75.0f, 250.0f, kBlueRests.x, kBlueRests.y, kBlueRests.z, 30);
    EV_PlaySE(1334, 0, 0, 0);
    EV_Wait(15);
    Ev0039GemAction(1, 65, 1.0f, kOnce, true);
    Ev0039GemAction(1, 2, 1.0f, kLoop, false);
    EV_MoveEntity(Ev0039Gem(1), 73.0f, 75.0f, 235.0f, kGreenRests.x, kGreenRests.y, kGreenRests.z, 30);
    EV_PlaySE(1334, 0, 0, 0);
    EV_LookAtEntity(kipo, Ev0039Gem(0), 0.0f, 0.0f, 0.0f);
    EV_Wait(5);

    CameraLook(kLinear, 0, kEv0039GemView, kBlueRests);
    // The look above first cuts to the point where the blue gem will rest; the aim then passes to
    // the gem itself over 30 frames.
    EV_CameraAimEntity(kLinear, 30, Ev0039Gem(0), 0.0f, 0.0f, 0.0f, 0);
    EV_PlayVoice(685);
    // Shown directly and not through Ev0039SayFor because other work is done while the text
    // stands. The waits of 5 and 35 give it 40 frames before EV_MsgClose.
    Ev0039Line(0);
    // The interval goes to 0 and 5 frames pass before the emitters are dropped.
    Ev0039SmokeEvery(0);
    EV_Wait(5);
    Drop(&g_ev0039Smoke[0]);
    Drop(&g_ev0039Smoke[1]);
    EV_EnableCollision(kipo);
    EV_EnableCollision(brudo);
    EV_Wait(35);
    EV_MsgClose();
    EV_Wait(15);
    SetBGM(kEv0039GrauvikTheme);
    EV_Wait(15);

    // Grauvik comes down and the beam takes the gems.
    EV_CameraAimOff();
    CameraLook(kLinear, 0, kEv0039HoverView, {85.0f, 80.0f, 80.0f});
    EV_HovercraftSlideTo(85.0f, 80.0f, 80.0f, 50);
    // The vehicle itself starts at y 40, but its slide to y 80 is already under way, so this fixed
    // position is where it set out from.
    PlaySE3DTimed(1337, &g_ev0039Beam, kPriority, 0, 70, kEv0039Hover.x, kEv0039Hover.y, kEv0039Hover.z);
    EV_Wait(30);
    Ev0039SayFor(nullptr, 686, 1, nullptr, 0);
    EV_HovercraftSetMode(kEv0039Carried);
    EV_Wait(85);
    EV_HovercraftSetMode(HovercraftHover);
    EV_Wait(45);
    // Moves the vehicle from z 80 to 160, above the gems' resting area. The slide and the wait
    // after the jets are both 45 frames, so Grauvik speaks once it has arrived.
    EV_HovercraftSlideTo(80.0f, 80.0f, 160.0f, 45);
    EV_HovercraftSetJets(HovercraftJetsAll);
    EV_PlaySE(1341, 0, 0, 0);
    EV_Wait(45);
    Ev0039SayFor(nullptr, 687, 2, nullptr, 15);
    // Replaces all three angles at once, which removes the heading the vehicle was created with.
    if (Task* hover = EV_GetHovercraft()) hover->work->angle = {0, 0, 18};
    PlaySETimed(1336, &g_ev0039Beam, kPriority, 0, 60);
    EV_Wait(10);
    EV_SetCaptureBeamMode(TaskFromHandle(g_ev0039Beam), CaptureBeamOpen);
    EV_Wait(10);
    // The beam has been open for 10 frames when the gems start to rise. Each goes 10 units
    // straight up from its resting point, the green one taking 5 frames longer.
    MoveFromHere(Ev0039Gem(0), {kBlueRests.x, kBlueRests.y + 10.0f, kBlueRests.z}, 30);
    MoveFromHere(Ev0039Gem(1), {kGreenRests.x, kGreenRests.y + 10.0f, kGreenRests.z}, 35);
    EV_Wait(20);
    Ev0039SayFor(kipo, 688, 3, "CD", 10);
    EV_HovercraftSetJets(HovercraftJetsOff);
    EV_HovercraftSetMode(kEv0039Carried);
    EV_Wait(5);
    EV_SetCaptureBeamMode(TaskFromHandle(g_ev0039Beam), CaptureBeamClose);
    StopSE(1336);
    EV_Wait(5);
    Ev0039GemAction(0, 32, 1.0f, kLoop, true);
    Ev0039GemAction(1, 32, 1.0f, kLoop, true);
    SetAction(EV_GetHovercraft(), HoverMotion(32), &g_ev0039HoverList, 1.0f, kLoop, 0);
    EV_Wait(10);

    // Brudo demands his gem back.
    EV_StopMovers();
    if (const Task* hover = EV_GetHovercraft()) {
        const VECTOR h = hover->work->position;
        // Both gems hang 9.2 below the vehicle, with the green one 1 unit to the side so that they
        // do not coincide. With the vehicle at (80, 80, 160), green is at (81, 70.8, 160) and blue
        // at (80, 70.8, 160).
        EV_SetPosition(Ev0039Gem(1), h.x + 1.0f, h.y - 9.2f, h.z);
        EV_SetPosition(Ev0039Gem(0), h.x, h.y - 9.2f, h.z);
    }
    EV_SetPosition(torvo, 37.3f, 72.02f, 213.32f);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    // Mirrors Kipo's heading, and the mask wraps the result into 0 to 65535. A heading of 0
    // becomes 49152, and 40000 becomes -56384, which wraps to 9152.
    Heading(kipo, (-16384 - kipo->work->angle.y) & 0xFFFF);
    Place(brudo, {105.82f, 72.13f, 349.73f, 65430, 36864, 18});
    SetAction(brudo, BrudoGameAction(kEv0039BrudoDash), BrudoTexList(), 2.0f, kLoop, 0);
    CameraLook(kLinear, 0, kEv0039GemView, brudo->work->position);
    Ev0039SayFor(brudo, 689, 4, "CDCD", 140);
    // The mover brings its own start, so Brudo jumps from z 349.73, where he spoke, to 258.72 and
    // runs on from there. The wait below matches its 30 frames.
    EV_MoveEntity(brudo, 107.76f, 72.52f, 258.72f, 102.5f, 72.17f, 220.0f, 30);
    EV_Wait(30);
    SetAction(brudo, BrudoGameAction(kEv0039BrudoStand), BrudoTexList(), 1.0f, kLoop, 0);
    EV_LookAtEntity(brudo, EV_GetHovercraft(), 0.0f, 12.0f, 0.0f);
    Ev0039SayFor(brudo, 690, 5, "CDCD", 90);
    Ev0039SayFor(brudo, 691, 6, "CDCD", 95);
    // The shadows are taken away for the talk under the vehicle and come back during the summons.
    Ev0039Shadows(0.0f, 0.0f);

    // Grauvik's answer.
    CameraLook(kLinear, 0, kEv0039HoverView, {80.0f, 80.0f, 160.0f});
    Ev0039SayFor(nullptr, 692, 7, nullptr, 63);
    SetAction(torvo, TorvoMotion(60), TorvoTexList(), 0.4f, kOnce, 4);
    // Queued behind the slow motion above, so Torvo ends up standing without a timed step here.
    // Brudo's 40 is followed by a looping 30 in the same way.
    EV_QueueAction(torvo, TorvoGameAction(kEv0039TorvoStand), TorvoTexList(), 1.0f, kLoop, 8);
    Ev0039SayFor(torvo, 693, 8, "CDC", 63);
    Ev0039SayFor(nullptr, 694, 9, nullptr, 63);
    SetAction(brudo, BrudoMotion(40), BrudoTexList(), 1.0f, kOnce, 4);
    EV_QueueAction(brudo, BrudoMotion(30), BrudoTexList(), 1.0f, kLoop, 0);
    Ev0039SayFor(nullptr, 695, 10, nullptr, 63);
    Ev0039SayFor(kipo, 696, 11, "CD", 63);
    SetAction(torvo, TorvoMotion(15), TorvoTexList(), 0.25f, kOnce, 16);
    EV_QueueAction(torvo, TorvoGameAction(kEv0039TorvoStand), TorvoTexList(), 1.0f, kLoop, 0);
    Ev0039SayFor(brudo, 697, 12, "CDC", 65);
    // The music stops well ahead of the call, so the 115 frames that follow have none. The
    // summoning theme starts after the line has been given.
    StopBGM();
    EV_Wait(115);

    // The summons.
    Ev0039SayFor(nullptr, 698, 13, nullptr, 0);
    SetBGM(kSummonTheme);
    EV_Wait(80);
    CameraLook(kLinear, 0, kEv0039NyruView, kEv0039NyruAt);
    // The NyruC calls below take no task, so the creature has to be created before they can act on
    // it.
    EV_CreateNyruC(kEv0039NyruAt.x, kEv0039NyruAt.y, kEv0039NyruAt.z, 0, kEv0039NyruHeading, 0, 240);
    EV_NyruCStand();
    EV_NyruCSetMotionSpeed(0.5f);
    EV_NyruCMelt();
    EV_Wait(21);
    PlaySETimed(1339, &g_ev0039Beam, kPriority, 0, 265);
    EV_Wait(90);
    Ev0039Shadows(kEv0039GemShadow, kHoverShadow);
    // The vehicle and the gems get headings 32768 apart, which is half of the 65536 steps in a
    // full turn.
    Heading(EV_GetHovercraft(), 16384);
    Heading(Ev0039Gem(0), 49152);
    Heading(Ev0039Gem(1), 49152);
    EV_Wait(130);

    // It eats the gems and changes.
    SetAction(EV_GetHovercraft(), HoverMotion(49), &g_ev0039HoverList, 1.0f, kOnce, 0);
    EV_QueueAction(EV_GetHovercraft(), HoverMotion(32), &g_ev0039HoverList, 1.0f, kOnce, 8);
    // Each gem gets a new chain of three actions. The first call clears what the gem was doing,
    // and the other two are queued behind it.
    for (int32_t n = 0; n < 2; ++n) {
        Ev0039GemAction(n, 49, 1.0f, kLoop, true);
        Ev0039GemAction(n, 65, 0.3f, kOnce, false);
        Ev0039GemAction(n, 2, 1.0f, kLoop, false);
    }
    Ev0039SayFor(nullptr, 699, 14, nullptr, 50);
    // These movers start above the creature, so the gems leave their place under the vehicle at
    // once. Blue comes down from y 100 to 86 and green from 95 to 85.5 in 60 frames, and the wait
    // is longer than that.
    EV_MoveEntity(Ev0039Gem(0), 30.0f, 100.0f, 163.0f, 30.0f, 86.0f, 163.0f, 60);
    EV_MoveEntity(Ev0039Gem(1), 26.0f, 95.0f, 162.0f, 26.0f, 85.5f, 162.0f, 60);
    EV_SetAngle(kipo, 0, 37888, 0);
    EV_SetAngle(torvo, 0, 33280, 0);
    EV_Wait(100);
    EV_CreateLightRays(kEv0039NyruAt.x, 85.5f, kEv0039NyruAt.z, 3, 5, 0.2f, 4.0f, kEv0039Rays, 0);
    EV_Wait(30);
    // Kept in a handle because its step is changed below, after the creature has been exchanged,
    // and because Release must be able to drop it if the scene ends midway.
    Keep(&g_ev0039Fade[0], EV_CreateFade(1.0f / 90.0f, 0.2f, 1.0f, 1.0f, 0.88f));
    EV_Wait(70);
    PlaySE3D(1340, &g_ev0039Beam, kPriority, 0, kNyruNewAt.x, kNyruNewAt.y, kNyruNewAt.z);
    // The exchange takes place 70 frames into the fade, which helps to cover it. The old form and
    // both gems go before the new form is created, and from here on the event no longer holds the
    // gems.
    EV_DeleteNyruC();
    EV_FreeObject(&g_ev0039Gem[0]);
    EV_FreeObject(&g_ev0039Gem[1]);
    EV_CreateNyruB(kNyruNewAt.x, kNyruNewAt.y, kNyruNewAt.z, 0, kEv0039NyruHeading, 0, 120);
    EV_NyruBSetMotionSpeed(0.5f);
    EV_Wait(11);
    EV_DeleteLightRays();
    // The negative step makes the fade recede. The 60 frames before Drop are what a step of 1/60
    // needs to cover a full range of 1.
    EV_SetFadeStep(TaskFromHandle(g_ev0039Fade[0]), -1.0f / 60.0f);
    EV_Wait(60);
    Drop(&g_ev0039Fade[0]);
    EV_Wait(10);
    Ev0039SayFor(kipo, 700, 15, "CDC", 50);
    Ev0039SayFor(nullptr, 701, 16, nullptr, 100);
    EV_MsgClose();
    // Uses the second handle and is still up when Play returns; Ev0039Release drops it. The wait
    // of 90 is longer than the 60 steps of 1/60 that make up a full fade.
    Keep(&g_ev0039Fade[1], EV_CreateFade(1.0f / 60.0f, 0.2f, 0.0f, 0.0f, 0.0f));
    EV_Wait(90);
}

// Cleans up whichever stage the scene reached. It deletes both forms of the creature, frees the
// gems again and drops the smoke again, although a complete run has already disposed of some of
// them. Brudo's collision is restored while his slot is still filled.
void Ev0039Release() {
    StopAllSE();
    EV_ResetCharacter(kKipo);
    EV_StopMovers();
    Drop(&g_ev0039Fade[0]);
    Drop(&g_ev0039Fade[1]);
    EV_DeleteLightRays();
    EV_EnableCollision(KipoTask());
    EV_EnableCollision(EV_GetCharacter(kEv0039BrudoSlot));
    EV_DeleteNyruC();
    EV_DeleteNyruB();
    EV_DeleteCharacter(kEv0039BrudoSlot);
    EV_DeleteCharacter(kEv0039TorvoAt);
    EV_FreeObject(&g_ev0039Gem[0]);
    EV_FreeObject(&g_ev0039Gem[1]);
    EV_DeleteHovercraft();
    Drop(&g_ev0039Beam);
    Drop(&g_ev0039Smoke[0]);
    Drop(&g_ev0039Smoke[1]);
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

// The two phases are told apart here; any other value is ignored.
void ev0039_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0039Play();
    else if (phase == kEventPhaseEnd)
        Ev0039Release();
}

Task* ev0039_GetGem(int32_t n) {
    // The range is tested before the array is indexed, so n = 2 or n = -1 gives null and never
    // reaches Ev0039Gem.
    return n == 0 || n == 1 ? Ev0039Gem(n) : nullptr;
}

// Needed for external linkage, since a const definition alone would be visible in this file only.
extern const EventHeader Event0039Header;
const EventHeader Event0039Header = {ev0039_main, kEv0039Texlists};

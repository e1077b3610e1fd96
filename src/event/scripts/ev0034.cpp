// Event 0x034 in the jungle field, after the battle with the battle machine: Grauvik's grabbing hands
// snatch the purple gem from Kipo, the water creature rises, swallows the gem and changes form, Grauvik
// tells his plan and leaves with it, and Kipo and Torvo resolve to find the other gems first. The end
// phase deletes the vehicle, the creature's forms, the hands, the smoke, the rays, the bands and the fades,
// stops the voice and gives the camera and the controls back.
#include "event/scripts/ev0034.h"

#include "characters/players.h"
#include "event/eventblackout.h"
#include "event/eventhand.h"
#include "event/eventhovercraft.h"
#include "event/eventnyru.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/eventprops.h"
#include "event/scripts/kiposcenes.h"
#include "objects/spriteeffects.h"
#include "sebank.h"
#include "vibration.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kEv0034SEBankRow = 76;
constexpr int32_t kEv0034SoundSlots = 4;
constexpr int32_t kEv0034GrauvikTheme = 33;
constexpr int32_t kEv0034SlotFrames = 1800;
constexpr uint8_t kEv0034Carried = 5;
// Hands 0 and 1 reach out from the vehicle together; hand 2 is created later and does the
// catching.
constexpr int32_t kHands = 3;
constexpr int32_t kEv0034KipoRun = 47, kEv0034KipoStand = 79, kEv0034TorvoRun = 4;

constexpr Pose kEv0034Hover = {1045.3f, 135.5f, 888.0f, 0, 63232, 0};
constexpr Pose kEv0034KipoStart = {981.0f, 126.4f, 868.8f, 24, 9216, 62};
// 65520 is -16 read as a signed 16-bit angle, a very slight tilt.
constexpr Pose kEv0034TorvoStart = {973.3f, 126.5f, 823.5f, 65520, 3296, 84};
constexpr VECTOR kKipoSteps = {975.5f, 126.5f, 842.6f};
constexpr Pose kKipoHolds = {983.8f, 126.5f, 848.7f, 0, 34640, 0};
// The same place as Kipo's start. Torvo is put here only when Kipo moves to kKipoHolds, so they
// don't stand in each other.
constexpr Pose kEv0034TorvoBeside = {981.0f, 126.4f, 868.8f, 0, 6912, 0};
constexpr Pose kHands0[2] = {{1046.22f, 134.56f, 885.2f, 0, 0, 40960},
                             {1066.73f, 114.058f, 885.2f, 0, 0, 8192}};
// Hand 1 ends exactly where hand 0 began, while hand 0 goes about twice as far, so the pair
// stretches out along one slanting line.
constexpr VECTOR kHandsReach[2] = {{1006.39f, 174.5f, 885.2f}, {1046.22f, 134.56f, 885.2f}};
constexpr Pose kThirdHand = {990.0f, 138.0f, 866.0f, 4864, 20480, 61440};
constexpr Pose kGemPut = {1052.5f, 123.6f, 873.3f, 0, 0, 0};
constexpr VECTOR kEv0034NyruAt = {1091.2f, 121.5f, 866.8f};
constexpr VECTOR kNyruStep = {1096.2f, 126.3f, 864.8f};
// Where the first form goes and where the second is created, so the change of form happens on the
// spot.
constexpr VECTOR kNyruPool = {1050.0f, 126.3f, 857.8f};
constexpr int32_t kEv0034NyruHeading = 2048, kNyruFrames = 80;
constexpr uint32_t kFeedRays[2] = {0xFFFF64FFu, 0x00FF1EFFu};
constexpr uint32_t kLeaveRays[2] = {0xFFFFFF96u, 0x00FFFFD2u};

// The two black bands of the snatch on the 640 x 480 screen.
constexpr float kUpperBand[8] = {0.0f, 0.0f, 0.0f, 130.0f, 640.0f, 0.0f, 640.0f, 80.0f};
constexpr float kLowerBand[8] = {0.0f, 230.0f, 0.0f, 480.0f, 640.0f, 280.0f, 640.0f, 480.0f};

constexpr VECTOR kEv0034Wide = {950.0f, 140.0f, 905.0f};
constexpr VECTOR kEv0034KipoView = {968.0f, 134.0f, 835.0f};
constexpr VECTOR kHandView = {965.0f, 150.0f, 880.0f};
constexpr VECTOR kEv0034NyruView = {1010.0f, 140.0f, 830.0f};
constexpr VECTOR kEv0034HoverView = {1000.0f, 140.0f, 850.0f};
constexpr VECTOR kResolveView = {1030.0f, 134.0f, 845.0f};

constexpr int32_t kEv0034LineCount = 22;
// Clips 649 to 667 carry these lines: nineteen clips for twenty-two lines, because 656, 662 and
// 667 hold two each. The index is what Ev0034Play passes, so order and length must match in the
// five tables.
const char* const kEv0034Japanese[kEv0034LineCount] = {
    "\007Kore ga ano hito no hoshigatteta houseki...",
    "\007Ima da!",
    "\007A! Houseki ga!",
    "\007Fufufu, tashika ni itadaita.",
    "\007Nyru yo, sugata wo arawase!",
    "\007Are wa nanda!?",
    "\007Houseki wo... tabeteru!?",
    "\007Mita ka! Houseki wo kurau tabi ni",
    "\007Nyru wa tsuyoku naru no da!",
    "\007Nanatsu no houseki ga soroeba",
    "\007Nyru wa kanzen na sugata to naru.",
    "\007Soshite watashi wa",
    "\007kono sekai no ou to naru no da!",
    "\007Sonna koto sase nai zo!",
    "\007Fufufu, dekiru mono nara",
    "\007yatte miru ga ii!",
    "\007Ikacchatta...",
    "\007Nokori no houseki wo",
    "\007saki ni mitsukereba ii nda.",
    "\007Sou da ne! Issho ni sagasou!",
    "\007Yoshi,",
    "\007iku zo, Kipo!",
};
const char* const kEv0034English[kEv0034LineCount] = {
    "\007So this is the gem he was after...",
    "\007Now!",
    "\007Ah! The gem!",
    "\007Ho ho, I'll take that.",
    "\007Nyru, show yourself!",
    "\007What is that thing!?",
    "\007It's... eating the gem!?",
    "\007You see! With every gem it eats",
    "\007Nyru grows stronger!",
    "\007When the seven gems are together",
    "\007Nyru will be complete.",
    "\007And then I",
    "\007shall rule this world!",
    "\007We won't let you!",
    "\007Ho ho, then try",
    "\007and stop me!",
    "\007He got away...",
    "\007We just have to find",
    "\007the other gems before he does.",
    "\007Right! Let's look for them together!",
    "\007All right,",
    "\007let's go, Kipo!",
};
const char* const kEv0034French[kEv0034LineCount] = {
    "\007C'est donc la pierre qu'il voulait...",
    "\007Maintenant !",
    "\007Ah ! La pierre !",
    "\007Ho ho, je la prends.",
    "\007Nyru, montre-toi !",
    "\007Qu'est-ce que c'est !?",
    "\007Il... mange la pierre !?",
    "\007Vous voyez ! A chaque pierre",
    "\007Nyru devient plus fort !",
    "\007Quand les sept pierres seront reunies",
    "\007Nyru sera complet.",
    "\007Et alors",
    "\007je regnerai sur ce monde !",
    "\007On ne te laissera pas faire !",
    "\007Ho ho, essayez donc",
    "\007de m'arreter !",
    "\007Il s'est enfui...",
    "\007Il suffit de trouver",
    "\007les autres pierres avant lui.",
    "\007Oui ! Cherchons-les ensemble !",
    "\007Allez,",
    "\007on y va, Kipo !",
};
const char* const kEv0034Spanish[kEv0034LineCount] = {
    "\007Asi que esta es la gema que queria...",
    "\007Ahora!",
    "\007Ah! La gema!",
    "\007Jo jo, me la llevo.",
    "\007Nyru, muestrate!",
    "\007Que es eso!?",
    "\007Se... esta comiendo la gema!?",
    "\007Lo veis! Con cada gema",
    "\007Nyru se hace mas fuerte!",
    "\007Cuando reuna las siete gemas",
    "\007Nyru estara completo.",
    "\007Y entonces",
    "\007gobernare este mundo!",
    "\007No te dejaremos!",
    "\007Jo jo, intentad",
    "\007detenerme!",
    "\007Se ha escapado...",
    "\007Solo tenemos que encontrar",
    "\007las otras gemas antes que el.",
    "\007Si! Busquemoslas juntos!",
    "\007Vamos,",
    "\007en marcha, Kipo!",
};
const char* const kEv0034German[kEv0034LineCount] = {
    "\007Das ist also der Edelstein, den er wollte...",
    "\007Jetzt!",
    "\007Ah! Der Edelstein!",
    "\007Ho ho, den nehme ich.",
    "\007Nyru, zeig dich!",
    "\007Was ist das!?",
    "\007Es... frisst den Edelstein!?",
    "\007Seht ihr! Mit jedem Edelstein",
    "\007wird Nyru staerker!",
    "\007Sind die sieben Edelsteine vereint,",
    "\007ist Nyru vollkommen.",
    "\007Und dann",
    "\007werde ich diese Welt beherrschen!",
    "\007Das lassen wir nicht zu!",
    "\007Ho ho, dann versucht",
    "\007mich aufzuhalten!",
    "\007Er ist entkommen...",
    "\007Wir muessen die anderen Edelsteine",
    "\007nur vor ihm finden.",
    "\007Genau! Suchen wir sie zusammen!",
    "\007Also,",
    "\007los geht's, Kipo!",
};
constexpr Subtitles kEv0034Subtitles = {
    {kEv0034Japanese, kEv0034English, kEv0034French, kEv0034Spanish, kEv0034German, nullptr},
    kEv0034LineCount};

TEXNAME g_ev0034GemTextures[1];
TEXNAME g_ev0034HoverTextures[35];
TEXNAME g_ev0034HandTextures[7];
TEXNAME g_ev0034TorvoTextures[16];
TEXLIST g_ev0034GemList = {g_ev0034GemTextures, 1};
TEXLIST g_ev0034HoverList = {g_ev0034HoverTextures, 35};
TEXLIST g_ev0034HandList = {g_ev0034HandTextures, 7};
TEXLIST g_ev0034TorvoList = {g_ev0034TorvoTextures, 16};
// The creature's entry has no list of its own, so the array ends there.
const EventTexlistEntry kEv0034Texlists[] = {
    {"M_JQ_PURPLE", &g_ev0034GemList},
    {"EV_HOVRIK0", &g_ev0034HoverList},
    {"MGHAND", &g_ev0034HandList},
    {"TORVO", &g_ev0034TorvoList},
    {"NYRU0", nullptr},
};

// One handle for each actor the scene may have to remove. The single fade handle serves two fades
// in turn, so the first must be dropped before the second is kept.
TaskHandle g_ev0034Gem;
TaskHandle g_ev0034Fade;
TaskHandle g_ev0034Smoke[2];
TaskHandle g_ev0034Hand[kHands];
TaskHandle g_ev0034Band[2];

Task* Ev0034Gem() {
    return EV_ObjectOf(&g_ev0034Gem);
}
Task* Ev0034Hand(int32_t n) {
    // No range check here: n must be 0 to 2. Callers from outside go through ev0034_GetHand, which
    // tests it.
    return TaskFromHandle(g_ev0034Hand[n]);
}

void Ev0034Line(int32_t n) {
    EV_ShowMsg(LineOf(kEv0034Subtitles, n));
}

void Ev0034Say(int32_t clip, int32_t line) {
    // Takes no speaker, since this scene moves no lips. Lines that must overlap with action play
    // their clip and show their text directly instead.
    EV_PlayVoice(clip);
    Ev0034Line(line);
    EV_Wait(1);
    EV_WaitVoice();
}

void SetSmoke(int32_t n, float scale, float grey, const VECTOR& at, int16_t every) {
    // A slot whose emitter is still alive is left as it is: the new values are not applied. To
    // change one, drop it first or alter the emitter itself, as the scene does with emitter 0.
    if (TaskFromHandle(g_ev0034Smoke[n]) != nullptr) return;
    Task* smoke = EV_CreateSmokeEmitter();
    // Kept before the parameters are asked for, so the emitter can still be dropped if there are
    // none to fill in.
    Keep(&g_ev0034Smoke[n], smoke);
    if (SpriteEffectParams* puff = EV_SmokeEmitterParams(smoke)) {
        puff->scale = scale;
        puff->alpha = 1.0f;
        puff->red = puff->green = puff->blue = grey;
        EV_SetPosition(smoke, at.x, at.y, at.z);
        // On an emitter these two angle fields hold the value of every, not a direction.
        smoke->work->angle.x = every;
        smoke->work->angle.y = every;
    }
}

// With clear the new motion replaces what the vehicle was doing. Without it the motion is queued
// behind, which is how a motion played once is followed by a looping one.
void Ev0034Hover(int32_t frames, float speed, uint32_t mode, int32_t link, bool clear = true) {
    Task* hover = EV_GetHovercraft();
    if (clear) EV_ClearActions(hover);
    EV_QueueAction(hover, HoverMotion(frames), &g_ev0034HoverList, speed, mode, link);
}

void Ev0034GemAction(int32_t frames, float speed, int32_t link) {
    // The gem's motion carries the same number as the Kipo motion it goes with, so callers pass
    // matching numbers and speeds.
    SetAction(Ev0034Gem(), GetKipoGemAction(KipoGemPurple, frames), &g_ev0034GemList, speed, kLoop, link);
}

int32_t Ev0034TurnTo(int32_t from, int32_t to) {
    // Gives the short way round as a signed turn. In the opening the vehicle goes from heading
    // 63232 to 20480: the plain difference is -42752, which in 16 bits becomes +22784, about 125
    // degrees forward.
    return static_cast<int16_t>(static_cast<uint16_t>(to - from));
}

// The hover vehicle turns to the heading over n frames, its jets kept.
void HoverHeading(int32_t heading, int32_t frames) {
    const Task* hover = EV_GetHovercraft();
    if (hover == nullptr) return;
    // The turn call takes an amount, not a goal, so the amount comes from the present heading.
    // Calling this while an earlier turn is still running measures from wherever that turn has got
    // to.
    EV_HovercraftTurnBy(0, Ev0034TurnTo(hover->work->angle.y, heading), 0, frames, 1);
}

// Open and close, once.
void Ev0034Snap(Task* hand, int32_t lastWait) {
    // Takes 3 plus lastWait in all, and the caller's script stands still meanwhile; moves already
    // started go on.
    EV_GrabHandSetMode(hand, kGrabHandOpen);
    EV_Wait(3);
    EV_GrabHandSetMode(hand, kGrabHandClose);
    EV_Wait(lastWait);
}

// Plays the scene in one run. Actors no longer needed are dropped along the way, often behind a
// fade; what remains is left for Ev0034Release.
void Ev0034Play() {
    // Every handle is cleared before use. A stale one that still resolved would make SetSmoke
    // return early, and the end phase could drop an actor that isn't this scene's.
    g_ev0034Gem = g_ev0034Fade = TaskHandle{};
    for (TaskHandle& h : g_ev0034Smoke)
        h = TaskHandle{};
    for (TaskHandle& h : g_ev0034Hand)
        h = TaskHandle{};
    for (TaskHandle& h : g_ev0034Band)
        h = TaskHandle{};
    LoadSEBank(kEv0034SEBankRow);
    EV_AllocSoundSlots(kEv0034SoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);

    EV_CreateHovercraft(kEv0034Hover.x, kEv0034Hover.y, kEv0034Hover.z, kEv0034Hover.ax, kEv0034Hover.ay,
                        kEv0034Hover.az);
    Ev0034Hover(16, 1.1f, kLoop, 0);
    // Two emitters with different size, shade and rate; the second is dropped before the snatch,
    // the first stays until the end phase.
    SetSmoke(0, 4.0f, 0.9f, {1054.3f, 144.5f, 871.0f}, 4);
    SetSmoke(1, 2.5f, 0.65f, {1046.3f, 147.5f, 898.5f}, 5);
    Task* kipo = KipoTask();
    Place(kipo, kEv0034KipoStart);
    Task* torvo = EV_CreateCharacter(kTorvoSlot, TorvoMain, kEv0034TorvoStart.x, kEv0034TorvoStart.y,
                                     kEv0034TorvoStart.z, kEv0034TorvoStart.ax, kEv0034TorvoStart.ay,
                                     kEv0034TorvoStart.az);
    EV_CreateObject(&g_ev0034Gem, kEv0034KipoStart.x, kEv0034KipoStart.y, kEv0034KipoStart.z, 0,
                    kEv0034KipoStart.ay, 0);
    CameraLook(kLinear, 0, kEv0034Wide, {kEv0034Hover.x, kEv0034Hover.y, kEv0034Hover.z});
    EV_Wait(1);
    Place(torvo, kEv0034TorvoStart);
    // As in the other two scenes, the gem's ground mode is set only after the new actors have had
    // a wait.
    EV_SetGroundMode(Ev0034Gem(), 0);
    EV_Wait(5);

    // The damaged vehicle rights itself.
    if (const Task* hover = EV_GetHovercraft())
        EV_HovercraftMoveTurn(
            kEv0034Hover.x, kEv0034Hover.y, kEv0034Hover.z, Ev0034TurnTo(hover->work->angle.x, 512),
            Ev0034TurnTo(hover->work->angle.y, 20480), Ev0034TurnTo(hover->work->angle.z, 8960), 140, 1);
    EV_PlaySoundSlot(3, 1112, kEv0034SlotFrames);
    EV_SoundSlotVolume(3, 115, 0);
    EV_Wait(30);
    EV_PlaySE(25, 90, 0, 0);
    EV_Wait(40);
    EV_PlaySE(25, 20, 0, 0);
    EV_PlaySE(25, -20, 0, 0);
    // Moved at 70, halfway through the 140 of the righting turn, since the emitter doesn't follow
    // the vehicle by itself.
    if (Task* smoke = TaskFromHandle(g_ev0034Smoke[0])) EV_SetPosition(smoke, 1030.3f, 129.5f, 874.6f);
    EV_Wait(110);
    EV_PlaySE(25, -20, 0, 0);
    EV_SoundSlotVolume(3, 80, 0);
    // The waits above add up to 180, so the turn of 140 is finished before the mode changes.
    EV_HovercraftSetMode(kEv0034Carried);
    EV_Wait(110);

    // Kipo looks at the gem.
    EV_SoundSlotVolume(3, 60, 0);
    CameraLook(kLinear, 0, kEv0034KipoView, kipo->work->position);
    EV_SetAngle(kipo, 0, 34904, 0);
    // The gem takes Kipo's pose after he has been turned, so it starts with his new heading.
    if (Task* gem = Ev0034Gem()) {
        gem->work->position = kipo->work->position;
        gem->work->angle = kipo->work->angle;
    }
    Ev0034GemAction(32, 0.8f, 0);
    SetAction(kipo, KipoMotion(32), KipoTexList(), 0.8f, kLoop, 0);
    EV_MoveToPointEx(kipo, kKipoSteps.x, kKipoSteps.y, kKipoSteps.z, 0.2f, 0.06f);
    // Kipo steps forward while holding the gem. The carry with no offset keeps it on him for 160;
    // without it the gem would stay where he started.
    EV_CarryEntity(Ev0034Gem(), 0.0f, 0.0f, 0.0f, 160, kipo);
    EV_PlayVoice(649);
    Ev0034Line(0);
    EV_Wait(60);
    EV_ClearActions(EV_GetHovercraft());
    EV_WaitVoice();
    EV_MsgClose();
    Drop(&g_ev0034Smoke[1]);
    Place(kipo, kKipoHolds);
    Place(torvo, kEv0034TorvoBeside);
    EV_StopSoundSlot(3);

    // The snatch.
    Keep(&g_ev0034Band[0], EV_CreateScreenPolygon(kUpperBand, 4, 0x00000000u));
    // The bands are created with colour value 0 and then faded in over 6 to levels 117 and 128.
    Keep(&g_ev0034Band[1], EV_CreateScreenPolygon(kLowerBand, 4, 0x00000000u));
    EV_ScreenPolygonFade(TaskFromHandle(g_ev0034Band[0]), 117, 6);
    EV_ScreenPolygonFade(TaskFromHandle(g_ev0034Band[1]), 128, 6);
    CameraLook(kLinear, 0, kHandView, kipo->work->position);
    Ev0034Line(1);
    EV_PlaySE(1333, 128, 0, 0);
    EV_PlayVoice(650);
    EV_Wait(12);
    EV_ScreenPolygonFade(TaskFromHandle(g_ev0034Band[0]), 0, 16);
    EV_ScreenPolygonFade(TaskFromHandle(g_ev0034Band[1]), 0, 16);
    EV_Wait(14);
    Drop(&g_ev0034Band[0]);
    Drop(&g_ev0034Band[1]);
    SetBGM(kEv0034GrauvikTheme);
    EV_Wait(20);

    EV_PlaySoundSlot(1, 1334, kEv0034SlotFrames);
    EV_SoundSlotVolume(1, 115, 0);
    EV_SoundSlotPan(1, 20, 0);
    // Both hands set out at once for a reach of 25, each from its own start.
    for (int32_t n = 0; n < 2; ++n) {
        const Pose& p = kHands0[n];
        Keep(&g_ev0034Hand[n], EV_CreateGrabHand(p.x, p.y, p.z, p.ax, p.ay, p.az));
        EV_GrabHandSetSpeed(Ev0034Hand(n), 4608, 4608);
        EV_MoveEntity(Ev0034Hand(n), p.x, p.y, p.z, kHandsReach[n].x, kHandsReach[n].y, kHandsReach[n].z, 25);
    }
    SetAction(torvo, TorvoMotion(15), TorvoTexList(), 0.4f, kLoop, 4);
    // The carry from Kipo may still be running and would pull the gem back to him, so it is ended
    // before the gem is placed by hand.
    EV_StopEntityMovers(Ev0034Gem());
    Place(kipo, {kKipoHolds.x, kKipoHolds.y, kKipoHolds.z, 0, 1872, 0});
    Place(Ev0034Gem(), {kKipoHolds.x, kKipoHolds.y, kKipoHolds.z, 0, 1872, 0});
    // Three snaps of 6 and a last one of 4 make 22, nearly the whole of the 25 the hands take to
    // reach out.
    for (int32_t i = 0; i < 4; ++i)
        Ev0034Snap(Ev0034Hand(0), i < 3 ? 3 : 1);

    if (Task* smoke = TaskFromHandle(g_ev0034Smoke[0])) smoke->work->angle.x = smoke->work->angle.y = 0;
    // Here the gem leaves Kipo's pose for the first time and gets a place of its own, ready for
    // the third hand.
    Place(Ev0034Gem(), {981.8f, 130.5f, 852.7f, 0, 12288, 0});
    Keep(&g_ev0034Hand[2], EV_CreateGrabHand(kThirdHand.x, kThirdHand.y, kThirdHand.z, kThirdHand.ax,
                                             kThirdHand.ay, kThirdHand.az));
    EV_MoveEntity(Ev0034Hand(2), kThirdHand.x, kThirdHand.y, kThirdHand.z, 988.0f, 128.0f, 856.7f, 7);
    EV_SoundSlotVolume(1, 105, 0);
    EV_SoundSlotPan(1, -20, 0);
    EV_SoundSlotPitch(1, -1214, 0);
    // The third hand's move takes 7; this snap of 6 fills the time until the catch.
    Ev0034Snap(Ev0034Hand(0), 3);

    // The catch.
    EV_PlaySE(1335, 118, 0, 0);
    StartVibration(0, 2);
    SetAction(torvo, TorvoMotion(15), TorvoTexList(), 0.5f, kLoop, 1);
    // A chain of three: motions 44 and 26 play once each and lead into motion 5, which loops.
    // SetAction starts it afresh and the queued ones wait their turn.
    SetAction(kipo, KipoMotion(44), KipoTexList(), 1.2f, kOnce, 1);
    EV_QueueAction(kipo, KipoMotion(26), KipoTexList(), 1.2f, kOnce, 1);
    EV_QueueAction(kipo, KipoMotion(5), KipoTexList(), 1.2f, kLoop, 1);
    EV_SoundSlotPitch(1, 1214, 0);
    // The pitch is first thrown up to 1214 at once and then slides down to -1214 over 110.
    EV_SoundSlotPitch(1, -1214, 110);
    Ev0034GemAction(5, 1.0f, 1);
    EV_StopEntityMovers(Ev0034Gem());
    // An endless carry: the gem hangs on the third hand at a fixed offset until its movers are
    // stopped, so each handover below begins with such a stop.
    EV_CarryEntity(Ev0034Gem(), -3.94f, 2.91f, -3.92f, kEventMoverEndless, Ev0034Hand(2));
    EV_Wait(3);

    SetAction(torvo, TorvoMotion(15), TorvoTexList(), 0.4f, kOnce, 4);
    EV_QueueAction(torvo, TorvoMotion(15, 1), TorvoTexList(), 0.4f, kLoop, 4);
    EV_PlayVoice(651);
    Ev0034Line(2);
    EV_MoveEntity(Ev0034Hand(2), 987.5f, 131.8f, 857.9f, 998.58f, 170.42f, 887.77f, 40);
    EV_Wait(40);
    EV_WaitVoice();
    EV_StopEntityMovers(Ev0034Gem());
    // From the third hand the gem passes to hand 0, which then draws back towards the vehicle with
    // it.
    EV_CarryEntity(Ev0034Gem(), -7.35f, 17.5f, -0.1f, 55, Ev0034Hand(0));
    for (int32_t n = 0; n < 2; ++n) {
        const Task* hand = Ev0034Hand(n);
        // The hand is read through its pointer below, so one that no longer exists is skipped.
        if (hand == nullptr) continue;
        // Starting from the hand's present position, not from the planned end of its reach, means
        // it can't jump if the reach ended elsewhere.
        const VECTOR at = hand->work->position;
        EV_MoveEntity(Ev0034Hand(n), at.x, at.y, at.z, kHands0[n].x, kHands0[n].y, kHands0[n].z, 45);
    }
    EV_Wait(50);

    // Grauvik holds the gem over the water.
    EV_MsgClose();
    Ev0034GemAction(32, 1.08f, 0);
    // Hand 0 is still the gem's carrier when it is dropped. No wait may come between this and the
    // stop of the gem's movers a few lines down, or the carry would run on without its hand.
    Drop(&g_ev0034Hand[0]);
    Drop(&g_ev0034Hand[1]);
    EV_StopEntityMovers(Ev0034Hand(2));
    // Lowers the third hand by 29, from 144.058 to 115.058, over 120. The waits that follow come
    // to 137, so it has arrived before it is dropped.
    EV_MoveTurnEntity(Ev0034Hand(2), 1055.24f, 144.058f, 886.63f, 1055.24f, 115.058f, 886.63f, 0, 20480,
                      32768, 0, 53248, 32768, 120);
    Ev0034Hover(33, 1.1f, kLoop, 0);
    // Takes back the tilt of the opening, 512 - 512 and 8960 - 8960, and adds half a turn, all in
    // one step. The heading goes from 20480 to -12288, which is 53248.
    EV_HovercraftTurnBy(-512, -32768, -8960, 1, 1);
    EV_StopEntityMovers(Ev0034Gem());
    Place(Ev0034Gem(), kGemPut);
    EV_SoundSlotVolume(1, 70, 0);
    EV_SoundSlotPan(1, -20, 0);
    EV_SoundSlotPitch(1, -1440, 0);
    CameraLook(kLinear, 0, kEv0034HoverView, {kGemPut.x, kGemPut.y, kGemPut.z});
    EV_Wait(5);
    EV_HovercraftSetMode(kEv0034Carried);
    EV_Wait(32);
    EV_PlaySE(1336, 0, 0, 0);
    EV_Wait(100);

    Drop(&g_ev0034Hand[2]);
    SetAction(torvo, TorvoMotion(15), TorvoTexList(), 0.8f, kLoop, 8);
    EV_StopSoundSlot(1);
    Ev0034Say(652, 3);
    Place(kipo, {981.0f, 126.4f, 868.8f, 0, 13312, 0});
    Place(torvo, {980.0f, 126.4f, 843.8f, 0, 13312, 0});
    EV_Wait(19);

    // The creature rises.
    EV_PlaySoundSlot(2, 1337, kEv0034SlotFrames);
    EV_SoundSlotVolume(2, 20, 0);
    EV_SoundSlotVolume(2, 30, 80);
    EV_CreateNyru(kEv0034NyruAt.x, kEv0034NyruAt.y, kEv0034NyruAt.z, 0, kEv0034NyruHeading, 0, kNyruFrames);
    EV_NyruStand();
    // The next move order comes after 50 of these 60, so the creature changes course before the
    // step is complete.
    EV_NyruMoveTo(kNyruStep.x, kNyruStep.y, kNyruStep.z, 60);
    CameraLook(kLinear, 0, kEv0034NyruView, kNyruStep);
    EV_PlayVoice(653);
    Ev0034Line(4);
    EV_Wait(50);
    EV_NyruMoveTo(kNyruPool.x, kNyruPool.y, kNyruPool.z, 90);
    EV_Wait(70);
    EV_NyruMelt();
    EV_Wait(120);

    EV_LookAtPoint(kipo, 1052.5f, 148.6f, 863.87f);
    SetAction(torvo, TorvoMotion(8), TorvoTexList(), 0.5f, kOnce, 1);
    EV_QueueAction(torvo, TorvoMotion(15), TorvoTexList(), 0.5f, kLoop, 1);
    EV_PlayVoice(654);
    Ev0034Line(5);
    EV_Wait(40);
    // Started 40 after the clip before it, with no wait for that voice: the two exclamations
    // follow the action and not the length of the recordings.
    EV_PlayVoice(655);
    Ev0034Line(6);
    EV_Wait(40);
    EV_Wait(20);

    // It swallows the gem and changes.
    Ev0034Hover(50, 1.0f, kOnce, 8);
    // The gem travels for 55. The rays start after 50 and the gem is freed at 58, so it vanishes
    // just after arriving and inside the light.
    EV_MoveTurnEntity(Ev0034Gem(), kGemPut.x, kGemPut.y, kGemPut.z, 1070.5f, 130.7f, 847.27f, 0, 0, 0, 0,
                      16384, 12288, 55);
    EV_Wait(50);
    EV_CreateLightRays(1051.2f, 136.0f, 857.8f, 3, 10, 0.4f, 2.0f, kFeedRays, 0);
    EV_Wait(8);
    EV_FreeObject(&g_ev0034Gem);
    // Slot 2 is stopped here and started again for the new form with a much lower volume.
    EV_StopSoundSlot(2);
    EV_NyruRise();
    EV_PlaySE(1338, 125, 0, 0);
    Keep(&g_ev0034Fade, EV_CreateFade(0.04f, 0.04f, 1.0f, 0.85f, 1.0f));
    EV_Wait(16);
    // The first form is exchanged for the second under the fade, at the same place and heading, so
    // the change itself isn't seen as a jump.
    EV_DeleteNyru();
    EV_CreateNyruD(kNyruPool.x, kNyruPool.y, kNyruPool.z, 0, kEv0034NyruHeading, 0, kNyruFrames);
    EV_NyruDStand();
    EV_NyruDSetMotionSpeed(0.3f);
    EV_PlaySoundSlot(2, 1337, kEv0034SlotFrames);
    EV_SoundSlotVolume(2, -20, 0);
    EV_Wait(33);
    EV_DeleteLightRays();
    // The fade is turned round by giving it a negative step; it is dropped only after a wait of
    // 110.
    EV_SetFadeStep(TaskFromHandle(g_ev0034Fade), -0.02f);
    EV_Wait(110);
    Drop(&g_ev0034Fade);

    // Grauvik's plan.
    CameraLook(kLinear, 0, kEv0034HoverView, {kEv0034Hover.x, kEv0034Hover.y, kEv0034Hover.z});
    Ev0034Hover(60, 1.2f, kOnce, 8);
    // The last argument keeps the motion queued just above: it plays once, then this one loops.
    // Clearing here would lose the first.
    Ev0034Hover(30, 1.2f, kLoop, 8, false);
    EV_PlayVoice(656);
    Ev0034Line(7);
    EV_Wait(40);
    // Still clip 656; only the text changes, 40 after the voice began.
    Ev0034Line(8);
    EV_WaitVoice();
    HoverHeading(17152, 80);
    Ev0034Hover(30, 0.75f, kLoop, 0);
    Ev0034Say(657, 9);
    EV_HovercraftSetMode(kEv0034Carried);
    Ev0034Hover(60, 1.0f, kLoop, 8);
    Ev0034Say(658, 10);
    Ev0034Hover(30, 1.0f, kOnce, 8);
    Ev0034Hover(30, 1.0f, kLoop, 8, false);
    Ev0034Say(659, 11);
    Ev0034Say(660, 12);
    EV_HovercraftSetMode(kEv0034Carried);
    Ev0034Hover(60, 1.3f, kLoop, 8);
    Ev0034Say(661, 13);
    EV_PlayVoice(662);
    Ev0034Line(14);
    EV_Wait(45);
    Ev0034Line(15);
    // 65536 - 8192 is heading 57344. If the vehicle stands at 17152 from the earlier turn, it
    // swings back by 25344 and not forward by 40192.
    HoverHeading(65536 - 8192, 60);
    EV_WaitVoice();
    EV_MsgClose();

    // He leaves.
    Ev0034Hover(40, 1.0f, kOnce, 0);
    EV_Wait(38);
    Ev0034Hover(60, 1.3f, kLoop, 0);
    EV_CreateLightRays(1030.2f, 130.86f, 873.8f, 4, 6, 0.8f, 2.5f, kLeaveRays, 0);
    SetAction(torvo, TorvoMotion(15), TorvoTexList(), 0.9f, kLoop, 0);
    // The handle is free again because the first fade was dropped. Behind this one the vehicle and
    // the creature are deleted, 85 after it begins.
    Keep(&g_ev0034Fade, EV_CreateFade(0.1f, 0.05f, 1.0f, 1.0f, 0.9f));
    EV_Wait(5);
    EV_PlaySE(1339, 120, 0, 0);
    EV_Wait(30);
    EV_DeleteLightRays();
    EV_Wait(50);
    EV_DeleteHovercraft();
    EV_DeleteNyruD();
    EV_SetFadeStep(TaskFromHandle(g_ev0034Fade), -0.04f);
    EV_Wait(50);
    Drop(&g_ev0034Fade);
    EV_Wait(10);
    EV_StopSoundSlot(2);

    // The resolve.
    Place(torvo, {968.0f, 126.6f, 858.0f, 0, 17920, 0});
    SetAction(torvo, TorvoGameAction(kEv0034TorvoRun), TorvoTexList(), 1.0f, kLoop, 1);
    SetAction(kipo, KipoGameAction(kEv0034KipoRun), KipoTexList(), 1.0f, kLoop, 1);
    EV_MoveToPointEx(torvo, 1008.2f, 126.6f, 879.1f, 1.0f, 0.1f);
    EV_MoveToPointEx(kipo, 997.0f, 126.6f, 857.94f, 1.0f, 0.1f);
    CameraLook(kLinear, 0, kResolveView, {1000.0f, 130.0f, 865.0f});
    // Both runs are waited for one after the other, so the scene goes on when the slower of the
    // two has arrived.
    EV_WaitMove(torvo);
    EV_WaitMove(kipo);
    SetAction(torvo, TorvoMotion(15), TorvoTexList(), 0.5f, kOnce, 4);
    SetAction(kipo, KipoGameAction(kEv0034KipoStand), KipoTexList(), 1.0f, kLoop, 1);
    EV_Wait(20);
    EV_SetAngle(torvo, 0, 23552, 0);
    // Kipo is set at a new spot and heading just before the last talk, not left where his run
    // ended.
    Place(kipo, {1013.0f, 126.6f, 862.5f, 0, 64768, 0});
    Ev0034Say(663, 16);
    EV_SetAngle(torvo, 0, 6400, 0);
    Ev0034Say(664, 17);
    Ev0034Say(665, 18);
    Ev0034Say(666, 19);
    EV_PlayVoice(667);
    Ev0034Line(20);
    EV_Wait(50);
    Ev0034Line(21);
    // The last text stays for at least 120, and longer if the voice is still speaking.
    EV_Wait(120);
    EV_WaitVoice();
    EV_Wait(20);
    EV_StopMovers();
}

void Ev0034Release() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    // Movers go before the actors they act on. Much of what follows was already removed during the
    // scene, but each item is asked for again, so the phase doesn't depend on how far the scene
    // got.
    EV_StopMovers();
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kTorvoSlot);
    EV_DeleteHovercraft();
    EV_FreeObject(&g_ev0034Gem);
    EV_DeleteNyru();
    EV_DeleteNyruD();
    EV_DeleteLightRays();
    // Handles are cleared at the start of Ev0034Play, so what is dropped here belongs to this run.
    Drop(&g_ev0034Fade);
    for (TaskHandle& h : g_ev0034Smoke)
        Drop(&h);
    for (TaskHandle& h : g_ev0034Hand)
        Drop(&h);
    EV_StopVoice();
    for (TaskHandle& h : g_ev0034Band)
        Drop(&h);
}

} // namespace

void ev0034_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0034Play();
    else if (phase == kEventPhaseEnd)
        Ev0034Release();
}

Task* ev0034_GetHand(int32_t n) {
    // Any index outside 0 to 2 gives null and never reaches the array.
    return n >= 0 && n < kHands ? Ev0034Hand(n) : nullptr;
}

Task* ev0034_GetBand(int32_t n) {
    // Null also before the bands are made and after they are dropped, which is most of the scene.
    return n == 0 || n == 1 ? TaskFromHandle(g_ev0034Band[n]) : nullptr;
}

extern const EventHeader Event0034Header;
const EventHeader Event0034Header = {ev0034_main, kEv0034Texlists};

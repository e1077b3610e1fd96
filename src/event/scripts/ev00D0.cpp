// Event 0x0D0, the opening of character 7's story (Jundrel hub field): a light falls from the sky, the
// frog swallows the yellow Glinder it brought, grows a tail and hops off; the water creature rises from a
// puddle beside it and is gone again; Dunmo wakes and follows the frog on foot.
#include "content/dunmoeventart.h"
#include "content/effectsprites.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventfrog.h"
#include "event/eventnyru.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/eventprops.h"
#include "event/eventscript.h"
#include "lib3d/types.h"
#include "music.h"
#include "objects/spritepool.h"
#include "render/draw3d.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"
#include "vibration.h"

namespace {

// Plays the scene as one straight run of calls: each step starts moves, camera work or sounds,
// then waits a set number of frames while they run. ev00D0 picks Ev00D0Play or Ev00D0Finish by
// phase. The two share three task handles, for the frog, the Glinder and a temporary floor; Play
// clears them first and Finish releases what they still name, so the cleanup holds however far
// Play got. Finish also puts Dunmo on a fixed end spot, which makes the outcome independent of his
// walk.
constexpr int32_t kEv00D0Dunmo = 7;
// Stance and gait are entries in the action list of character 7. That 7 only picks the list; the
// actor himself is fetched as event character 0.
constexpr int32_t kEv00D0Stance = 23;
constexpr int32_t kEv00D0Gait = 16;
constexpr int32_t kEv00D0SoundBankRow = 110;
constexpr int32_t kEv00D0SoundSlots = 5;
constexpr int32_t kEv00D0GlowType = 7; // the common sparkle
constexpr VECTOR kEv00D0LightAt = {700.0f, 490.0f, -597.0f};
constexpr VECTOR kLightFall = {0.01f, -3.6f, -0.12f};
// About 27.6 units along x past the last walk point in Play (1196.19 to 1168.58). Finish sets it
// directly, so a changed path needs a matching change here.
constexpr VECTOR kEv00D0EndAt = {1168.58f, 97.6f, -710.6f};
constexpr int32_t kEv00D0EndAngleY = 47184;
constexpr int32_t kEv00D0NormalView = 12743;

const char* const kEv00D0Japanese[] = {
    "\aFuaa... yoku neta.",
    "\aN? Guribo?",
    "\aOmae, sono shippo wa doo shita!?",
    "\aA! Ore no omamori!",
    "\aMaa... nonde shimatta...",
    "\aKora, Guribo! Hakidase!",
    "\aMatte! Doko e iku n da!",
    "\aMatte kure, Guribo-!",
};
const char* const kEv00D0English[] = {
    "\aYaawn... what a nap.",         "\aHm? Gribbo?",
    "\aWhat happened to your tail!?", "\aHey! My lucky charm!",
    "\aOh no... he swallowed it...",  "\aGribbo! Spit it out!",
    "\aWait! Where are you going?",   "\aCome back, Gribbo!",
};
const char* const kEv00D0French[] = {
    "\aAaah... quelle sieste.",   "\aHein ? Gribbo ?",           "\aQu'est-il arrive a ta queue ?!",
    "\aHe ! Mon porte-bonheur !", "\aOh non... il l'a avale...", "\aGribbo ! Recrache-le !",
    "\aAttends ! Ou vas-tu ?",    "\aReviens, Gribbo !",
};
const char* const kEv00D0Spanish[] = {
    "\aAaah... que siesta.",          "\aEh? Gribbo?",
    "\aQue le ha pasado a tu cola!?", "\aEh! Mi amuleto!",
    "\aOh no... se lo ha tragado...", "\aGribbo! Escupelo!",
    "\aEspera! Adonde vas?",          "\aVuelve, Gribbo!",
};
const char* const kEv00D0German[] = {
    "\aGaehn... was fuer ein Nickerchen.",
    "\aHm? Gribbo?",
    "\aWas ist mit deinem Schwanz passiert!?",
    "\aHe! Mein Gluecksbringer!",
    "\aOh nein... er hat ihn verschluckt...",
    "\aGribbo! Spuck ihn aus!",
    "\aWarte! Wo willst du hin?",
    "\aKomm zurueck, Gribbo!",
};
// Has to equal the number of strings in each of the five subtitle lists, which the compiler does
// not compare. The mouth arrays are sized by it: an extra string there fails to compile, a missing
// one leaves a null pointer.
constexpr int32_t kEv00D0Lines = 8;
constexpr EventSubtitleTable kEv00D0Subtitles = {
    {kEv00D0Japanese, kEv00D0English, kEv00D0French, kEv00D0Spanish, kEv00D0German, nullptr}, kEv00D0Lines};
constexpr const char* kEv00D0MouthJa[kEv00D0Lines] = {"Uaa0ououa",  "N0Uio",     "Oae0ooioaoooia",
                                                      "A0Oeoooaoi", "Aa0ooeiaa", "Ooa0Uio0Aiae",
                                                      "Ae0Ooeiuaa", "Aeue0Uio"};
constexpr const char* kEv00D0MouthEn[kEv00D0Lines] = {"Aaa0aaa",   "M0Io",     "Ooaeeooiai", "Ei0Aiiai",
                                                      "Oo0eaoeei", "Io0Iiiou", "Ei0Eeaouoi", "Oaa0Io"};

constexpr uint32_t kShapeFrogTextures = 4;
// TEXLIST only points at this storage, so the array and the count in the list have to change
// together; the shared constant sees to that.
TEXNAME g_ev00D0ShapeFrogTextures[kShapeFrogTextures] = {};
TEXLIST g_ev00D0ShapeFrogTexList = {g_ev00D0ShapeFrogTextures, kShapeFrogTextures};
constexpr uint32_t kEv00D0GemTextures = 4;
TEXNAME g_ev00D0GemTextures[kEv00D0GemTextures] = {};
TEXLIST g_gemTexList = {g_ev00D0GemTextures, kEv00D0GemTextures};

TaskHandle g_ev00D0Frog;
TaskHandle g_glinder;
TaskHandle g_ev00D0Floor;

const EventSprite* Light() {
    static SpriteRecord record{};
    // Both are static because the caller receives a pointer to sprite, and sprite in turn points
    // at record; neither may vanish when the function returns.
    static EventSprite sprite{nullptr, 0};
    // Filled by the first call that finds the sprite type. While the lookup yields null the entry
    // stays empty, is returned that way, and the next call tries again.
    if (sprite.sprite == nullptr) {
        if (const SpriteTypeDef* type = GetCommonSpriteType(kEv00D0GlowType)) {
            record = SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, type->texList, type->frames};
            sprite = EventSprite{&record, type->frameCount};
        }
    }
    return &sprite;
}

void Ev00D0Speak(Task* dunmo, int32_t line) {
    SpeakSubtitleLine(dunmo, kEv00D0MouthJa[line], kEv00D0MouthEn[line], 1315 + line, 40, kEv00D0Subtitles,
                      line);
}

// The hand-held shake of the landing: 16 turns of 3 to 6 frames about the shot's angle.
void Ev00D0Shake() {
    StartVibration(0, 8);
    for (int32_t i = 0; i < 16; ++i) {
        // The swing changes sides and shrinks by 20 each turn: +400, -380, +360, down to -100 at i
        // = 15.
        const int32_t side = (i % 2 == 0 ? 1 : -1) * (400 - i * 20);
        // Lengths cycle through 3, 4, 5 and 6 frames. Each wait is one frame shorter, so the next
        // turn begins before the last has run out; four turns wait 2 + 3 + 4 + 5 = 14 frames, the
        // whole shake 56.
        const int32_t frames = 3 + (i % 4);
        EV_CameraTurn(0, frames, 0xF000, 0x6000 + side, 0);
        if (i % 4 == 0) EV_PlaySE(1338, 0, 0, 0);
        EV_Wait(frames - 1);
    }
}

void Ev00D0Play() {
    // Old handles are dropped first: if this run is cut off before an object is made, Finish must
    // not find one left from an earlier run.
    g_ev00D0Frog = TaskHandle{};
    g_glinder = TaskHandle{};
    g_ev00D0Floor = TaskHandle{};
    LoadSEBank(kEv00D0SoundBankRow);
    EV_AllocSoundSlots(kEv00D0SoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");

    // 1. Dunmo asleep on his floor, the frog beside him.
    g_ev00D0Floor = MakeTaskHandle(EV_CreateEntityFloor(dunmo, 131.0f));
    EV_SetPosition(dunmo, 1292.83f, 130.0f, -725.2f);
    EV_SetAngle(dunmo, 0, 54016, 0);
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00D0Dunmo, kEv00D0Stance), dunmoTex, 1.0f, 1, 0);
    // The frog's angle is derived from Dunmo's, so a new angle for him has to be entered in both
    // calls.
    EV_CreateObjectFunc(&g_ev00D0Frog, EV_CreateFrog, 1292.83f, 142.0f, -725.2f, 0, 0x4000 - 54016, 0);
    EV_Wait(1);
    // Creation fills in only a handle; the task is read from it one frame later. The Glinder in
    // step 3 follows the same order.
    Task* frog = EV_ObjectOf(&g_ev00D0Frog);
    EV_CameraMove(0, 0, 1340.0f, 170.0f, -760.0f);
    EV_CameraTurn(0, 0, 0xF000, 0x6000, 0);
    EV_CameraMove(0, 20, 1330.0f, 165.0f, -752.0f);
    EV_Wait(20);
    // Set for 130 frames, but the script waits only 30 (8 + 21 + 1) before step 3 gives the camera
    // its next move.
    EV_CameraMove(0, 130, 1315.0f, 155.0f, -742.0f);

    // 2. A light falls.
    EV_AttachEffect(nullptr, 0, kEv00D0LightAt.x, kEv00D0LightAt.y, kEv00D0LightAt.z, Light());
    EV_SetEffectScale(0, -9.5f, -9.5f);
    EV_CreateSpinSprite(&kEv00D0LightAt, &kLightFall, 0.6f, 1.0f);
    EV_Wait(8);
    EV_DeleteEffectSlot(0);
    EV_Wait(21);

    // 3. The frog on the Glinder; the landing shakes.
    EV_SetPosition(frog, 1298.76f, 138.75f, -732.75f);
    EV_FrogSetMode(2);
    EV_QueueAction(dunmo, GetDunmoEventAction(DunmoGesture::kWakeUp), dunmoTex, 0.3f, 0, 16);
    EV_PlaySoundSlot(1, 1334, 240);
    // A time of 0 sets the starting volume at once; the next call then raises it over 60 frames
    // from that known level.
    EV_SoundSlotVolume(1, -110, 0);
    EV_SoundSlotVolume(1, -40, 60);
    EV_CreateObject(&g_glinder, 1290.84f, 126.57f, -685.465f, 0, 0, 0);
    EV_Wait(1);
    EV_QueueAction(EV_ObjectOf(&g_glinder), GetGlinderAction(), &g_gemTexList, 1.0f, 1, 0);
    EV_CameraMove(0, 150, 1305.0f, 148.0f, -722.0f);
    Ev00D0Shake();
    EV_SoundSlotVolume(1, -70, 30);

    // 4. The frog hops off; the water creature rises beside it and is gone.
    SetBGM(40);
    EV_CameraPerspective(0, 190, 9102);
    const VECTOR hops[] = {{1280.0f, 134.0f, -726.0f},
                           {1262.0f, 124.0f, -720.0f},
                           {1240.0f, 114.0f, -714.0f},
                           {1220.0f, 104.0f, -710.0f}};
    // Has to match the position given to the frog in step 3, or the first hop begins with a jump.
    // After that each hop starts where the one before ended.
    VECTOR from = {1298.76f, 138.75f, -732.75f};
    for (const VECTOR& h : hops) {
        // A 15-frame move inside a 16-frame wait leaves the frog one frame at rest on each point;
        // the four hops take 64 frames.
        EV_MoveEntity(frog, from.x, from.y, from.z, h.x, h.y, h.z, 15);
        EV_Wait(16);
        from = h;
    }
    // This move lasts as long as the two waits below together (60 + 85 = 145), so the creature is
    // deleted as the frog arrives.
    EV_MoveEntity(frog, from.x, from.y, from.z, 1137.74f, 99.6f, -707.98f, 145);
    EV_CreateNyru(1081.49f, 97.45f, -711.3f, 0, 0, 0, 44);
    EV_NyruRise();
    EV_PlaySoundSlot(2, 1333, 120);
    EV_Wait(60);
    EV_NyruMoveTo(1123.78f, 96.54f, -708.57f, 44);
    EV_Wait(85);
    EV_DeleteNyru();
    StopBGM();
    // The first call switches the view at once, the second takes it from there back to normal over
    // 160 frames.
    EV_CameraPerspective(0, 0, 182);
    EV_CameraPerspective(0, 160, kEv00D0NormalView);
    EV_FrogSetMode(7);
    EV_Wait(60);

    // 5. Dunmo wakes, the frog swallows the Glinder and he follows it.
    SetBGM(90);
    EV_CameraMove(0, 0, 1270.0f, 142.0f, -745.0f);
    EV_CameraAimEntity(0, 0, dunmo, 0.0f, 6.0f, 0.0f, 0);
    Ev00D0Speak(dunmo, 0);
    Ev00D0Speak(dunmo, 1);
    Ev00D0Speak(dunmo, 2);
    // The floor goes before Dunmo leaves his place: his walk points lie at y 122.3 and 117.3,
    // below its 131.
    if (Task* floor = TaskFromHandle(g_ev00D0Floor)) DestroyTask(floor);
    g_ev00D0Floor = TaskHandle{};
    // Starts from a point of its own, not from the end of the long move (x 1137.74). It stops
    // within 4 units of the Glinder, so that freeing the Glinder below reads as the frog
    // swallowing it.
    EV_MoveEntity(frog, 1229.8f, 112.0f, -702.825f, 1287.5f, 127.56f, -685.8f, 80);
    EV_Wait(80);
    Ev00D0Speak(dunmo, 3);
    EV_FreeObject(&g_glinder);
    EV_FrogSetMode(0);
    Ev00D0Speak(dunmo, 4);
    EV_FrogSetMode(6);
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00D0Dunmo, kEv00D0Gait), dunmoTex, 1.0f, 1, 16);
    // No wait follows either walk call; the spoken lines give the walk its time, and EV_ClearMove
    // ends what is left of it.
    EV_MoveToPoint(dunmo, 1244.19f, 122.3f, -706.04f);
    Ev00D0Speak(dunmo, 5);
    EV_MoveToPoint(dunmo, 1196.19f, 117.3f, -708.9f);
    Ev00D0Speak(dunmo, 6);
    Ev00D0Speak(dunmo, 7);
    EV_MsgClose();
    EV_ClearMove(dunmo);
    EV_Wait(20);
}

void Ev00D0Finish() {
    EV_CameraAimOff();
    EV_CameraEnd();
    EV_ControlOn();
    Task* dunmo = EV_GetCharacter(0);
    PlaceFacing(dunmo, kEv00D0EndAt, kEv00D0EndAngleY);
    EV_FrogSetMode(7);
    // Movers stop before the frog and the Glinder are freed, so none is left driving a task that
    // is gone.
    EV_StopMovers();
    EV_DeleteEffectSlot(0);
    EV_Wait(1);
    EV_DeleteNyru();
    if (Task* floor = TaskFromHandle(g_ev00D0Floor)) DestroyTask(floor);
    g_ev00D0Floor = TaskHandle{};
    EV_ResetCharacter(0);
    EV_FreeObject(&g_ev00D0Frog);
    EV_FreeObject(&g_glinder);
    EV_FreeSoundSlots();
    EV_StopVoice();
}

void ev00D0(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00D0Play();
    else if (phase == kEventPhaseEnd)
        Ev00D0Finish();
}

// "NYRU0" is the water creature's own list, loaded with it.
EventTexlistEntry g_ev00D0Texlists[] = {
    {"SHAPE_FROG", &g_ev00D0ShapeFrogTexList}, {"M_JQ_YELLOW", &g_gemTexList}, {nullptr, nullptr}};

} // namespace

// A const object at namespace scope has internal linkage in C++; declaring it extern first makes
// the header visible to other source files.
extern const EventHeader Ev00D0Header;
const EventHeader Ev00D0Header = {ev00D0, g_ev00D0Texlists};

// Event 0x047 in the jungle field: with the red gem in hand Kipo makes up his mind to chase the fortress;
// the underground hangar opens and the upgraded biplane rolls out and takes off. The hangar byte is left
// open (3) after a full play and shut (0) when the scene is skipped before the hangar opens.
#include "event/scripts/ev0047.h"

#include "content/lirraeventart.h"
#include "content/torvoflightart.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/scripts/kiposcenes.h"
#include "fields/jungle/jdfield.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

// Once ev0047_HideRider has run, the shared plane tree holds this node's address, so it must have
// static storage and outlive the scene.
OBJECT g_ev0047HiddenRider{};
// Set once and not cleared by the scene's end, so later plays reuse the links taken the first
// time. This relies on the rider node keeping the same child and sibling.
bool g_ev0047RiderLinked = false;

OBJECT* Ev0047SecondNode() {
    const TorvoPlaneArt& art = GetTorvoPlaneArt();
    if (art.ov2 == nullptr || art.ov2->child == nullptr) return nullptr;
    if (!g_ev0047RiderLinked && art.ov2Rider != nullptr) {
        // With the rider's own child and sibling copied, a walk of the tree still visits the same
        // number of nodes in the same order. Dropping the sibling would cut off whatever follows
        // the rider.
        g_ev0047HiddenRider.child = art.ov2Rider->child;
        g_ev0047HiddenRider.sibling = art.ov2Rider->sibling;
        g_ev0047HiddenRider.scl = {0.0f, 0.0f, 0.0f};
        g_ev0047RiderLinked = true;
    }
    return art.ov2->child->sibling;
}

} // namespace

// One link changes in a tree that is not private to this event, so the rider stays hidden for
// other users of the tree until ev0047_ShowRider is called.
void ev0047_HideRider() {
    if (OBJECT* second = Ev0047SecondNode(); second != nullptr && g_ev0047RiderLinked)
        second->sibling = &g_ev0047HiddenRider;
}

// Writes the rider pointer from the art instead of a saved old link, so it can be called twice, or
// without a hide before it.
void ev0047_ShowRider() {
    if (OBJECT* second = Ev0047SecondNode(); second != nullptr && g_ev0047RiderLinked)
        second->sibling = GetTorvoPlaneArt().ov2Rider;
}

namespace {

constexpr int32_t kEv0047SEBankRow = 89;
// The scene plays on slots 0 to 4. A further slot index needs a larger count here.
constexpr int32_t kEv0047SoundSlots = 5;
constexpr int32_t kEv0047SlotLong = 1800;
constexpr int32_t kEv0047KiposTheme = 93;
constexpr int32_t kEv0047GlowSlot = 0;
constexpr int32_t kEv0047GlowFrames = 8;
// The jungle field's hangar byte: 0 shut, 3 open.
constexpr int32_t kHangarByte = kJDWorkshopFlagB;
constexpr uint8_t kHangarShut = 0, kHangarOpen = 3;
constexpr int32_t kClunk = 1333, kEv0047Rumble = 1335, kEv0047Engine = 1338, kDoor = 1334,
                  kEv0047Whoosh = 1339;

constexpr VECTOR kGlowAt = {442.0f, -268.5f, 960.0f};
constexpr Pose kEv0047PlaneFar = {-738.9f, 1120.0f, 3336.6f, 0, 61440, 0};
// The position matches the first point of kEv0047Roll, so the plane does not jump when that path
// starts. Change the two together.
constexpr Pose kPlaneInHangar = {439.379f, -299.0f, 296.018f, 0, 21293, 0};
constexpr Pose kEv0047KipoStart = {1413.84f, 201.8f, 813.49f, 0, 21293, 0};
constexpr VECTOR kEv0047KipoAfter = {1527.3f, 192.8f, 694.49f};
constexpr VECTOR kEv0047FirstView = {1377.38f, 271.6f, 843.437f};
constexpr VECTOR kHangarView = {453.89f, -295.42f, 295.174f};
constexpr VECTOR kShaftFrom = {404.88f, 374.5f, 1676.3f};
constexpr VECTOR kShaftTo = {416.45f, 137.4f, 1743.19f};
constexpr VECTOR kEv0047RollFrom = {439.993f, -271.0f, 321.01f};
constexpr VECTOR kEv0047RollTo = {439.993f, -268.0f, 846.0f};

// The roll to the shaft and the climb out of it, a point a frame.
template <int32_t N> struct Ev0047Flight {
    ScriptMovePoint points[N];
    // Spaces N points evenly from one end to the other, both ends included, with t = i / (N - 1).
    // For the 120-point climb, z goes from 900 to 1700 in steps of 800 / 119, about 6.72: point 0
    // is at 900 and point 119 at 1700. N must be at least 2, or the division is by zero.
    constexpr Ev0047Flight(VECTOR from, VECTOR to) : points{} {
        for (int32_t i = 0; i < N; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(N - 1);
            points[i] = ScriptMovePoint{0,
                                        0,
                                        0,
                                        0,
                                        from.x + t * (to.x - from.x),
                                        from.y + t * (to.y - from.y),
                                        from.z + t * (to.z - from.z)};
        }
    }
};
// Ends at the same position as kEv0047RollFrom, which lets the later EV_MoveEntity in the take-off
// pick up where this path leaves the plane.
constexpr Ev0047Flight<60> kEv0047Roll({439.379f, -299.0f, 296.018f}, {439.993f, -271.0f, 321.01f});
// Starts with the x and y of kGlowAt and 60 short of it in z, so the plane climbs away from just
// behind the glow.
constexpr Ev0047Flight<120> kEv0047Climb({442.0f, -268.5f, 900.0f}, {420.0f, 300.0f, 1700.0f});
// The count here must equal the array's template argument; nothing ties the two numbers together.
constexpr ScriptMovePath kRollPath = {60, kEv0047Roll.points};
constexpr ScriptMovePath kEv0047ClimbPath = {120, kEv0047Climb.points};

constexpr int32_t kEv0047LineCount = 8;
constexpr int32_t kEv0047Voices[kEv0047LineCount] = {753, 754, 754, 755, 756, 757, 758, 758};
const char* const kEv0047Japanese[kEv0047LineCount] = {"\007Kore de mittsu...",
                                                       "\007Yousai wa sora no ue.",
                                                       "\007Oikakeru ni wa...",
                                                       "\007Sou da, ano hikouki ga aru!",
                                                       "\007Iku zo, Lirra wo tasuke ni!",
                                                       "\007Matte te ne, minna!",
                                                       "\007Hasshaa!",
                                                       "\007Tobe~!"};
const char* const kEv0047English[kEv0047LineCount] = {
    "\007That makes three...", "\007The fortress is up in the sky.",
    "\007To catch it...",      "\007That's it, I've got the biplane!",
    "\007Here I come, Lirra!", "\007Hang on, everyone!",
    "\007Take off!",           "\007Fly!"};
const char* const kEv0047French[kEv0047LineCount] = {
    "\007Et de trois...",       "\007La forteresse est dans le ciel.",
    "\007Pour la rattraper...", "\007Mais oui, j'ai le biplan !",
    "\007J'arrive, Lirra !",    "\007Tenez bon, tout le monde !",
    "\007Decollage !",          "\007Vole !"};
const char* const kEv0047Spanish[kEv0047LineCount] = {
    "\007Ya van tres...",     "\007La fortaleza esta en el cielo.",
    "\007Para alcanzarla...", "\007Eso es, tengo el biplano!",
    "\007Alla voy, Lirra!",   "\007Aguantad, todos!",
    "\007Despegue!",          "\007Vuela!"};
const char* const kEv0047German[kEv0047LineCount] = {"\007Das sind drei...",
                                                     "\007Die Festung ist am Himmel.",
                                                     "\007Um sie einzuholen...",
                                                     "\007Genau, ich hab den Doppeldecker!",
                                                     "\007Ich komme, Lirra!",
                                                     "\007Haltet durch, alle!",
                                                     "\007Abheben!",
                                                     "\007Flieg!"};
// The language is known by position alone, so the tables must stay in this order, with null in the
// sixth place. A table with too few strings would still compile and leave null pointers at its
// end.
constexpr Subtitles kEv0047Subtitles = {
    {kEv0047Japanese, kEv0047English, kEv0047French, kEv0047Spanish, kEv0047German, nullptr},
    kEv0047LineCount};

TEXNAME g_ev0047GemTextures[1];
TEXNAME g_ev0047PlaneTextures[4];
// The number in each list must match the size of the array it points to.
TEXLIST g_ev0047GemList = {g_ev0047GemTextures, 1};
TEXLIST g_ev0047PlaneList = {g_ev0047PlaneTextures, 4};
// The null pair ends the table; new entries go before it.
const EventTexlistEntry kEv0047Texlists[] = {
    {"M_JQ_RED", &g_ev0047GemList}, {"EV_OV2BEFORE_WITH_TORVO", &g_ev0047PlaneList}, {nullptr, nullptr}};

TaskHandle g_ev0047Plane, g_ev0047Gem, g_ev0047Fade[2];

// Looks the task up from its handle on each call, so the steps of the scene need not share a
// pointer.
Task* Ev0047Plane() {
    return EV_ObjectOf(&g_ev0047Plane);
}
Task* Ev0047Gem() {
    return EV_ObjectOf(&g_ev0047Gem);
}
// The sprite is built on the first call, when GetBlastSprite can be run, and keeps one address
// from then on.
const EventSprite* Ev0047Glow() {
    static const EventSprite sprite{GetBlastSprite(), kEv0047GlowFrames};
    return &sprite;
}
// Writes straight into the story progress, so the value outlasts the scene. Ev0047End does not
// touch it: whatever was written last is what stays.
void Hangar(uint8_t value) {
    GetStoryProgress().eventFlags[kHangarByte] = value;
}
// With whole false this returns after one frame and the caller sets the length with its own
// EV_Wait. The text is not closed here; it stays for the next line to replace or for EV_MsgClose.
void Ev0047Say(int32_t n, bool whole) {
    EV_PlayVoice(kEv0047Voices[n]);
    EV_ShowMsg(LineOf(kEv0047Subtitles, n));
    EV_Wait(1);
    if (whole) EV_WaitVoice();
}
// The gem is an object of its own, not a part of Kipo, so both get matching motions with the same
// speed, mode and link. Changing one without the other would take the gem out of his hand.
void Holds(int32_t frames, uint32_t mode, int32_t link) {
    SetAction(KipoTask(), KipoMotion(frames), KipoTexList(), 1.0f, mode, link);
    SetAction(Ev0047Gem(), GetKipoGemAction(KipoGemRed, frames), &g_ev0047GemList, 1.0f, mode, link);
}
// Plays one hold through once and queues a looping one behind it, again in pairs so that Kipo and
// the gem change over together.
void HoldsThen(int32_t frames, int32_t then) {
    Holds(frames, kOnce, 8);
    EV_QueueAction(KipoTask(), KipoMotion(then), KipoTexList(), 1.0f, kLoop, 0);
    EV_QueueAction(Ev0047Gem(), GetKipoGemAction(KipoGemRed, then), &g_ev0047GemList, 1.0f, kLoop, 0);
}
// Sets the same flutter motion again at another speed: 0 keeps the plane still in the hangar, 1 is
// used as it wakes and 2 for the take-off.
void Ev0047PlaneAt(float speed) {
    SetAction(Ev0047Plane(), GetTorvoPlaneArt().ov2Flutter, &g_ev0047PlaneList, speed, kLoop, 0);
}
// The glow at the hangar's mouth, made once and then only sized.
void Glowing(float scale) {
    EV_SetEffectScale(kEv0047GlowSlot, scale, scale);
}

void Ev0047Opening() {
    // Handles left from an earlier play are cleared before anything can fail or be skipped, since
    // Ev0047End frees through them.
    g_ev0047Plane = g_ev0047Gem = g_ev0047Fade[0] = g_ev0047Fade[1] = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    // The glow is made at the start but sized to zero, so it stays unseen until the take-off
    // scales it up.
    EV_AttachEffect(nullptr, kEv0047GlowSlot, kGlowAt.x, kGlowAt.y, kGlowAt.z, Ev0047Glow());
    Glowing(0.0f);
    LoadSEBank(kEv0047SEBankRow);
    EV_AllocSoundSlots(kEv0047SoundSlots);
    Hangar(kHangarShut);

    EV_CreateObject(&g_ev0047Plane, kEv0047PlaneFar.x, kEv0047PlaneFar.y, kEv0047PlaneFar.z, 0,
                    kEv0047PlaneFar.ay, 0);
    Task* kipo = KipoTask();
    Place(kipo, kEv0047KipoStart);
    // Starts at Kipo's exact position and heading; from here on, moving him means moving the gem
    // to the same place.
    EV_CreateObject(&g_ev0047Gem, kEv0047KipoStart.x, kEv0047KipoStart.y, kEv0047KipoStart.z, 0,
                    kEv0047KipoStart.ay, 0);
    EV_SetGroundMode(Ev0047Gem(), 0);
    Holds(32, kLoop, 8);
    CameraLook(kLinear, 0, kEv0047FirstView, kipo->work->position);
    EV_CameraMove(kLinear, 50, kEv0047FirstView.x + 6.0f, kEv0047FirstView.y - 10.0f,
                  kEv0047FirstView.z - 6.0f);
    EV_Wait(45);
    // The plane waits far off for the first 45 frames and is then put where its roll begins, well
    // before TheHangar turns the camera on it.
    Place(Ev0047Plane(), kPlaneInHangar);
    EV_SetGroundMode(Ev0047Plane(), 0);
}

void Ev0047TheResolve() {
    EV_CameraMove(kLinear, 110, kEv0047FirstView.x + 14.0f, kEv0047FirstView.y - 30.0f,
                  kEv0047FirstView.z - 14.0f);
    EV_Wait(40);
    Ev0047Say(0, true);
    EV_CameraPerspective(kLinear, 100, 15474);
    EV_CameraMove(kLinear, 70, kEv0047FirstView.x + 18.0f, kEv0047FirstView.y - 36.0f,
                  kEv0047FirstView.z - 18.0f);
    Ev0047Say(1, false);
    EV_Wait(60);
    Ev0047Say(2, false);
    EV_Wait(40);
    EV_CameraPerspective(kEased, 30, 10194);
    Ev0047Say(3, true);
    HoldsThen(32, 32);
    EV_Wait(60);
    // The same pattern as HoldsThen(20, 32), written out.
    Holds(20, kOnce, 8);
    EV_QueueAction(KipoTask(), KipoMotion(32), KipoTexList(), 1.0f, kLoop, 0);
    EV_QueueAction(Ev0047Gem(), GetKipoGemAction(KipoGemRed, 32), &g_ev0047GemList, 1.0f, kLoop, 0);
    EV_Wait(20);
    Ev0047Say(4, false);
    SetBGM(kEv0047KiposTheme);
    EV_Wait(60);
    // A mouth pattern is given for each of two voice languages before the line starts.
    // EV_StopMouth follows once Ev0047Say has waited for the voice to end.
    LipsFor(kJapaneseVoices, KipoTask(), "MAEA");
    LipsFor(kEnglishVoices, KipoTask(), "AE");
    Ev0047Say(5, true);
    EV_StopMouth(KipoTask());
}

void TheHangar() {
    // At a step of 1/60 the picture is black within 60 frames. The waits of 40 and 30 make 70, so
    // Kipo, the gem and the rider node are all changed under black. The step of -0.1 then clears
    // it in about 10 frames.
    Keep(&g_ev0047Fade[0], EV_CreateFade(1.0f / 60.0f, 0.1f, 0.0f, 0.0f, 0.0f));
    EV_MsgClose();
    EV_Wait(40);
    EV_PlaySE(kClunk, 0, 0, 0);
    EV_Wait(30);
    EV_PlaySoundSlot(0, kEv0047Rumble, kEv0047SlotLong);
    EV_SetPosition(KipoTask(), kEv0047KipoAfter.x, kEv0047KipoAfter.y, kEv0047KipoAfter.z);
    EV_SetPosition(Ev0047Gem(), kEv0047KipoAfter.x, kEv0047KipoAfter.y, kEv0047KipoAfter.z);
    EV_SetFadeStep(TaskFromHandle(g_ev0047Fade[0]), -0.1f);
    ev0047_HideRider();
    Ev0047PlaneAt(0.0f);
    EV_QueuePath(Ev0047Plane(), &kRollPath, 0.71f, 0);
    CameraLook(kLinear, 0, kHangarView, VECTOR{kPlaneInHangar.x, kPlaneInHangar.y, kPlaneInHangar.z});
    EV_CameraMove(kLinear, 50, kHangarView.x + 4.0f, kHangarView.y + 1.0f, kHangarView.z + 6.0f);
    EV_Wait(50);
    EV_PlaySoundSlot(1, kEv0047Engine, kEv0047SlotLong);
    EV_SoundSlotVolume(1, -30, 1);
    // A look over 0 frames is a cut; the slow move that follows runs for 130 frames and is matched
    // by the wait of 130.
    CameraLook(kLinear, 0, kShaftFrom, kGlowAt);
    EV_CameraMove(kLinear, 130, kShaftTo.x, kShaftTo.y, kShaftTo.z);
    EV_Wait(130);
    Ev0047PlaneAt(1.0f);
    // The first call sets the starting value at once and the second eases from it over 60 frames.
    // Without the first, the change would begin from whatever the last shot left.
    EV_CameraPerspective(kLinear, 0, 18204);
    EV_CameraPerspective(kLinear, 60, 12561);
    EV_PlaySoundSlot(0, kEv0047Rumble, kEv0047SlotLong);
    EV_SoundSlotVolume(0, -20, 1);
    EV_Wait(60);
    EV_PlaySoundSlot(3, kEv0047Engine, kEv0047SlotLong);
    CameraLook(kLinear, 0, kHangarView, kEv0047RollFrom);
    EV_CameraMove(kLinear, 50, kHangarView.x, kHangarView.y + 6.0f, kHangarView.z + 20.0f);
    EV_Wait(50);
    EV_CameraMove(kLinear, 70, kHangarView.x - 6.0f, kHangarView.y + 10.0f, kHangarView.z + 60.0f);
    EV_Wait(70);
    Hangar(kHangarOpen);
    EV_PlaySoundSlot(2, kDoor, 60);
    EV_SoundSlotVolume(2, 120, 1);
    EV_Wait(60);
    Hangar(kHangarShut);
    EV_CameraPerspective(kLinear, 0, 8192);
    Hangar(kHangarOpen);
    EV_PlaySE(kDoor, -40, 0, 0);
}

void Ev0047TheTakeOff() {
    Task* plane = Ev0047Plane();
    Ev0047PlaneAt(2.0f);
    Ev0047Say(6, false);
    EV_Wait(60);
    Ev0047Say(7, false);
    EV_Wait(40);
    EV_MsgClose();
    // The roll path is dropped before the mover starts, so that two things do not drive the
    // plane's position at once.
    EV_ClearPaths(plane);
    EV_MoveEntity(plane, kEv0047RollFrom.x, kEv0047RollFrom.y, kEv0047RollFrom.z, kEv0047RollTo.x,
                  kEv0047RollTo.y, kEv0047RollTo.z, 120);
    EV_Wait(10);
    // This comes 10 frames into a 120-frame move, so the plane is stopped well short of
    // kEv0047RollTo. The climb path then brings its own starting point.
    EV_StopMovers();
    EV_PlaySoundSlot(4, kEv0047Whoosh, kEv0047SlotLong);
    EV_CameraMove(kLinear, 40, kShaftTo.x, kShaftTo.y - 40.0f, kShaftTo.z - 200.0f);
    EV_Wait(40);
    Ev0047PlaneAt(2.0f);
    EV_PlaySE(kEv0047Whoosh, 120, 0, 0);
    // A flash of six frames hides the step from the roll to the climb, as the path is queued right
    // after it. The second flash, 54 frames later, stays up until the slot is deleted.
    Glowing(1.8f);
    EV_Wait(6);
    Glowing(0.0f);
    EV_QueuePath(plane, &kEv0047ClimbPath, 1.0f, 0);
    EV_CameraAimEntity(kLinear, 0, plane, 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(54);
    EV_PlaySE(kEv0047Whoosh, 120, 0, 0);
    Glowing(1.8f);
    EV_Wait(83);
    // Uses the second handle because the first fade is still held. The fade needs 60 frames and
    // the wait is 61, so the rider node goes back while the screen is black.
    Keep(&g_ev0047Fade[1], EV_CreateFade(1.0f / 60.0f, 0.1f, 0.0f, 0.0f, 0.0f));
    EV_Wait(61);
    EV_DeleteEffectSlot(kEv0047GlowSlot);
    ev0047_ShowRider();
}

// Works from handles and fixed slots alone, so it can follow a full play or one cut short. The
// rider and the glow are dealt with again because a skip may come before the take-off did so.
void Ev0047End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_ClearPaths(Ev0047Plane());
    ev0047_ShowRider();
    EV_StopMovers();
    EV_ResetCharacter(kKipo);
    EV_FreeObject(&g_ev0047Gem);
    EV_FreeObject(&g_ev0047Plane);
    EV_FreeSoundSlots();
    Drop(&g_ev0047Fade[0]);
    Drop(&g_ev0047Fade[1]);
    EV_DeleteEffectSlot(kEv0047GlowSlot);
}

} // namespace

void ev0047_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev0047Opening();
        Ev0047TheResolve();
        TheHangar();
        Ev0047TheTakeOff();
    } else if (phase == kEventPhaseEnd) {
        Ev0047End();
    }
}

// A const object at namespace scope is private to its source file in C++. This extern declaration
// is what lets other files link to the header.
extern const EventHeader Event0047Header;
const EventHeader Event0047Header = {ev0047_main, kEv0047Texlists};

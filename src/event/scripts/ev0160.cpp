// Event 0x160, the past field: the tribe gathers at the altar where seven Glinders rise and glow; the
// water creature stands up out of the pool, the people cry out, it is led off and melts away, and the
// picture fades to a pale green.
#include "content/eventpropart.h"
#include "content/storyendart.h"
#include "event/event.h"
#include "event/eventmover.h"
#include "event/eventnyru.h"
#include "event/eventoanu.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/eventspecialactors.h"
#include "lib3d/types.h"
#include "music.h"
#include "player/charext.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"

#include <cmath>

namespace {

// Stages a ceremony with everything placed on circles round one altar point. Around turns a seat
// number into a position, and Ev0160Look turns an eye and a target into a camera move. The play
// phase builds the cast behind a black fade, then goes through gathering, rising, creature and
// farewell on fixed waits. Tasks are kept in global handle arrays, while the creature, the rays
// and the effect group are removed by calls of their own in the end phase.
constexpr int32_t kEv0160BankRow = 116;
constexpr int32_t kEv0160Music = 40;
constexpr int32_t kGirlSlot = 2;
// The walkers are the first of the actors and share their array, so kWalkers must not exceed
// kActors. With 3 of 4 walking, the last actor stays where he is.
constexpr int32_t kEv0160People = 3, kActors = 4, kWalkers = 3, kGlinders = 7;
constexpr int32_t kEv0160PeopleFace = 9;
constexpr int32_t kEv0160GlowSlot = 10;
constexpr float kGlowScale = 2.5f;
constexpr float kGlinderLow = 94.6f, kGlinderHigh = 120.0f;
constexpr VECTOR kEv0160Altar = {0.0f, 85.0f, 0.0f};
constexpr VECTOR kEv0160Creature = {0.0f, 85.0f, 43.4f};
constexpr int32_t kEv0160CreatureFrames = 80;
constexpr int32_t kEv0160Wide = 21845;
constexpr int32_t kCries[2] = {1438, 1439};
constexpr uint32_t kEv0160RayColours[2] = {0xFFC0FFC0u, 0x0040A040u};
// This table, kGlinderActs and kGlow are read with the same index. Entry 5, for example, is the
// yellow list, motion kJ4 and the glow (1.0, 0.9, 0.3). Reordering one means reordering all three.
constexpr int32_t kGlinderLists[kGlinders] = {kEndListGemBlue,   kEndListGemGreen, kEndListGemWhite,
                                              kEndListGemPurple, kEndListGemSky,   kEndListGemYellow,
                                              kEndListGemRed};
constexpr EndAct kGlinderActs[kGlinders] = {EndAct::kJ2, EndAct::kJ3, EndAct::kJ1, EndAct::kJ4,
                                            EndAct::kJ3, EndAct::kJ4, EndAct::kJ1};
// The glow colours of the seven, in their order.
constexpr float kGlow[kGlinders][3] = {{0.3f, 0.4f, 1.0f}, {0.3f, 1.0f, 0.4f}, {1.0f, 1.0f, 1.0f},
                                       {0.7f, 0.3f, 0.9f}, {0.5f, 0.8f, 1.0f}, {1.0f, 0.9f, 0.3f},
                                       {1.0f, 0.3f, 0.3f}};
// The actors' motions, a shared list (Oanu's figure's).
constexpr EndAct kActorActs[kActors] = {EndAct::kO1, EndAct::kO4, EndAct::kO5, EndAct::kO1};

TaskHandle g_ev0160People[kEv0160People];
TaskHandle g_actors[kActors];
TaskHandle g_glinders[kGlinders];
TaskHandle g_ev0160Black, g_ev0160Green;

// Gives seat i of n on a circle round the altar. Seat 0 lies towards +z and the count runs towards
// +x. The height is used as given, not added to the altar's, and n must not be zero. Around(36, 1,
// 8, 85) is an eighth of a turn: about (25.5, 85, 25.5).
VECTOR Around(float radius, int32_t i, int32_t n, float y) {
    const float a = static_cast<float>(i) * 6.2831853f / static_cast<float>(n);
    return VECTOR{kEv0160Altar.x + radius * std::sin(a), y, kEv0160Altar.z + radius * std::cos(a)};
}

// Works out pitch and yaw so that a camera at eye faces at, then moves and turns over the same
// number of frames so both finish together. Yaw is taken from the target towards the eye, so a
// camera on the +z side has yaw 0. For the opening shot, eye (0, 115, 90) and target (0, 100, 0),
// the pitch is atan2(-15, 90), or -1723 units.
void Ev0160Look(int32_t frames, const VECTOR& eye, const VECTOR& at) {
    const float dx = eye.x - at.x, dz = eye.z - at.z;
    const float h = std::sqrt(dx * dx + dz * dz);
    const auto angle = [](float r) {
        // Converts radians to 65536 units a turn. The mask wraps negative angles into range: -1723
        // becomes 63813.
        return static_cast<int32_t>(std::lround(r * 65536.0f / 6.2831853f)) & 0xFFFF;
    };
    EV_CameraMove(0, frames, eye.x, eye.y, eye.z);
    EV_CameraTurn(0, frames, angle(std::atan2(at.y - eye.y, h)), angle(std::atan2(dx, dz)), 0);
}

void Ev0160Play() {
    for (TaskHandle& h : g_ev0160People)
        h = TaskHandle{};
    for (TaskHandle& h : g_actors)
        h = TaskHandle{};
    for (TaskHandle& h : g_glinders)
        h = TaskHandle{};
    g_ev0160Black = g_ev0160Green = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kEv0160BankRow);
    EV_AllocSoundSlots(5);
    SetBGM(kEv0160Music);
    g_ev0160Black = MakeTaskHandle(EV_CreateFade(1.0f, 0.1f, 0.0f, 0.0f, 0.0f));
    EV_ResetCharacter(0);
    Task* player = EV_GetCharacter(0);
    // The scene is played by other figures, so the player's character is put 400 units below the
    // altar, out of the picture.
    EV_SetPosition(player, kEv0160Altar.x, kEv0160Altar.y - 400.0f, kEv0160Altar.z - 200.0f);

    const VECTOR girlAt = Around(30.0f, 0, 1, kEv0160Altar.y);
    Task* girl = EV_CreateCharacter(kGirlSlot, OanuExec, girlAt.x, girlAt.y, girlAt.z, 0, 0x8000, 0);
    for (int32_t i = 0; i < kEv0160People; ++i) {
        // Seats 1 to 3 of 8 for these people and 4 to 7, further out, for the actors below. The
        // two groups never share a direction.
        const VECTOR p = Around(36.0f, i + 1, 8, kEv0160Altar.y);
        EV_CreateObjectFunc(&g_ev0160People[i], EV_CreatePastActor, p.x, p.y, p.z, 0, 0, 0);
        EV_SetActorFace(EV_ObjectOf(&g_ev0160People[i]), kEv0160PeopleFace);
    }
    for (int32_t i = 0; i < kActors; ++i) {
        const VECTOR p = Around(46.0f, i + 4, 8, kEv0160Altar.y);
        EV_CreateObject(&g_actors[i], p.x, p.y, p.z, 0, 0, 0);
        Task* a = EV_ObjectOf(&g_actors[i]);
        EV_QueueAction(a, GetEndAction(kActorActs[i]), &StoryEndLists[kEndListOanu], 1.0f, ScriptActionLoop,
                       0);
    }
    // Starts out all null. The loop fills the first seven, so the array has to hold at least that
    // many.
    Task* members[kEffectGroupMembers] = {};
    for (int32_t i = 0; i < kGlinders; ++i) {
        const VECTOR p = Around(12.0f, i, kGlinders, kGlinderLow);
        EV_CreateObject(&g_glinders[i], p.x, p.y, p.z, 0, 0, 0);
        Task* g = EV_ObjectOf(&g_glinders[i]);
        EV_SetGroundMode(g, 0);
        EV_QueueAction(g, GetEndAction(kGlinderActs[i]), &StoryEndLists[kGlinderLists[i]], 1.0f,
                       ScriptActionLoop, 0);
        members[i] = g;
    }
    EV_Wait(1);
    EV_SetMouthText(girl, "VVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVV");
    EV_CreateEffectGroup(kEv0160Altar.x, kGlinderLow, kEv0160Altar.z, 12.0f, 128, members);
    // The effect call is given i + 1, while the members array and the glow table count from 0.
    for (int32_t i = 0; i < kGlinders; ++i)
        EV_EffectGroupSetMember(i + 1, GetEndingGlint(), 3.0f, 0.8f, kGlow[i][0], kGlow[i][1], kGlow[i][2]);

    Ev0160Look(0, Around(90.0f, 0, 1, kEv0160Altar.y + 30.0f),
               {kEv0160Altar.x, kEv0160Altar.y + 15.0f, kEv0160Altar.z});
    // Clears the black in 1 / 0.025 = 40 frames, while the slow camera move below is beginning.
    EV_SetFadeStep(TaskFromHandle(g_ev0160Black), -0.025f);
    // This move is given 240 frames, but the next camera call comes after 180 and takes over from
    // wherever it has got to.
    Ev0160Look(240, Around(70.0f, 1, 16, kEv0160Altar.y + 20.0f),
               {kEv0160Altar.x, kEv0160Altar.y + 15.0f, kEv0160Altar.z});
    EV_Wait(60);
    // The people walk up to the altar.
    for (int32_t i = 0; i < kWalkers; ++i) {
        Task* a = EV_ObjectOf(&g_actors[i]);
        const VECTOR from = a != nullptr ? a->work->position : VECTOR{};
        // The same seats as at creation but at radius 24 instead of 46, so each walks straight
        // inwards, 22 units in 120 frames.
        const VECTOR to = Around(24.0f, i + 4, 8, kEv0160Altar.y);
        EV_MoveEntity(a, from.x, from.y, from.z, to.x, to.y, to.z, 120);
    }
    EV_Wait(120);

    // The Glinders rise and glow.
    for (int32_t i = 0; i < kGlinders; ++i) {
        Task* g = EV_ObjectOf(&g_glinders[i]);
        // Recomputes the starting place with the arguments used at creation, so only the height
        // changes: 94.6 to 120 in 90 frames.
        const VECTOR from = Around(12.0f, i, kGlinders, kGlinderLow);
        EV_MoveEntity(g, from.x, from.y, from.z, from.x, kGlinderHigh, from.z, 90);
    }
    // Eye and target are both at the height the Glinders rise to, so the camera ends level.
    Ev0160Look(90, Around(50.0f, 2, 16, kGlinderHigh), {kEv0160Altar.x, kGlinderHigh, kEv0160Altar.z});
    EV_Wait(90);
    EV_AttachEffect(nullptr, kEv0160GlowSlot, kEv0160Altar.x, kGlinderHigh, kEv0160Altar.z, GetEndingGlint());
    EV_SetEffectScale(kEv0160GlowSlot, kGlowScale, kGlowScale);
    EV_Wait(60);

    // The creature stands up out of the pool.
    EV_CreateNyru(kEv0160Creature.x, kEv0160Creature.y, kEv0160Creature.z, 0, 0x8000, 0,
                  kEv0160CreatureFrames);
    EV_NyruStand();
    EV_CreateLightRays(kEv0160Creature.x, kEv0160Creature.y + 10.0f, kEv0160Creature.z, 2, 14, 1.0f, 4.0f,
                       kEv0160RayColours, 0);
    EV_CameraPerspective(0, 20, kEv0160Wide);
    Ev0160Look(20, {kEv0160Creature.x, kEv0160Creature.y + 20.0f, kEv0160Creature.z - 90.0f},
               {kEv0160Creature.x, kEv0160Creature.y + 25.0f, kEv0160Creature.z});
    // Matches the 80 frames given to the creature at its creation, so the first cry comes after
    // they have passed.
    EV_Wait(80);
    EV_PlayVoice(kCries[0]);
    EV_Wait(60);
    EV_PlayVoice(kCries[1]);
    EV_Wait(60);

    // It is led off and melts away.
    EV_NyruMoveTo(kEv0160Creature.x, kEv0160Creature.y, kEv0160Creature.z + 60.0f, 120);
    // As long as the move, so that the melting starts only when the creature has covered its 60
    // units.
    EV_Wait(120);
    EV_NyruMelt();
    EV_DeleteLightRays();
    EV_Wait(90);
    // Full after 70 frames; the wait of 80 holds the colour for the last 10.
    g_ev0160Green = MakeTaskHandle(EV_CreateFade(1.0f / 70.0f, 0.0f, 0.75f, 1.0f, 0.75f));
    EV_Wait(80);
}

void Ev0160End() {
    for (TaskHandle& h : g_ev0160People)
        EV_FreeObject(&h);
    for (TaskHandle& h : g_actors)
        EV_FreeObject(&h);
    // The group was given the Glinder tasks as members, so it is removed before they are freed.
    EV_DeleteEffectGroup();
    for (TaskHandle& h : g_glinders)
        EV_FreeObject(&h);
    EV_DeleteEffectSlot(kEv0160GlowSlot);
    EV_DeleteLightRays();
    // Play never destroys either fade, not even the black one once it has cleared, so both are
    // released here.
    for (TaskHandle* h : {&g_ev0160Black, &g_ev0160Green}) {
        if (Task* t = TaskFromHandle(*h)) DestroyTask(t);
        *h = TaskHandle{};
    }
    EV_DeleteNyru();
    EV_FreeSoundSlots();
    EV_DeleteCharacter(kGirlSlot);
    EV_StopMovers();
    EV_ResetCharacter(0);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0160(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0160Play();
    else if (phase == kEventPhaseEnd)
        Ev0160End();
}

// Pairs each texture name with a list in the shared StoryEndLists, which the motions above also
// draw from. The null pair marks the end and must stay last.
const EventTexlistEntry kEv0160Lists[] = {
    {"NYRU0", &StoryEndLists[kEndListNyru]},
    {"M_JQ_BLUE", &StoryEndLists[kEndListGemBlue]},
    {"M_JQ_GREEN", &StoryEndLists[kEndListGemGreen]},
    {"M_JQ_WHITE", &StoryEndLists[kEndListGemWhite]},
    {"M_JQ_PURPLE", &StoryEndLists[kEndListGemPurple]},
    {"M_JQ_SKY", &StoryEndLists[kEndListGemSky]},
    {"M_JQ_YELLOW", &StoryEndLists[kEndListGemYellow]},
    {"M_JQ_RED", &StoryEndLists[kEndListGemRed]},
    {"OANU", &StoryEndLists[kEndListOanu]},
    {nullptr, nullptr},
};

} // namespace

extern const EventHeader Ev0160Header;
const EventHeader Ev0160Header = {ev0160, kEv0160Lists};

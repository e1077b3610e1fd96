// Event 508, our own: the water creature's cutscene forms and the hovercraft. The play phase raises form A
// beside player 0 as a body, sinks it into its puddle, slides the puddle, lets the body come up out of it,
// jumps and leaps along arcs, plays the three further loops and deletes it; form D beside it sinks into its
// puddle and comes back; the hovercraft flies in above them with its jets, turns with its side jet, slides
// on casting its shadow, puffs smoke and plays its action slowed from the script's queue; hovercraft B
// flies in from behind, hides its jet pods and brings them out changed; the landing walker drops behind
// player 0 and lands in its dust; a frog in front of player 0 crouches, croaks and is reset. The end phase
// deletes all of them again (a second delete does nothing) and gives control back.
#include "event/event.h"

#include "content/effectsprites.h"
#include "event/evententity.h"
#include "event/eventexplosion.h"
#include "event/eventfrog.h"
#include "event/eventhovercraft.h"
#include "event/eventhovercraftb.h"
#include "event/eventnyru.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/eventspawners.h"
#include "event/eventwalker.h"
#include "objects/spritepool.h"
#include "render/draw3d.h"
#include "task.h"

namespace {

constexpr float kSide = 40.0f;
constexpr int32_t kChangeFrames = 30;
constexpr int32_t kSlideFrames = 40;
constexpr float kNyrueventSlide = 30.0f;
constexpr int32_t kJumpFrames = 24;
constexpr float kJumpHeight = 20.0f;
constexpr float kNyrueventJump = 25.0f;
constexpr int32_t kLoopFrames = 20;
constexpr int32_t kRestFrames = 20;
constexpr int32_t kNyrueventSettleFrames = 10;
constexpr float kCraftHeight = 40.0f;
constexpr float kNyrueventCraftFar = 120.0f;
constexpr int32_t kCraftFrames = 30;
constexpr int32_t kNyrueventCraftTurn = -0x4000;
constexpr float kWalkerBack = -80.0f;
constexpr float kCraftBHeight = 60.0f;
constexpr float kBlastRate = 1.0f;
constexpr int32_t kSplashSlot = 0;
constexpr float kSplashSpeed = 1.0f;
constexpr float kSplashWidth = 2.0f;
constexpr int32_t kSplashPeriod = 12;
constexpr int32_t kSplashLimit = 120;
constexpr int32_t kNyrueventGlowType = 7; // the common sparkle
constexpr int32_t kNyrueventGlowSlot = 0;
constexpr int32_t kGlowFrame = 2;
constexpr float kNyrueventGlowHeight = 8.0f;
constexpr int32_t kGlowSpin = 0x200;
constexpr float kBlastSize = 2.0f;
constexpr int32_t kSphereLife = 60;
constexpr float kSphereGrowth = 0.2f;
constexpr float kSphereLargest = 12.0f;
constexpr float kCraftBFrom = 150.0f;
constexpr float kWalkerHeight = 100.0f;
constexpr float kNyrueventWalkerShadow = 3.0f;
constexpr float kWalkerShadowLift = 0.5f;
constexpr float kFrogFront = 30.0f;
constexpr int32_t kFrogCrouch = 0;
constexpr int32_t kFrogCroak = 4;
constexpr int32_t kFrogReset = 7;
constexpr float kNyrueventCraftShadow = 6.0f;
constexpr float kCraftActionSpeed = 0.5f;
constexpr uint32_t kCraftActionLoop = 0x1;
constexpr int32_t kCraftActionLink = 8;
constexpr int32_t kFrogGround = 1; // stands on the ground below it

TaskHandle g_nyrueventFrog;

const EventSprite* NyrueventGlow() {
    static SpriteRecord record{};
    static EventSprite sprite{nullptr, 0};
    if (sprite.sprite == nullptr) {
        if (const SpriteTypeDef* type = GetCommonSpriteType(kNyrueventGlowType)) {
            record = SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, type->texList, type->frames};
            sprite = EventSprite{&record, type->frameCount};
        }
    }
    return &sprite;
}

void NyrueventPlay() {
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    Task* player = EV_GetCharacter(0);
    const VECTOR at = player != nullptr ? player->work->position : VECTOR{0.0f, 0.0f, 0.0f};

    EV_CreateNyru(at.x + kSide, at.y, at.z, 0, 0, 0, kChangeFrames);
    EV_CreateNyruD(at.x - kSide, at.y, at.z, 0, 0, 0, kChangeFrames);
    EV_CreateHovercraft(at.x - kNyrueventCraftFar, at.y + kCraftHeight, at.z, 0, 0, 0);
    EV_HovercraftSetJets(HovercraftJetsAll);
    EV_HovercraftMoveTo(at.x, at.y + kCraftHeight, at.z, kCraftFrames);
    EV_AttachEffect2(EV_GetHovercraft(), kNyrueventGlowSlot, 0.0f, kNyrueventGlowHeight, 0.0f,
                     NyrueventGlow(), kGlowFrame);
    EV_SetEffect2Spin(kNyrueventGlowSlot, 0, kGlowSpin);
    EV_CreateTrackedMoverB(at.x + kSide, at.y, at.z, 0, 0, 0, 0);
    EV_CreateTrackedMoverC(at.x - kSide, at.y, at.z, 0, 0, 0, 0);
    EV_CreateHovercraftB(at.x, at.y + kCraftBHeight, at.z + kCraftBFrom, 0, 0, 0);
    EV_HovercraftBFlyTo(at.x, at.y + kCraftBHeight, at.z - kCraftBFrom);
    EV_HovercraftBPodsRetract();
    EV_CreateLandingWalker(at.x, at.y + kWalkerHeight, at.z + kWalkerBack, 0, 0, 0);
    EV_CreateObjectFunc(&g_nyrueventFrog, EV_CreateFrog, at.x, at.y, at.z + kFrogFront, 0, 0, 0);
    EV_SetGroundMode(EV_ObjectOf(&g_nyrueventFrog), kFrogGround);
    EV_FrogSetMode(kFrogCrouch);
    EV_Wait(kRestFrames);
    EV_LandingWalkerShadow(kNyrueventWalkerShadow, kWalkerShadowLift);
    EV_LandingWalkerSetMode(kWalkerDrop);
    EV_NyruRise();
    EV_NyruDRise();
    EV_CreatePropSlot(at.x - kSide, at.y, at.z, kSplashSpeed, kSplashWidth, kSplashPeriod, kSplashLimit,
                      kSplashSlot);
    EV_Wait(kChangeFrames + 1);
    EV_NyruMoveTo(at.x + kSide, at.y, at.z + kNyrueventSlide, kSlideFrames);
    EV_HovercraftTurnBy(0, kNyrueventCraftTurn, 0, kCraftFrames, 0);
    EV_Wait(kSlideFrames + 1);
    EV_HovercraftSlideTo(at.x, at.y + kCraftHeight, at.z + kNyrueventCraftFar, kCraftFrames);
    EV_HovercraftSetJets(HovercraftSmoke);
    EV_SetShadowSize(EV_GetHovercraft(), kNyrueventCraftShadow);
    EV_QueueAction(EV_GetHovercraft(), EV_HovercraftAction(), nullptr, kCraftActionSpeed, kCraftActionLoop,
                   kCraftActionLink);
    EV_HovercraftBPodsTransform();
    EV_CreateExplosion(at.x, at.y + kCraftHeight, at.z, kBlastRate, kBlastSize);
    EV_SetTaskWorkMode(
        EV_CreateSphereEffect(at.x + kSide, at.y, at.z, kSphereLife, kSphereGrowth, kSphereLargest),
        SphereRunning);
    EV_NyruMelt();
    EV_NyruDMelt();
    EV_FrogSetMode(kFrogCroak);
    EV_Wait(kChangeFrames + 1);
    EV_NyruJumpTo(at.x + kSide + kNyrueventJump, at.y, at.z + kNyrueventSlide, kJumpHeight, kJumpFrames);
    EV_Wait(kJumpFrames + 1);
    EV_NyruLeapTo(at.x + kSide, at.y, at.z, kJumpHeight, kJumpFrames);
    EV_Wait(kJumpFrames + 1);
    EV_FrogSetMode(kFrogReset);
    EV_NyruLoopA();
    EV_Wait(kLoopFrames);
    EV_NyruLoopB();
    EV_Wait(kLoopFrames);
    EV_NyruLoopC();
    EV_Wait(kLoopFrames);
    EV_DeleteNyru();
    EV_Wait(kNyrueventSettleFrames);
}

void NyruEventMain(int32_t phase) {
    if (phase == kEventPhasePlay) {
        NyrueventPlay();
    } else if (phase == kEventPhaseEnd) {
        EV_DeleteNyru();
        EV_DeleteNyruD();
        EV_DeleteHovercraft();
        EV_DeleteLandingWalker();
        EV_DeleteHovercraftB();
        EV_DeleteSpareObject();
        EV_DeleteExplosion();
        EV_DeleteEffect2(kNyrueventGlowSlot);
        EV_DeletePropSlot(kSplashSlot);
        EV_DeleteTrackedMoverB();
        EV_DeleteTrackedMoverC();
        EV_FreeObject(&g_nyrueventFrog);
        EV_ControlOn();
    }
}

constexpr EventTexlistEntry kNyrueventNoTexlists[] = {{nullptr, nullptr}};

} // namespace

extern const EventHeader NyruEventHeader;
const EventHeader NyruEventHeader = {NyruEventMain, kNyrueventNoTexlists};

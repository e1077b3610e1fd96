// Event 510, our own: the props and screen effects of a scene. The play phase sets a model in model slot
// 0 beside player 0 playing its sway twice, a glow on player 0 in effect slot 0, the fixed prop, an idle
// blackout overlay, a translucent band across the screen, the shard gathering, the cloud field and a
// grabbing hand that opens; then a white flash (10 frames in, 30 held, 20 out), the hand closing, scan
// lines and the lens-flare picture fading in at the screen's centre, a burst of static, and the band
// faded in. A person of the past stands beside player 0 facing the camera with face 3, a weld actor
// sways behind it and a sparkle cluster turns over in effect slot 1. The end phase frees all of them and
// gives control back.
#include "content/effectsprites.h"
#include "content/eventpropart.h"
#include "content/modules.h"
#include "event/event.h"
#include "event/eventblackout.h"
#include "event/eventclouds.h"
#include "event/evententity.h"
#include "event/eventhand.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/eventshards.h"
#include "event/eventspecialactors.h"
#include "lib3d/types.h"
#include "objects/spritepool.h"
#include "player/charext.h"
#include "render/draw3d.h"
#include "task.h"
#include "taskhandle.h"

namespace {

constexpr int32_t kModelSlot = 0;
constexpr int32_t kEffectSlot = 0;
constexpr int32_t kSwayAction = 0;
constexpr int32_t kSwayRepeats = 2;
constexpr int32_t kModelVariant = 3;
constexpr float kModelSide = 20.0f;
constexpr int32_t kPropseventGlowType = 7; // the common sparkle: four frames
constexpr float kGlowSize = 4.0f;
constexpr float kPropseventGlowHeight = 6.0f;
constexpr int32_t kPropseventFlashIn = 10, kPropseventFlashHold = 30, kPropseventFlashOut = 20;
constexpr int32_t kAfterFlash = 30;
constexpr int32_t kNoiseFrames = 20, kNoiseAlpha = 255;
constexpr int32_t kBandTarget = 160, kBandFrames = 10;
constexpr int32_t kPropseventSettleFrames = 40;
constexpr uint32_t kBandColor = 0x00203060u;
constexpr int32_t kShards = 8;
constexpr float kCloudSize = 30.0f;
constexpr int32_t kClouds = 20;
constexpr VECTOR kHandOffset = {-20.0f, 10.0f, 0.0f};
constexpr int32_t kPropseventHandOpening = 4352, kPropseventHandClosing = 2304;
constexpr int32_t kPropseventScanAlpha = 64, kPropseventScanSpacing = 3;
constexpr int32_t kPictureLate = 1;
constexpr float kPictureAlpha = 0.8f;
constexpr int32_t kPropseventPictureFrames = 20;

// A band across the lower part of the 640 x 480 screen.
constexpr float kBand[] = {0.0f, 380.0f, 640.0f, 380.0f, 640.0f, 440.0f, 0.0f, 440.0f};
constexpr int32_t kBandPoints = 4;

constexpr int32_t kClusterSlot = 1;
constexpr VECTOR kClusterOffset = {0.0f, 12.0f, 10.0f};
constexpr VECTOR kPersonOffset = {-12.0f, 0.0f, 8.0f};
constexpr VECTOR kWelderOffset = {12.0f, 0.0f, -10.0f};
constexpr int32_t kPersonFace = 3;
constexpr int32_t kWeldedActor = 0;

TaskHandle g_propseventPerson;
TaskHandle g_welder;
TaskHandle g_propseventBand;
TaskHandle g_propseventHand;
TaskHandle g_propseventPicture;

const EventSprite* Cluster() {
    static const EventSprite sprite{GetEventClusterSprite(), kEventClusterCells};
    return &sprite;
}

const EventSprite* PropseventGlow() {
    static SpriteRecord record{};
    static EventSprite sprite{nullptr, 0};
    if (sprite.sprite == nullptr) {
        if (const SpriteTypeDef* type = GetCommonSpriteType(kPropseventGlowType)) {
            record = SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, type->texList, type->frames};
            sprite = EventSprite{&record, type->frameCount};
        }
    }
    return &sprite;
}

ACTION* Sway() {
    static ACTION action{GetLinkedObject(kModelVariant), GetLinkedMotion(1, kModelVariant)};
    return &action;
}

void PropseventPlay() {
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    Task* player = EV_GetCharacter(0);
    const VECTOR at = player != nullptr ? player->work->position : VECTOR{0.0f, 0.0f, 0.0f};

    EV_CreateModelSlot(at.x + kModelSide, at.y, at.z, 0, 0, 0, 1.0f, 1.0f, 1.0f,
                       GetLinkedObject(kModelVariant), GetLinkedTexList("OBJ_REGULAR"), kModelSlot);
    EV_SetModelSlotMotion(kModelSlot, Sway(), kSwayAction);
    EV_PlayModelSlotMotion(kModelSlot, kSwayAction, 1.0f, kSwayRepeats);
    if (EV_AttachEffect(player, kEffectSlot, 0.0f, kPropseventGlowHeight, 0.0f, PropseventGlow()) != nullptr)
        EV_SetEffectScale(kEffectSlot, kGlowSize, kGlowSize);
    EV_AttachEffectData(player, kClusterSlot, kClusterOffset.x, kClusterOffset.y, kClusterOffset.z,
                        Cluster());
    EV_CreateObjectFunc(&g_propseventPerson, EV_CreatePastActor, at.x + kPersonOffset.x, at.y,
                        at.z + kPersonOffset.z, 0, 0, 0);
    EV_SetActorFace(EV_ObjectOf(&g_propseventPerson), kPersonFace);
    EV_CreateObjectFunc(&g_welder, EV_CreateWeldActorA, at.x + kWelderOffset.x, at.y, at.z + kWelderOffset.z,
                        0, 0, 0);
    if (const WeldActorArt* art = GetWeldActorArt(kWeldedActor))
        EV_QueueAction(EV_ObjectOf(&g_welder), art->action, nullptr, 1.0f, ScriptActionLoop, 0);
    EV_ShowFixedProp();
    EV_CreateBlackoutOverlayIdle();
    g_propseventBand = MakeTaskHandle(EV_CreateScreenPolygon(kBand, kBandPoints, kBandColor));
    EV_CreateShardGathering(kShards);
    EV_CreateClouds(kCloudSize, kClouds);
    Task* hand = EV_CreateGrabHand(at.x + kHandOffset.x, at.y + kHandOffset.y, at.z + kHandOffset.z, 0, 0, 0);
    g_propseventHand = MakeTaskHandle(hand);
    EV_GrabHandSetSpeed(hand, kPropseventHandOpening, kPropseventHandClosing);
    EV_GrabHandSetMode(hand, kGrabHandOpen);

    EV_CreateScreenFlash(kPropseventFlashIn, kPropseventFlashHold, kPropseventFlashOut);
    EV_Wait(kPropseventFlashIn + kPropseventFlashHold + kPropseventFlashOut + kAfterFlash);
    EV_GrabHandSetMode(TaskFromHandle(g_propseventHand), kGrabHandClose);
    EV_CreateScanlines(kPropseventScanAlpha, 0, 0, 0, kPropseventScanSpacing);
    Task* picture = EV_CreateScreenSprite(GetLensFlareSprite(), kPictureLate);
    g_propseventPicture = MakeTaskHandle(picture);
    EV_SetScreenSpriteAlpha(picture, kPictureAlpha, kPropseventPictureFrames);
    EV_BlackoutOverlayNoise(kNoiseFrames, kNoiseAlpha);
    EV_Wait(kNoiseFrames + 1);
    EV_ScreenPolygonFade(TaskFromHandle(g_propseventBand), kBandTarget, kBandFrames);
    EV_Wait(kPropseventSettleFrames);
}

void PropsEventMain(int32_t phase) {
    if (phase == kEventPhasePlay) {
        PropseventPlay();
    } else if (phase == kEventPhaseEnd) {
        EV_DeleteModelSlot(kModelSlot);
        EV_DeleteEffectSlot(kEffectSlot);
        EV_DeleteEffectSlot(kClusterSlot);
        EV_FreeObject(&g_propseventPerson);
        EV_FreeObject(&g_welder);
        EV_HideFixedProp();
        EV_DeleteScreenFlash();
        EV_DeleteBlackoutOverlay();
        if (Task* band = TaskFromHandle(g_propseventBand)) DestroyTask(band);
        g_propseventBand = TaskHandle{};
        EV_DeleteShardGathering();
        EV_DeleteClouds();
        if (Task* hand = TaskFromHandle(g_propseventHand)) DestroyTask(hand);
        g_propseventHand = TaskHandle{};
        EV_DeleteScanlines();
        if (Task* picture = TaskFromHandle(g_propseventPicture)) DestroyTask(picture);
        g_propseventPicture = TaskHandle{};
        EV_ControlOn();
    }
}

constexpr EventTexlistEntry kPropseventNoTexlists[] = {{nullptr, nullptr}};

} // namespace

extern const EventHeader PropsEventHeader;
const EventHeader PropsEventHeader = {PropsEventMain, kPropseventNoTexlists};

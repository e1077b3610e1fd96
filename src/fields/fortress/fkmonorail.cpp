/*
 * Runs a two-car train along a measured route, together with the station whose button calls it.
 * The two sides talk through one event flag byte: a finished press sets it to 1, and the waiting
 * monorail sees that and starts its arrival. Each frame the monorail task steps its mode, then its
 * doors, then its car tasks; a car places itself from the shared FKRail, refreshes its near and
 * doors-open bits, and then runs its floor task, which reads them. That order lets every stage use
 * the current frame's values. The FKRail hangs in the monorail work's user1 and is freed by the
 * monorail's destructor.
 */
#include "fields/fortress/fkmonorail.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "fields/fieldshape.h"
#include "fields/fortress/fidata.h"
#include "fields/fortress/fkdata.h"
#include "fields/fortress/fkfield.h"
#include "fields/landdestructors.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

constexpr int32_t kMonorailAct0 = 0, kMonorailAct1 = 1;
// Distances along the route, in the units of FKMeasureRoute's lengths, at which the front car
// halts.
constexpr float kEndAct0 = 480.0f, kEndAct1 = 1400.0f;
constexpr float kCallSpeed = 5.0f, kCruise = 3.0f, kSlowZone = 200.0f, kBrake = 0.05f, kCrawl = 1.0f;
constexpr int16_t kStopFrames = 60, kCloseFrames = 60;
constexpr int32_t kDepartureFrames = 60;
constexpr int32_t kSoundCalled = 563, kSoundDoors = 562;
constexpr int32_t kHallLevel = 32, kHallAct = 1, kHallEntrance = 2;
constexpr float kRearOffset = -84.0f, kCarFloorY = -45.3f;
constexpr int32_t kFrontModel = 69, kRearModel = 70, kFrontLand = 71, kRearLand = 72, kFrontFloor = 73,
                  kRearFloor = 74;
constexpr uint32_t kBodyLandFlags = 0x48000001u, kFloorLandFlags = 0x40000001u;
// Bits of a car's work flags. FKMonorailCarDoors rewrites both every frame; the floor task needs
// both, the in-car test only the near bit.
constexpr uint16_t kCarNear = 0x100, kCarDoorsOpen = 0x200;
constexpr float kCarReach = 100.0f;
// Angles count 0x10000 to a full turn, so the outer leaf opens by about 60 degrees and the inner
// by 67.5 more. At openness 0.2 the outer leaf stands at 2184, about 12 degrees.
constexpr int32_t kLeafOpen = 10922, kInnerLeafOpen = 12288;
constexpr uint32_t kCollisionKind = 4;
constexpr int32_t kSortedFlags = 0;

// The car's three boxes, each turned a quarter turn about y.
CollisionShape Box(float y, float a, float b, float c) {
    return FieldShape(ShapeBox, {10.0f, y, 0.0f}, a, b, c, 0, 0, 0, {0, 0x4000, 0});
}
// The order matters: FKMonorailCarCollision switches entries 0 and 2 by index, according to the
// character.
const CollisionShape kCarShapes[3] = {Box(-17.0f, 17.0f, 4.5f, 40.0f), Box(-17.0f, 10.0f, 9.5f, 13.0f),
                                      Box(-20.0f, 17.0f, 7.5f, 40.0f)};

// The station.
constexpr int32_t kStationBody = 36, kStationButton = 37, kGlowA = 38, kGlowB = 39, kBodyLand = 40,
                  kButtonLand = 41;
constexpr uint32_t kStationLandFlags = 0x40000001u;
constexpr float kStationReach = 50.0f;
constexpr int16_t kPressDelay = 20;
constexpr int32_t kPressStep = 2048, kPressEnd = 0x8000;
constexpr int32_t kSoundPress = 568;
// The glow's alpha runs from -1 (hidden) to 0 (its upper limit) in steps of 0.02, so a full fade
// takes about 50 frames. Drawing starts above -0.99, which the first step up, to -0.98, already
// passes.
constexpr float kGlowStep = 0.02f, kGlowHidden = -1.0f, kGlowShown = -0.99f;
constexpr int32_t kGlowScrollStep = 4, kGlowScrollWrap = 510, kGlowScrollTop = 255, kGlowUvWidth = 251;
constexpr uint32_t kLampLitTexture = 123, kLampDarkTexture = 124;
// Set-up leads to dark; ready follows once the monorail flag is on. A press goes through pressing
// to called, while a call already made skips pressing. Called returns to ready when the event flag
// is 0 again.
enum : uint8_t {
    kStationSetup = 0,
    kStationReady = 1,
    kStationDark = 2,
    kStationCalled = 3,
    kStationPressing = 4
};

// Kept outside the rail record, so it outlives the monorail task and still tells which car was
// boarded after the level has changed. The next monorail set-up clears it.
int32_t g_ridingCar = 0;

int32_t CurrentAct() {
    return GetGameState().act & 0xFF;
}

FKRail* RailOf(const Task* monorail) {
    return monorail != nullptr && monorail->work != nullptr ? static_cast<FKRail*>(monorail->work->user1.p)
                                                            : nullptr;
}

void BothPlayers(void (*control)(int32_t)) {
    control(0);
    control(1);
}

} // namespace

// Opening takes about 75 frames: openness reaches 0.2 after 6, rests there until the 21st, then
// needs 54 steps of 0.015. Closing takes about 47: 27 down to 0.2 and some 20 more to 0. The ends
// are assigned exactly, because FKMonorailCarDoors compares openness with 1.0 for equality.
void FKMonorailUpdateDoors(FKRail& r) {
    switch (r.doorState) {
    case FKDoorOpenHeld:
        r.openness = 1.0f;
        break;
    case FKDoorClosedHeld:
        r.openness = 0.0f;
        break;
    case FKDoorOpening:
        r.openness = std::fmin(r.openness + 0.035f, 0.2f);
        if (r.doorCounter++ == 20) r.doorState = FKDoorOpeningSlow;
        break;
    case FKDoorOpeningSlow:
        r.openness += 0.015f;
        if (r.openness >= 1.0f) {
            r.openness = 1.0f;
            r.doorState = FKDoorOpenHeld;
        }
        break;
    case FKDoorClosing:
        r.openness -= 0.03f;
        if (r.openness <= 0.2f) {
            r.openness = 0.2f;
            r.doorState = FKDoorClosingSlow;
        }
        break;
    default:
        r.openness -= 0.01f;
        if (r.openness <= 0.0f) {
            r.openness = 0.0f;
            r.doorState = FKDoorClosedHeld;
        }
        break;
    }
}

namespace {

// Passes through waiting, arriving, stopped, open, closing and departing. Both players lose
// control when the train is called, regain it when the doors start to open, and lose it again when
// player 1 boards.
void MonorailModeStep(Task* task, FKRail& r) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case FKMonorailWaiting:
        if (FKGetFlagByte(kFKFlagMonorailCalled) == 1) {
            r.position = 0.0f;
            r.speed = kCallSpeed;
            BothPlayers(DisablePlayerControl);
            PlaySE(kSoundCalled, nullptr, 0, 0);
            w->mode = FKMonorailArriving;
        }
        break;
    case FKMonorailArriving:
        // The call speed of 5 lasts one step, since the test below replaces it with 3. In act 0
        // the slow zone begins at 280: the position goes 5, 8, 11 and so on to 278, then 281,
        // where the speed drops to 2.85. After 22 braking frames it rests at 1. Without that lower
        // limit the braking train would cover only some 57 units and never reach its stop.
        r.position += r.speed;
        if (r.position < r.end - kSlowZone)
            r.speed = kCruise;
        else
            r.speed = std::fmax(r.speed - r.speed * kBrake, kCrawl);
        if (r.position >= r.end) {
            r.speed = 0.0f;
            // Removes the overshoot of the last step, so the cars always halt at the same place.
            r.position = r.end;
            w->userWord = kStopFrames;
            w->mode = FKMonorailStopped;
        }
        break;
    case FKMonorailStopped:
        if (--w->userWord <= 0) {
            r.openness = 0.0f;
            r.doorState = FKDoorOpening;
            r.doorCounter = 0;
            BothPlayers(EnablePlayerControl);
            PlaySE(kSoundDoors, nullptr, 0, 0);
            w->mode = FKMonorailOpen;
        }
        break;
    case FKMonorailOpen: {
        // The near bit this test relies on was set when the cars last ran, one frame ago, because
        // the mode step comes before them. The front car is tried first.
        const int32_t car = FKIsPlayerInCar(r.front) != 0 ? 1 : FKIsPlayerInCar(r.rear) != 0 ? 2 : 0;
        if (car != 0) {
            BothPlayers(DisablePlayerControl);
            // Boarding can happen while the doors are still opening, as the in-car test doesn't
            // look at openness. Closing therefore starts from fully open, whatever was reached.
            r.openness = 1.0f;
            r.doorState = FKDoorClosing;
            r.doorCounter = 0;
            g_ridingCar = car;
            w->userWord = kCloseFrames;
            w->mode = FKMonorailClosing;
        }
        break;
    }
    case FKMonorailClosing:
        if (w->userWord > 0) --w->userWord;
        // Both conditions must hold. The doors need about 47 frames, so normally the count of 60
        // decides, and the departure cannot begin with a leaf still open.
        if (w->userWord == 0 && r.doorState == FKDoorClosedHeld) {
            if (g_ridingCar != 0) SuspendPlayerTask(0);
            r.departure = 0;
            w->mode = FKMonorailDeparting;
        }
        break;
    case FKMonorailDeparting:
        // The speed climbs towards 2, where the 0.05 loss equals the 0.1 gain: from 0 it goes 0.1,
        // 0.195, 0.285 and so on.
        r.speed = r.speed - 0.05f * r.speed + 0.1f;
        r.position += r.speed;
        if (g_ridingCar != 0) {
            // The count starts at 0 and the test reads it before adding, so it holds on the 61st
            // departing frame and on that one alone; the level change is requested once. The
            // entrance is set first.
            if (r.departure++ == kDepartureFrames) {
                SetEntrance(kHallEntrance);
                StoryGoToLevelAct(kHallLevel, kHallAct);
            }
        } else if (r.position >= r.total) {
            w->mode = FKMonorailWaiting;
            FKSetFlagByte(kFKFlagMonorailCalled, 0);
        }
        break;
    default:
        break;
    }
}

// Car work: userByte 0 front, 1 rear; user0 the body land; user1 the floor task.
void CarExec(Task* task, int32_t which) {
    // The first run comes only after the train has been called, because FKMonorailExec doesn't run
    // its children while waiting. Until then the rail's front and rear are null, which the in-car
    // test accepts.
    TaskWork* w = task->work;
    Task* monorail = task->parent;
    FKRail* r = RailOf(monorail);
    if (r == nullptr) return;
    if (w->mode == kTaskSetUp) {
        // Set before anything else, as FKMonorailCarPlace and the floor task both read it to tell
        // front from rear.
        w->userByte = static_cast<uint8_t>(which);
        (which == 0 ? r->front : r->rear) = task;
        if (OBJECT* land = FKObject(which == 0 ? kFrontLand : kRearLand)) {
            w->user0.p = FKAddLand(land, task, kBodyLandFlags);
            w->flags &= static_cast<uint16_t>(~kCarNear);
        }
        w->user1.p = CreateChildTask(kTaskFlagTaskWork, FKMonorailFloorExec, task);
        FKMonorailCarCollision(task, kCarShapes, kCollisionKind);
        task->destructor = FreeObjectLand;
        w->mode = kTaskRunning;
    }
    // Place first: the near test in FKMonorailCarDoors measures from the new position, and the
    // floor task copies both the position and the flags when the children run.
    FKMonorailCarPlace(w, *r);
    OBJECT* model = FKObject(which == 0 ? kFrontModel : kRearModel);
    FKMonorailCarDoors(w, model, *r);
    RunChildTasks(task);
    if (model != nullptr && !DrawsSkipped() && monorail->work->mode != FKMonorailWaiting) {
        SetLevelTexList();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
        if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
        if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
        DrawObjectSortedClip(model, kSortedFlags, 1.0f);
        hxPopMatrix1();
    }
    // The x and z turns are dropped only after the floor has copied them and the model is drawn.
    // The collision, and the next frame's in-car test, then work with the y turn alone;
    // FKMonorailCarPlace restores all three on the next run.
    w->angle.x = 0;
    w->angle.z = 0;
    RegisterCollision(w);
}

// The station's parts: the outside's in its own table, the inside's (FKStationInsideMark in the work's id)
// in the inside's table.
struct StationParts {
    OBJECT* (*object)(int32_t);
    int32_t body, button, glowA, glowB, bodyLand, buttonLand;
    uint32_t lit, dark;
};
constexpr StationParts kOutsideParts = {FKObject,  kStationBody, kStationButton,  kGlowA,          kGlowB,
                                        kBodyLand, kButtonLand,  kLampLitTexture, kLampDarkTexture};
constexpr StationParts kInsideParts = {FIObject, 29, 30, 31, 32, 33, 34, 53, 54};

bool IsInsideStation(const Task* station) {
    return station->work->id == kFKStationInsideMark;
}

const StationParts& PartsOf(const Task* station) {
    return IsInsideStation(station) ? kInsideParts : kOutsideParts;
}

// Runs once, at the button's set-up. The button's land stays at this height during a press; only
// the drawn model sinks.
void StationButtonPlace(Task* station, Task* button) {
    button->work->position = station->work->position;
    button->work->angle = {0, station->work->angle.y, 0};
}

// The glow's fade and its texture scroll are kept in the station's scale (its placement gives it no
// parameters): the third work record is the record of the land's riders (the callback, turn and move
// that a player standing on the station takes from it each frame), which must stay clear.
float* GlowAlpha(TaskWork* w) {
    // Borrowing the scale is harmless to the picture because StationDraw applies only the position
    // and the y turn.
    return &w->scale.x;
}
float* GlowScroll(TaskWork* w) {
    return &w->scale.y;
}

// Writes the first four texture coordinates of the model's first meshset, so that meshset must
// have at least four. Entries 0 and 2 stay 251 ahead of 1 and 3, which keeps the strip's width
// constant as it moves.
void ScrollGlow(OBJECT* glow, int32_t s) {
    if (glow == nullptr || glow->model == nullptr || glow->model->meshsetCount == 0) return;
    MESHSET_UV* uv = glow->model->meshsets[0].uvs;
    if (uv == nullptr) return;
    uv[0].u = static_cast<int16_t>(s + kGlowUvWidth);
    uv[2].u = static_cast<int16_t>(s + kGlowUvWidth);
    uv[1].u = static_cast<int16_t>(s);
    uv[3].u = static_cast<int16_t>(s);
}

void StationDraw(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    const StationParts& parts = PartsOf(task);
    if (OBJECT* body = parts.object(parts.body)) DrawObjectClip(body, 1.0f);
    const float alpha = *GlowAlpha(task->work);
    if (alpha > kGlowShown) {
        SetMaterialARGB(alpha, 0.0f, 0.0f, 0.0f);
        for (int32_t n : {parts.glowA, parts.glowB})
            if (OBJECT* glow = parts.object(n)) DrawObjectClip(glow, 1.0f);
        // The material colour must be reset before the button is drawn, or the glow's fade would
        // carry over to it.
        ResetMaterialColor();
    }
    if (OBJECT* button = parts.object(parts.button)) {
        if (button->model != nullptr && button->model->materialCount > 0)
            button->model->materials[0].texture =
                (w->flags & kFKStationLampLit) != 0 ? parts.lit : parts.dark;
        // Added on top of the station's transform and valid until the pop, so the button has to be
        // the last part drawn.
        hxTranslate(nullptr, 0.0f, w->user1.f, 0.0f);
        DrawObjectClip(button, 1.0f);
    }
    hxPopMatrix1();
}

} // namespace

// Walks the segments, summing their ends. With lengths 10, 20, 0, a distance of 15 lies 5 into the
// second and gives 1.25; exactly 10 gives 1.0, as the comparison is strict; 30 passes every end
// and gives 3. A rear car still at a negative distance gets frame 0.
float FKRouteFrameAt(const float* lengths, int32_t count, float distance) {
    if (distance <= 0.0f || lengths == nullptr || count <= 0) return 0.0f;
    float start = 0.0f;
    for (int32_t i = 0; i < count; ++i) {
        const float end = start + lengths[i];
        if (end > distance) {
            const float f = lengths[i] > 0.0f ? (distance - start) / lengths[i] : 0.0f;
            return static_cast<float>(i) + std::fmin(std::fmax(f, 0.0f), 1.0f);
        }
        start = end;
    }
    return static_cast<float>(count);
}

// The holder is a lone node with unit scale, so the evaluated values are the motion's own. A null
// route yields zeros for both position and angles.
void FKRouteSample(const MOTION* route, float frame, float* position, int32_t* angles) {
    static OBJECT holder = [] {
        OBJECT o{};
        o.scl = {1.0f, 1.0f, 1.0f};
        return o;
    }();
    VECTOR pos{}, scl{1.0f, 1.0f, 1.0f};
    ANGLE3 ang{};
    QUATERNION quat{};
    if (route != nullptr) {
        hxSetMotion(route, frame);
        hxEvalNodeMotion(&holder, &pos, &ang, &scl, &quat);
    }
    position[0] = pos.x;
    position[1] = pos.y;
    position[2] = pos.z;
    angles[0] = ang.x;
    angles[1] = ang.y;
    angles[2] = ang.z;
}

// Samples neighbouring frames and stores the straight distance between them. A route of 5 frames
// gives 4 entries, of which the first 3 are measured and summed. The caller owns the table and
// must release it with GameFree.
bool FKMeasureRoute(const MOTION* route, float** lengths, int32_t* count, float* total) {
    *lengths = nullptr;
    *count = 0;
    *total = 0.0f;
    if (route == nullptr || route->frameCount < 2) return false;
    const int32_t n = static_cast<int32_t>(route->frameCount) - 1;
    auto* table = static_cast<float*>(GameCalloc(static_cast<size_t>(n), sizeof(float)));
    if (table == nullptr) return false;
    float a[3], b[3];
    int32_t angles[3];
    // The last entry stays 0: the route's last stretch is never measured.
    for (int32_t i = 0; i + 1 < n; ++i) {
        FKRouteSample(route, static_cast<float>(i), a, angles);
        FKRouteSample(route, static_cast<float>(i + 1), b, angles);
        const float dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
        table[i] = std::sqrt(dx * dx + dy * dy + dz * dz);
        *total += table[i];
    }
    *lengths = table;
    *count = n;
    return true;
}

// Needs the car's position to be up to date. The leaves are the model's first child and that
// child's child, so the inner leaf also follows the outer one's turn.
void FKMonorailCarDoors(TaskWork* w, OBJECT* model, const FKRail& rail) {
    const FKRail* r = &rail;
    if (model != nullptr && model->child != nullptr) {
        model->child->ang.x = static_cast<int32_t>(r->openness * kLeafOpen);
        if (model->child->child != nullptr)
            model->child->child->ang.x = static_cast<int32_t>(r->openness * kInnerLeafOpen);
    }
    w->flags &= static_cast<uint16_t>(~(kCarNear | kCarDoorsOpen));
    if (IsPlayerInSphere(&w->position, kCarReach) != 0) {
        w->flags |= kCarNear;
        if (r->openness == 1.0f) w->flags |= kCarDoorsOpen;
    }
}

void FKMonorailCarPlace(TaskWork* w, const FKRail& r) {
    // Until the rail position passes 84 the rear car's distance is not above 0, and it waits at
    // the route's first frame.
    const float offset = w->userByte == 0 ? 0.0f : kRearOffset;
    const float frame = FKRouteFrameAt(r.lengths, r.segments, r.position + offset);
    float p[3];
    int32_t a[3];
    FKRouteSample(r.route, frame, p, a);
    w->position = {p[0], p[1], p[2]};
    w->angle = {a[0], a[1], a[2]};
    // The land is a separate object from the drawn model, so it has to be moved along or the solid
    // body would stay behind.
    if (auto* land = static_cast<OBJECT*>(w->user0.p)) {
        land->pos = w->position;
        land->ang = w->angle;
    }
}

// The character is looked at once, when the car is set up. If no collision could be made there is
// nothing to switch.
void FKMonorailCarCollision(Task* car, const CollisionShape* shapes, uint32_t kind) {
    if (CreateCollision(car, shapes, 3, kind) == 0) return;
    const bool q408 = GetCurrentCharacter() == kCharacterQ408;
    (q408 ? DisableCollisionShape : EnableCollisionShape)(car->work, 0);
    (q408 ? EnableCollisionShape : DisableCollisionShape)(car->work, 2);
}

int32_t IsMonorailOpen() {
    return FKGetStoryFlag(FKStoryFlag::kMonorailOpen);
}

int32_t FKMonorailRidingCar() {
    return g_ridingCar;
}

FKRail* FKMonorailRail(const Task* monorail) {
    return RailOf(monorail);
}

void FKMonorailExec(Task* task) {
    // Checked every frame: without the character's flag, set-up doesn't take place, and a train
    // already set up stands still.
    if (IsMonorailOpen() == 0) return;
    TaskWork* w = task->work;
    if (w->mode == FKMonorailSetup) {
        const int32_t act = CurrentAct();
        if (act != kMonorailAct0 && act != kMonorailAct1) {
            w->mode = FKMonorailIdle;
            return;
        }
        // The record comes zeroed, so position, speed, openness, the table pointer and both car
        // pointers need no further set-up.
        auto* r = static_cast<FKRail*>(GameCalloc(1, sizeof(FKRail)));
        if (r == nullptr) {
            w->mode = FKMonorailIdle; // no room for the rail record: no train this visit
            return;
        }
        r->route = FKMotion(act);
        r->end = act == kMonorailAct0 ? kEndAct0 : kEndAct1;
        r->doorState = FKDoorClosedHeld;
        // The result can be ignored: on failure the table is null with 0 segments, and
        // FKRouteFrameAt then answers frame 0 for any distance.
        FKMeasureRoute(r->route, &r->lengths, &r->segments, &r->total);
        // Must precede the cars, which find the rail through their parent's user1, and the
        // destructor, which frees it from there.
        w->user1.p = r;
        task->destructor = FKMonorailDestructor;
        task->display = nullptr;
        g_ridingCar = 0;
        CreateChildTask(kTaskFlagTaskWork, FKMonorailCarFrontExec, task);
        CreateChildTask(kTaskFlagTaskWork, FKMonorailCarRearExec, task);
        w->mode = FKMonorailWaiting;
    }
    FKRail* r = RailOf(task);
    if (r == nullptr || w->mode == FKMonorailIdle) return;
    MonorailModeStep(task, *r);
    // While waiting, the cars are not run, so they are neither drawn nor registered for collision.
    if (w->mode == FKMonorailWaiting) return;
    // After the mode step, so a door state set in this frame already moves, and before the cars,
    // which turn their leaves by the result.
    FKMonorailUpdateDoors(*r);
    RunChildTasks(task);
}

void FKMonorailDestructor(Task* task) {
    FKRail* r = RailOf(task);
    if (r == nullptr) return;
    // The cars go with their parent; their pointers must not outlive them.
    r->front = r->rear = nullptr;
    // The table goes first, since its only pointer is in the record. Clearing user1 makes RailOf
    // return null afterwards, on which CarExec does nothing.
    GameFree(r->lengths);
    GameFree(r);
    task->work->user1.p = nullptr;
}

void FKMonorailCarFrontExec(Task* task) {
    CarExec(task, 0);
}

void FKMonorailCarRearExec(Task* task) {
    CarExec(task, 1);
}

void FKMonorailFloorExec(Task* task) {
    TaskWork* w = task->work;
    Task* car = task->parent;
    if (car == nullptr) return;
    if (w->mode == kTaskSetUp) {
        const bool front = car->work->userByte == 0;
        // A creator may hand its own floor in user1; the outside's cars take theirs from the table.
        OBJECT* own = static_cast<OBJECT*>(w->user1.p);
        if (OBJECT* floor = own != nullptr ? own : FKObject(front ? kFrontFloor : kRearFloor))
            w->user0.p = FKAddLand(floor, task, kFloorLandFlags);
        task->destructor = FreeObjectLand;
        w->mode = kTaskRunning;
    }
    // Off by default each frame: the floor carries a player only while player 1 is near and the
    // doors are fully open. Its land is moved only then, too.
    w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    const uint16_t both = kCarNear | kCarDoorsOpen;
    if ((car->work->flags & both) == both) {
        w->position = car->work->position;
        w->angle = car->work->angle;
        if (auto* land = static_cast<OBJECT*>(w->user0.p)) {
            land->pos = w->position;
            land->ang = w->angle;
        }
        w->flags |= kTaskWorkLandActive;
    }
}

int32_t FKIsPlayerInCar(const Task* car) {
    return FKIsPlayerInCarAbove(car, kCarFloorY);
}

// Builds the car's matrix in the order CarExec draws with, inverts it and brings player 1 into the
// car's frame. With an unturned car at (100, 50, 0), a player at (110, 15, 0) becomes (10, -35,
// 0), which is inside for a floor of -45.3.
int32_t FKIsPlayerInCarAbove(const Task* car, float floorY) {
    if (car == nullptr || (car->work->flags & kCarNear) == 0) return 0;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return 0;
    const TaskWork* w = car->work;
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslate(&m, w->position.x, w->position.y, w->position.z);
    if (w->angle.z != 0) hxRotateZ(&m, w->angle.z);
    if (w->angle.x != 0) hxRotateX(&m, w->angle.x);
    if (w->angle.y != 0) hxRotateY(&m, w->angle.y);
    hxInvertMatrix(&m);
    VECTOR local{};
    hxTransformPoint(&m, &p->position, &local);
    return local.x > -20.0f && local.x < 20.0f && local.y > floorY && local.y < -30.0f && local.z > -10.0f &&
                   local.z < 6.0f
               ? 1
               : 0;
}

void FKStationExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    TaskWork3* w3 = task->work3;
    if (w3 == nullptr) return;
    const StationParts& parts = PartsOf(task);
    if (w->mode == kStationSetup) {
        w->angle.x = w->angle.z = 0;
        if (OBJECT* land = parts.object(parts.bodyLand))
            w->user0.p = FKAddLand(land, task, kStationLandFlags);
        CreateChildTask(kTaskFlagTaskWork, FKStationButtonExec, task);
        *GlowAlpha(w) = kGlowHidden;
        *GlowScroll(w) = 0.0f;
        w->flags = static_cast<uint16_t>((w->flags & ~kFKStationReady) | kFKStationLampLit);
        task->destructor = FreeObjectLand;
        w->mode = kStationDark;
    }
    // Set-up falls through to here, so a station whose monorail is already available turns ready
    // in its first frame.
    switch (w->mode) {
    case kStationDark:
        if (IsMonorailOpen() != 0) {
            w->flags |= kFKStationReady;
            w->mode = kStationReady;
        }
        break;
    case kStationReady:
        if (FKGetFlagByte(kFKFlagMonorailCalled) == 1) {
            w->flags &= static_cast<uint16_t>(~(kFKStationLampLit | kFKStationReady));
            w->mode = kStationCalled;
        } else if ((w->flags & kFKStationPressed) != 0) {
            // The test reads the count before adding, so counting from 0 it passes on the 21st
            // frame. The pressed bit comes from the button task, which runs after this step, and
            // is therefore seen one frame later.
            if (w->userWord++ == kPressDelay) {
                PlaySE(kSoundPress, nullptr, 0, 0);
                // The inside's counter runs on from the delay (16 bits, never reset after a press).
                if (!IsInsideStation(task)) w->userWord = 0;
                w->mode = kStationPressing;
            }
        } else {
            w->userWord = 0;
        }
        break;
    case kStationPressing: {
        // Sixteen steps of 2048 make the half turn of one press: the button sinks to -1 at 0x4000
        // and is back at 0x8000. The inside's count starts from 21, reaches 32789 and also takes
        // sixteen. The end is tested on the 32-bit value because 0x8000 doesn't fit the signed
        // userWord.
        const int32_t counter = (static_cast<uint16_t>(w->userWord) + kPressStep) & 0xFFFF;
        w->userWord = static_cast<int16_t>(counter);
        w->user1.f = -hxSin(counter);
        if (counter >= kPressEnd) {
            w->user1.f = 0.0f;
            // This starts the train: the waiting monorail looks for this value.
            FKSetFlagByte(kFKFlagMonorailCalled, 1);
            w->flags &= static_cast<uint16_t>(~(kFKStationLampLit | kFKStationReady));
            w->mode = kStationCalled;
        }
        break;
    }
    case kStationCalled:
        if (FKGetFlagByte(kFKFlagMonorailCalled) == 0) {
            w->flags |= kFKStationLampLit | kFKStationReady;
            w->mode = kStationReady;
        }
        break;
    default:
        break;
    }
    float& alpha = *GlowAlpha(w);
    if (alpha > kGlowHidden) {
        float& s = *GlowScroll(w);
        for (int32_t n : {parts.glowA, parts.glowB})
            ScrollGlow(parts.object(n), static_cast<int32_t>(s));
        // The scroll stays between -254 and 254: from 252 it steps to 256, which wraps to -254.
        s += kGlowScrollStep;
        if (s > kGlowScrollTop) s -= kGlowScrollWrap;
    }
    // The ready bit drives the glow, while the lamp bit separately picks the button's texture.
    if ((w->flags & kFKStationReady) != 0)
        alpha = std::fmin(alpha + kGlowStep, 0.0f);
    else
        alpha = std::fmax(alpha - kGlowStep, kGlowHidden);
    if (IsPlayerInSphere(&w->position, kStationReach) != 0)
        w->flags |= kFKStationLandSolid;
    else
        w->flags &= static_cast<uint16_t>(~kFKStationLandSolid);
    // After the land-solid bit is updated, because the button copies it in this run.
    RunChildTasks(task);
    StationDraw(task);
}

void FKStationButtonExec(Task* task) {
    Task* station = task->parent;
    if (station == nullptr) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        StationButtonPlace(station, task);
        const StationParts& parts = PartsOf(station);
        if (OBJECT* land = parts.object(parts.buttonLand))
            w->user0.p = FKAddLand(land, task, kStationLandFlags);
        task->destructor = FreeObjectLand;
        w->mode = kTaskRunning;
    }
    if (IsPlayerStandingOn(0, task) != 0) station->work->flags |= kFKStationPressed;
    w->flags = static_cast<uint16_t>((w->flags & ~kTaskWorkLandActive) |
                                     (station->work->flags & kFKStationLandSolid));
}

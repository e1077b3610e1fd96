/*
 * Moves a whirlwind at constant height to its end point and runs what it tears up: debris,
 * bundles, huts, rocks and the pieces they break into. The whirlwind publishes its position and
 * progress in ThimbrayWork; huts and debris read the position through two getters and must cope
 * with there being none. Player 0 is first pulled in, then carried round until whirlwindDone is
 * set. Bundles, huts and rocks share one break path: BreakInto makes child tasks, RunPiecesFor
 * runs them for a set number of frames, and the parent's scale can give them their direction.
 */
#include "stages/thimbraywhirlwind.h"

#include "Advertise/pausemenu.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "content/thimbray.h"
#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/gameshared.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageload.h"
#include "stages/levelstate.h"
#include "stages/thimbray.h"
#include "stages/thimbraywork.h"
#include "task.h"
#include "taskmode.h"
#include "vibration.h"

#include <cmath>

namespace {

// Sub-mode of a hut: set once the spiral lift has begun.
enum HutLiftMode : uint8_t { kHutNotLifted = 0, kHutLifting = 1 };

constexpr float kDegToAngle = 65536.0f / 360.0f;
// Angles run 65536 to a full turn, so Degrees(90) gives 16384. The cast drops the fraction, and a
// large phase is not wrapped here, so results may exceed one turn.
constexpr int32_t Degrees(float d) {
    return static_cast<int32_t>(d * kDegToAngle);
}
constexpr float Square(float v) {
    return v * v;
}

// The whirlwind: userWord the debris counter, userByte the bundle counter, user0 the phase in degrees,
// user1 the carry counter; flag kPulling while it pulls player 0 in.
constexpr uint16_t kPulling = 0x0800;
constexpr float kWhirlwindRange = 1050.0f;
constexpr float kWhirlwindSpeed = 1.85f;
constexpr float kPhaseStep = 4.0f;
constexpr float kCaughtPhase = 90.0f;
constexpr int32_t kWhirlwindSound = 62;
constexpr int32_t kWhirlwindSoundPriority = 3;
constexpr int32_t kWindGusts = 2;
constexpr float kShakeHeight = 1.5f;
constexpr float kShakeRate = 20.0f;
constexpr int32_t kRumbleEvery = 60;
constexpr int32_t kDebrisEvery = 3;
constexpr int32_t kBundleEvery = 30;
constexpr int32_t kBundleTriple = 15;
constexpr int32_t kLowDetail = 2;
constexpr int32_t kDebrisLevel = 5;
constexpr int32_t kBundleLevel = 3;
constexpr VECTOR kPullPoint{3181.0f, -341.0f, -1589.0f};
constexpr VECTOR kBundleSideA{3592.0f, -400.0f, -1402.0f};
constexpr VECTOR kBundleSideB{3262.0f, -409.0f, -1932.0f};
constexpr float kPullNear = 90.0f, kPullWide = 170.0f, kPullHeightBand = 90.0f;
constexpr float kPullStep = 5.5f, kLiftStep = 3.8f;
constexpr float kPullOffsetXZ = 110.0f, kPullOffsetY = 190.0f;
constexpr float kCarryRadius = 130.0f, kCarryRise = 0.9f, kCarryPush = 0.092f;
constexpr int32_t kActionMoveTo = 12, kActionNeutral = 24;
constexpr float kLayerTurns[3] = {-3.0f, -2.0f, -1.0f};

// Debris: userWord its age, userByte its kind, user0 its size, user1 its home height; angle.x and
// angle.y its spins.
enum : uint8_t { DebrisStart = 0, kDebrisFlying = 1 };
enum : uint8_t { kDebrisStage = 0, kDebrisCommon = 1 };
constexpr int32_t kSpinStep = 255;
constexpr int32_t kDebrisLife = 150;
constexpr float kDebrisArrive = 10.0f;

// The cloud ring: user0 its angle in degrees, user1 its base height.
constexpr float kCloudRadius = 100.0f;
constexpr float kCloudStep = -5.0f;

// Bundles: userWord the age, userByte 1 when its target does not rise, user0 its speed, user1 its
// arrival radius, scale its target (after arrival the unit direction its pieces fly along).
enum : uint8_t { kBundleStart = 0, kBundleFlying = 1, kBundleBroken = 2, kBundleDone = 3 };
constexpr float kBundleRise = 0.85f;
constexpr int32_t kBundlePieceFrames = 250;

// Flying pieces: userWord the counter, userByte the directional flag, user0 the model, user1 the
// flutter angle in degrees; MotionWork speed the velocity, words 0 and 1 the spins about y and x.
constexpr int32_t kPieceWaitFrames = 5;
constexpr int32_t kFlutterFrames = 225;
constexpr float kSmokeSize = 13.0f;

// Huts: mode 0 standing, 1 broken; subMode 1 once the spiral lift has begun; userWord the frames since
// the break, userByte the smoke counter, user0 the spiral's running angle, user1 its frame count.
enum : uint8_t { kHutStanding = 0, kHutBroken = 1 };
constexpr float kHutRange = 1500.0f;
constexpr float kHutBreakRadius = 190.0f, kHutPuffRadius = 95.0f, kHutSmokeRadius = 200.0f;
constexpr int32_t kHutSmokeEvery = 21;
constexpr int32_t kHutPieceFrames = 600;
constexpr int32_t kSpiralFrames = 121;

// Rocks: userWord the frame counter, user0 the target height, user1 the fall height.
enum : uint8_t { kRockStart = 0, kRockWaiting = 1, kRockShaking = 2, kRockFlying = 3, kRockBroken = 4 };
constexpr float kRockRange = 1000.0f, kRockNear = 100.0f, kRockArrive = 150.0f;
constexpr int32_t kRockShakeFrames = 80, kRockPieceFrames = 300;
constexpr VECTOR kRockTarget{3859.0f, 0.0f, -1965.0f};

// The smoke emitter: userWord its frame counter.
constexpr int32_t kEmitEvery = 16;

float HorizontalDistance(const VECTOR& a, const VECTOR& b) {
    return std::sqrt(Square(a.x - b.x) + Square(a.z - b.z));
}
float Distance(const VECTOR& a, const VECTOR& b) {
    return std::sqrt(Square(a.x - b.x) + Square(a.y - b.y) + Square(a.z - b.z));
}

int32_t RandomAngle() {
    return static_cast<int32_t>(StageRandomUnit() * 65536.0f);
}

void Puff(const VECTOR& at, VECTOR velocity, float size) {
    CreateSmoke(&at, &velocity, size);
}

void MoveToward(VECTOR* position, const VECTOR& target, float step) {
    VECTOR out;
    GetPointTowards(position, &target, step, &out);
    *position = out;
}

Task* SpawnDebris(const VECTOR& at, uint8_t kind) {
    Task* t = CreateTask(kTaskFlagTaskWork, kDebrisLevel, WhirlwindDebrisExec);
    if (t == nullptr) return nullptr;
    t->work->position = at;
    t->work->userByte = kind;
    return t;
}

void SpawnBundle(const VECTOR& from, const VECTOR& to, float radius, bool rising) {
    Task* t = CreateTask(kTaskFlagTaskWork, kBundleLevel, FlyingBundleExec);
    if (t == nullptr) return;
    t->work->position = from;
    t->work->scale = to;
    t->work->user1.f = radius;
    t->work->userByte = rising ? 0 : 1;
}

void SpawnDebrisAndBundles(TaskWork* w) {
    const bool detailed = ClipLevel < kLowDetail;
    // The counter is reset only after passing 3, so debris comes every 4 frames, not 3. Both
    // counters advance at any detail level; a ClipLevel of 2 or more just leaves out the spawning,
    // so the rhythm is kept if the level changes.
    if (++w->userWord > kDebrisEvery) {
        w->userWord = 0;
        if (detailed) {
            const VECTOR c = CameraTaskWork != nullptr ? CameraTaskWork->position : w->position;
            // One random offset of up to 90 either way goes into all three coordinates, so the
            // start points lie on a diagonal line, around the camera in x and y but around the end
            // point in z.
            const float v = 90.0f * hxSin(RandomAngle());
            SpawnDebris({c.x + v, c.y + v, kWhirlwindEndPoint.z + v}, kDebrisStage);
            SpawnDebris({kBundleSideA.x, StageRandomUnit() * 50.0f - 400.0f, kBundleSideA.z}, kDebrisStage);
        }
    }
    const VECTOR& p = w->position;
    // Counts up to 30 and then back to 0, a cycle of 31 frames. The single bundle leaves on the
    // reset and the other three at count 15, so the two bursts never share a frame.
    if (++w->userByte > kBundleEvery) {
        w->userByte = 0;
        if (detailed) SpawnBundle({p.x, -379.0f, p.z}, kWhirlwindEndPoint, 100.0f, false);
    }
    if (w->userByte == kBundleTriple && detailed) {
        SpawnBundle(kWhirlwindEndPoint, {p.x, -420.0f, p.z}, 150.0f, false);
        SpawnBundle(kBundleSideA, {p.x, p.y + 220.0f, p.z}, 120.0f, true);
        SpawnBundle(kBundleSideB, {p.x, p.y + 220.0f, p.z}, 120.0f, true);
    }
}

void DrawModelRotXY(const TaskWork* w, MODEL* model) {
    if (model == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModelClip(model, 1.0f);
    hxPopMatrix1();
}

void DrawObjectZXY(const TaskWork* w, const OBJECT* object) {
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    RotateAnglesZXY(&w->angle);
    DrawObjectClip(object, 1.0f);
    hxPopMatrix1();
}

void BreakInto(const ThimbrayPiece* pieces, int32_t count, const VECTOR& at, int32_t directional,
               Task* task) {
    for (int32_t i = 0; i < count; ++i) {
        // FlyingPieceInit writes speed and words without a test, so the MotionWork flag must stay.
        // A piece that cannot be created is skipped, and the break goes on with fewer.
        Task* piece = CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork, FlyingPieceInit, task);
        if (piece == nullptr) continue;
        const VECTOR& o = pieces[i].offset;
        piece->work->position = {at.x + o.x, at.y + o.y, at.z + o.z};
        piece->work->user0.p = pieces[i].part;
        piece->work->userByte = directional != 0 ? 1 : 0;
    }
    Puff(at, {0.0f, 1.0f, 0.0f}, kSmokeSize);
}

// The children of a broken object run for `frames` frames; then they are freed and 1 is returned.
bool RunPiecesFor(Task* task, int32_t frames) {
    // The caller must have cleared userWord at the break. With frames = 250 the children run on
    // counts 1 to 250 and are freed on 251.
    if (++task->work->userWord > frames) {
        FreeChildTasks(task);
        return true;
    }
    RunChildTasks(task);
    return false;
}

const ThimbrayPiece* HutPieces() {
    return GetThimbrayArt().hutPieces;
}

} // namespace

void WhirlwindExec(Task* task) {
    TaskWork* w = task->work;
    ThimbrayLevelWork& t = ThimbrayWork;
    switch (w->mode) {
    case kWhirlwindSetup:
        task->destructor = FreeWhirlwind;
        task->display = DrawWhirlwind;
        w->mode = kWhirlwindActive;
        t.whirlwindDone = 0;
        if (ClipLevel < kLowDetail) CreateChildTask(kTaskFlagTaskWork, WhirlwindCloudRingExec, task);
        WindStart(kWindGusts, nullptr);
        PlaySEHeld(kWhirlwindSound, task, kWhirlwindSoundPriority, 0);
        CameraAllowFree(0);
        break;
    case kWhirlwindActive: {
        if (CheckRangeOutDist(task, Square(kWhirlwindRange))) return;
        // The phase grows 4 a frame and is multiplied by 20, so the shake moves on 80 degrees a
        // frame and repeats about every 4.5 frames, reaching 1.5 up and down.
        const VECTOR shake{0.0f, kShakeHeight * hxSin(Degrees(w->user0.f * kShakeRate)), 0.0f};
        CameraShiftPosition(&shake);
        // Children run before the move, so the cloud ring is drawn around last frame's position,
        // up to one step of 1.85 behind the layers drawn below.
        RunChildTasks(task);
        const VECTOR end{kWhirlwindEndPoint.x, w->position.y, kWhirlwindEndPoint.z};
        MoveToward(&w->position, end, kWhirlwindSpeed);
        // A pointer into this task's own work, not a copy: readers see each later move, and it
        // would dangle if FreeWhirlwind did not clear it when the task goes.
        t.whirlwindPosition = &w->position;
        w->user0.f += kPhaseStep;
        // The test sees the count before it is raised, so from 0 the rumble starts on the 62nd
        // frame and then every 62.
        if (t.whirlwindRumble++ > kRumbleEvery) {
            t.whirlwindRumble = 0;
            StartVibrationEx(0, 4, 59, 6);
        }
        SpawnDebrisAndBundles(w);
        DrawWhirlwind(task);
        WhirlwindCapturePlayer(task);
        break;
    }
    default:
        FreeChildTasks(task);
        break;
    }
}

void DrawWhirlwind(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const ThimbrayArt& art = GetThimbrayArt();
    SetLevelTexList();
    SuspendFog();
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    int32_t turn = 0;
    for (int32_t i = 0; i < 3; ++i) {
        // The turn is summed over the layers rather than left in the matrix, as each layer pops
        // its own. At phase 10 the layers stand at -30, -50 and -60 degrees.
        turn += Degrees(kLayerTurns[i] * w->user0.f);
        hxPushCurrentMatrix();
        if (turn != 0) hxRotateY(nullptr, turn);
        if (i == 0)
            DrawObjectClip(art.whirlwindLayers[i], 1.0f);
        else
            LateDrawObjectClip(art.whirlwindLayers[i], 0, 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
    RestoreFog();
}

void FreeWhirlwind(Task* task) {
    StopSE(kWhirlwindSound);
    StopVibrationPort0();
    FreeChildTasks(task);
    ThimbrayWork.whirlwindDone = 0;
    // Huts, debris and GetWhirlwindPosition read the position only while a whirlwind lives.
    if (ThimbrayWork.whirlwindPosition == &task->work->position) ThimbrayWork.whirlwindPosition = nullptr;
}

// Runs in two sub-modes: pulling until player 0 is within the catch radius, then carrying until
// whirlwindDone is set. Nothing in here goes back from carrying to pulling.
void WhirlwindCapturePlayer(Task* task) {
    TaskWork* w = task->work;
    TaskWork* p = PlayerTaskWorks[0];
    ThimbrayLevelWork& t = ThimbrayWork;
    // Once done, the act changes: the whirlwind lets go, so the frames it lives on until the act change
    // frees it do not drag player 0 away from the next act's start.
    if (p == nullptr || t.whirlwindDone != 0) return;
    const VECTOR& at = w->position;
    if (w->subMode == WhirlwindPulling) {
        if (HorizontalDistance(p->position, at) < kWhirlwindCatchRadius) {
            // The phase also drives the spin of the layers and the shake, so both jump here. It
            // fixes where the carry begins: the exec adds 4 first, so the first carry angle is -94
            // degrees, which puts the player nearly 130 from the whirlwind along negative z.
            w->user0.f = kCaughtPhase;
            w->subMode = WhirlwindCarrying;
            return;
        }
        const bool near = Distance(p->position, kPullPoint) < kPullNear;
        const bool band = HorizontalDistance(p->position, kPullPoint) < kPullWide &&
                          std::fabs(p->position.y - kPullPoint.y) < kPullHeightBand;
        // The pull begins inside the ranges around the fixed pull point, not around the whirlwind
        // itself. Once kPulling is set, the pull goes on wherever the player is.
        if (!near && (w->flags & kPulling) == 0 && !band) return;
        ForcePlayerAction(0, kActionMoveTo);
        // The lift is summed over the pull, so the target is 38 higher after ten frames, while the
        // player is moved toward it in steps of 5.5.
        t.whirlwindLift += kLiftStep;
        const VECTOR target{at.x + kPullOffsetXZ, at.y + kPullOffsetY + t.whirlwindLift,
                            at.z + kPullOffsetXZ};
        MoveToward(&p->position, target, kPullStep);
        ForcePlayerAction(0, kActionNeutral);
        SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
        ForcePlayerPush(0, 0.0f, 0.0f, 0.0f);
        w->flags |= kPulling;
        return;
    }
    t.whirlwindLift = 0.0f;
    ForcePlayerAction(0, kActionMoveTo);
    // The minus sign makes the player circle against the growing phase, 4 degrees a frame, so one
    // round takes 90 frames. x and z are set outright, while y just gains 0.9 a frame from where
    // the player was caught.
    const int32_t a = Degrees(-w->user0.f);
    p->position.x = at.x + kCarryRadius * hxCos(a);
    p->position.z = at.z + kCarryRadius * hxSin(a);
    p->position.y += kCarryRise;
    ForcePlayerAction(0, kActionNeutral);
    ForcePlayerPush(0, 0.0f, kCarryPush, 0.0f);
    // Counts carry frames; the old value is tested, so from 0 the flag is set on carry frame
    // kWhirlwindCarryFrames + 2, after the player has been moved once more.
    if (w->user1.i++ > kWhirlwindCarryFrames) t.whirlwindDone = 1;
}

int32_t GetWhirlwindDistance(const VECTOR* point, float* out) {
    const VECTOR* at = ThimbrayWork.whirlwindPosition;
    if (at == nullptr) {
        *out = 0.0f;
        // The zero distance given without a whirlwind looks like standing in its centre, so
        // callers must test the result first.
        return 0;
    }
    *out = HorizontalDistance(*point, *at);
    return 1;
}

int32_t GetWhirlwindPosition(VECTOR* out) {
    const VECTOR* at = ThimbrayWork.whirlwindPosition;
    if (at == nullptr) return 0;
    *out = *at;
    return 1;
}

void WhirlwindDebrisExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == DebrisStart) {
        w->user0.f = 1.0f + StageRandomUnit();
        w->user1.f = w->position.y;
        w->angle.x = w->angle.y = RandomAngle();
        task->display = w->userByte == kDebrisStage ? DrawWhirlwindDebrisA : DrawWhirlwindDebrisB;
        w->mode = kDebrisFlying;
    }
    ++w->userWord;
    w->angle.x += kSpinStep;
    w->angle.y += kSpinStep;
    // Without a whirlwind a piece only tumbles where it is until its time is up.
    VECTOR at;
    const bool whirlwind = GetWhirlwindPosition(&at) != 0;
    if (whirlwind) {
        // Speed grows with age: with user0 at 1.5, a piece moves 5.4 on frame 10 and 39 on frame
        // 150. The target uses the home height, so pieces close in level.
        const float speed = (static_cast<float>(w->userWord) * 0.12f + w->user0.f) * 2.0f;
        MoveToward(&w->position, {at.x, w->user1.f, at.z}, speed);
    }
    task->display(task);
    if ((whirlwind && HorizontalDistance(w->position, at) < kDebrisArrive) || w->userWord > kDebrisLife)
        DestroyTask(task);
}

void DrawWhirlwindDebrisA(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const int32_t choice = static_cast<int32_t>(w->scale.z);
    SetLevelTexList();
    DrawModelRotXY(w, GetThimbrayArt().stageDebris[choice == 0 ? 0 : choice == 1 ? 1 : 2]);
}

void DrawWhirlwindDebrisB(Task* task) {
    if (DrawsSkipped()) return;
    SetLevelTexList();
    DrawModelRotXY(task->work, GetThimbrayArt().commonDebris);
}

void WhirlwindCloudRingExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->user1.f = StageRandomUnit() * 10.0f - 451.0f;
        w->mode = kTaskRunning;
    }
    // The ring turns -5 degrees a frame and also sinks with the angle, by 0.05 a frame. At angle
    // -20, piece 3 is tilted 10 degrees about x, stands at 70 degrees round the ring and is 14.8
    // above the base height.
    w->user0.f += kCloudStep;
    const float angle = w->user0.f;
    const float height = angle * 0.01f + w->user1.f;
    for (int32_t i = 0; i < kThimbrayCloudPieces; ++i) {
        w->userByte = static_cast<uint8_t>(i);
        DrawWhirlwindCloudPiece(task, Degrees(angle + 10.0f * static_cast<float>(i)), Degrees(angle),
                                height + 5.0f * static_cast<float>(i));
    }
}

// The piece number is the ring task's userByte; the piece stands 30 degrees further round the ring than
// the one before it.
void DrawWhirlwindCloudPiece(Task* task, int32_t angleX, int32_t angleY, float height) {
    if (DrawsSkipped()) return;
    const Task* parent = task->parent;
    if (parent == nullptr) return;
    const VECTOR& at = parent->work->position;
    const int32_t i = task->work->userByte % kThimbrayCloudPieces;
    const int32_t round = angleY + Degrees(30.0f * static_cast<float>(i));
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x + kCloudRadius * hxCos(round), height, at.z + kCloudRadius * hxSin(round));
    if (angleX != 0) hxRotateX(nullptr, angleX);
    if (angleY != 0) hxRotateY(nullptr, angleY);
    LateDrawObjectClip(GetThimbrayArt().cloudPieces[i], 0, 1.0f);
    hxPopMatrix1();
}

void SmokeEmitterExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOut(task)) return;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        return;
    }
    // The set-up run is not counted, so from 0 the first puff comes on the 17th run in range and
    // then every 16.
    if (++w->userWord % kEmitEvery != 0) return;
    const float s = w->scale.x;
    // scale.x is added to all three speeds and scale.y to the size: 1 and 3 give speeds of 6, 5
    // and 3 and a size of 13.
    Puff(w->position, {5.0f + s, 4.0f + s, 2.0f + s}, w->scale.y + 10.0f);
    SpawnDebris(w->position, kDebrisStage);
}

void FlyingBundleExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kBundleStart:
        w->user0.f = 1.0f + StageRandomUnit();
        task->display = DrawFlyingBundle;
        task->destructor = FreeChildTasks;
        w->mode = kBundleFlying;
        break;
    case kBundleFlying: {
        ++w->userWord;
        if (w->userByte == 0) w->scale.y += kBundleRise;
        MoveToward(&w->position, w->scale, static_cast<float>(w->userWord) * 0.012f + w->user0.f);
        w->angle.x += kSpinStep;
        w->angle.y += kSpinStep;
        if (Distance(w->position, w->scale) < w->user1.f) {
            VECTOR d{w->scale.x - w->position.x, w->scale.y - w->position.y, w->scale.z - w->position.z};
            const float length = std::sqrt(Square(d.x) + Square(d.y) + Square(d.z));
            // The target is no longer needed, so scale now takes the unit direction.
            // FlyingPieceInit reads it from the parent when the pieces first run, so it must stay
            // untouched after the break. A bundle exactly on its target gives a zero direction,
            // not a division by zero.
            w->scale = length > 0.0f ? VECTOR{d.x / length, d.y / length, d.z / length} : VECTOR{0, 0, 0};
            BreakIntoFlyingPieces(1, task);
            task->display = nullptr;
            w->userWord = 0;
            w->mode = kBundleBroken;
            return;
        }
        DrawFlyingBundle(task);
        break;
    }
    case kBundleBroken:
        if (RunPiecesFor(task, kBundlePieceFrames)) w->mode = kBundleDone;
        break;
    default:
        DestroyTask(task);
        break;
    }
}

void DrawFlyingBundle(Task* task) {
    if (DrawsSkipped()) return;
    SetLevelTexList();
    DrawObjectZXY(task->work, GetThimbrayArt().huts[0]);
}

void BreakIntoFlyingPieces(int32_t directional, Task* task) {
    BreakInto(HutPieces(), kThimbrayHutPieces, task->work->position, directional, task);
}

void BreakIntoFlyingPiecesAt(const VECTOR* point, int32_t directional, Task* task) {
    BreakInto(HutPieces(), kThimbrayHutPieces, *point, directional, task);
}

void FlyingPieceInit(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    const float r = StageRandomUnit();
    // About 40 percent of the pieces fly up at once and the rest wait first, so the object does
    // not come apart in one step.
    w->mode = r > 0.6f ? kPieceFlyUp : kPieceWait;
    const float r1 = StageRandomUnit(), r2 = StageRandomUnit(), r3 = StageRandomUnit();
    const Task* parent = task->parent;
    if (w->userByte != 0 && parent != nullptr) {
        const VECTOR& dir = parent->work->scale;
        // Directional pieces take just x and z from the parent's direction; the upward part is
        // random, from 0 to 2. The others get x and z from 0 to 2 and y from 2.5 to 4.
        m->speed = {r1 * dir.x, r2 * 2.0f, r3 * dir.z};
    } else {
        m->speed = {r1 * 2.0f, r2 * 1.5f + 2.5f, r3 * 2.0f};
    }
    m->words[0].i = static_cast<int32_t>((StageRandomUnit() - 0.5f) * 1800.0f);
    m->words[1].i = static_cast<int32_t>((StageRandomUnit() - 0.5f) * 3000.0f);
    task->exec = FlyingPieceExec;
    task->display = DrawObjectRotXY;
}

void FlyingPieceExec(Task* task) {
    TaskWork* w = task->work;
    VECTOR& v = task->motionWork->speed;
    const bool directional = w->userByte != 0;
    switch (w->mode) {
    case kPieceWait:
        if (directional || ++w->userWord > kPieceWaitFrames) w->mode = kPieceFlyUp;
        break;
    case kPieceFlyUp: {
        v.y -= 0.1f;
        const float k = directional ? 3.0f : 1.0f;
        w->position = {w->position.x + k * v.x, w->position.y + k * v.y, w->position.z + k * v.z};
        if (v.y < 0.0f) {
            if (directional) {
                w->mode = PieceFall;
            } else {
                w->mode = kPieceFlutter;
                w->user1.f = 90.0f;
                w->userWord = 0;
            }
        }
        break;
    }
    case PieceFall:
        v.y -= 0.14f;
        // v.y is already below 0 on entry, so the limit takes hold on the first run and the piece
        // sinks at a steady 7 x 0.12 = 0.84 a frame. This mode has no end of its own; it lasts
        // until the parent frees its children.
        if (v.y < -0.12f) v.y = -0.12f;
        w->position = {w->position.x + 2.0f * v.x, w->position.y + 7.0f * v.y, w->position.z + 2.0f * v.z};
        break;
    case kPieceFlutter: {
        if (++w->userWord > kFlutterFrames) {
            w->mode = kPieceGone;
            task->display = nullptr;
            return;
        }
        // The heading turns 3 degrees a frame at 3.4 a step, so the piece circles once in 120
        // frames with a radius of about 65, drifting up 0.1 a frame.
        w->user1.f += 3.0f;
        const int32_t a = Degrees(w->user1.f);
        w->position = {w->position.x + 3.4f * hxSin(a), w->position.y + 0.1f,
                       w->position.z + 3.4f * hxCos(a)};
        break;
    }
    default:
        return;
    }
    // Relies on fly-up, fall and flutter being numbered in one run. mode is read after the switch,
    // so a piece leaving its wait spins on that same frame, before it first moves.
    if (w->mode >= kPieceFlyUp && w->mode <= kPieceFlutter) {
        w->angle.y += task->motionWork->words[0].i;
        w->angle.x += task->motionWork->words[1].i;
    }
    DrawObjectRotXY(task);
}

void DrawObjectRotXY(Task* task) {
    const TaskWork* w = task->work;
    if (w == nullptr || w->mode == kPieceGone || DrawsSkipped()) return;
    const auto* part = static_cast<const OBJECT*>(w->user0.p);
    if (part == nullptr || part->model == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    DrawModelClip(part->model, 1.0f);
    hxPopMatrix1();
}

void InitWhirlwindHut(Task* task) {
    task->exec = WhirlwindHutExec;
    task->display = DrawWhirlwindHut;
    task->destructor = FreeChildTasks;
}

void WhirlwindHutExec(Task* task) {
    if (CheckRangeOutDist(task, Square(kHutRange))) return;
    TaskWork* w = task->work;
    if (w->mode == kHutBroken) {
        // Past the broken mode nothing matches, so the hut stays as an empty task until the range
        // test takes it out.
        if (RunPiecesFor(task, kHutPieceFrames)) w->mode = kHutBroken + 1;
        return;
    }
    if (w->mode != kHutStanding) return;
    // A negative scale.y picks the spiral lift before the break; other huts break as soon as the
    // whirlwind is near.
    const bool lifts = w->scale.y < 0.0f;
    float d = 0.0f;
    if (GetWhirlwindDistance(&w->position, &d) != 0) {
        // Once begun, the lift goes on even if the whirlwind moves out of the radius, but it
        // stands still while there is none at all.
        if (d < kHutBreakRadius || w->subMode != kHutNotLifted) {
            if (d < kHutPuffRadius) Puff(w->position, {0.0f, 1.0f, 0.0f}, 10.0f);
            if (!lifts) {
                BreakIntoFlyingPieces(0, task);
                task->display = nullptr;
                w->userWord = 0;
                w->mode = kHutBroken;
                return;
            }
            LiftHutInSpiral(task);
            // The lift may just have broken the hut, and drawing it now would show it whole among
            // its pieces.
            if (w->mode == kHutBroken) return;
        }
        // A hut that does not lift has already broken and returned below 190, so this smoke shows
        // just from 190 to 200, once every 21 frames spent there.
        if (!lifts && d < kHutSmokeRadius && ++w->userByte >= kHutSmokeEvery) {
            w->userByte = 0;
            Puff(w->position, {5.0f, 4.0f, 2.0f}, 18.0f);
        }
    }
    DrawWhirlwindHut(task);
}

void DrawWhirlwindHut(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const int32_t choice = static_cast<int32_t>(w->scale.x);
    SetLevelTexList();
    DrawObjectZXY(w, GetThimbrayArt().huts[choice >= 1 && choice <= 3 ? choice : 0]);
}

void LiftHutInSpiral(Task* task) {
    TaskWork* w = task->work;
    if (w->subMode == kHutNotLifted) {
        w->subMode = kHutLifting;
        w->user1.i = 0;
        w->user0.f = 0.0f;
        return;
    }
    w->angle.x += 63;
    const int32_t n = ++w->user1.i;
    // The heading gains a little more each frame: frame n adds n x 0.01 + 0.07 degrees, some 84 in
    // total by frame 122, when the hut breaks. Its step grows from 0.23 to about 2.05, and it
    // rises about 17 in all.
    w->user0.f += static_cast<float>(n) * 0.01f + 0.07f;
    const float step = static_cast<float>(n + 1) * 0.015f + 0.2f;
    const int32_t a = Degrees(w->user0.f);
    w->position = {w->position.x + hxSin(a) * step, w->position.y + 0.14f, w->position.z + hxCos(a) * step};
    if (n > kSpiralFrames) {
        BreakIntoFlyingPieces(0, task);
        task->display = nullptr;
        w->userWord = 0;
        w->mode = kHutBroken;
    }
}

void SuckedRockExec(Task* task) {
    if (CheckRangeOutDist(task, Square(kRockRange))) return;
    TaskWork* w = task->work;
    const ThimbrayArt& art = GetThimbrayArt();
    switch (w->mode) {
    case kRockStart:
        w->user1.f = StageRandomUnit() * 150.0f;
        task->display = DrawSuckedRock;
        task->destructor = FreeChildTasks;
        w->mode = kRockWaiting;
        break;
    case kRockWaiting:
        if (IsPlayerInSphere(&w->position, kRockNear) != 0) {
            w->userWord = 0;
            w->mode = kRockShaking;
        }
        break;
    case kRockShaking:
        ++w->userWord;
        // 45 degrees a frame gives an eight-frame shake of about one degree either way. 80 frames
        // are ten full shakes, so the rock ends with angle.x back at 0.
        w->angle.x = static_cast<int32_t>(180.0f * hxSin(w->userWord * Degrees(45.0f)));
        if (w->userWord >= kRockShakeFrames) {
            Puff(w->position, {0.0f, 0.0f, 0.0f}, 10.0f);
            w->user0.f = w->position.y - w->user1.f;
            w->userWord = 0;
            w->mode = kRockFlying;
        }
        break;
    case kRockFlying: {
        w->angle.x += kSpinStep;
        w->angle.y += kSpinStep;
        ++w->userWord;
        const VECTOR target{kRockTarget.x, w->user0.f, kRockTarget.z};
        // Speed starts at about 0.42 and grows by 0.024 a frame, reaching 1.0 on frame 25. Until
        // then the fixed lift of 1 below outweighs any pull downward, so the rock first rises.
        MoveToward(&w->position, target, 2.0f * (static_cast<float>(w->userWord) * 0.012f + 0.2f));
        w->position.y += 1.0f;
        if (Distance(w->position, target) < kRockArrive) {
            // Gone from the layout for the act; the task itself stays until its pieces are done.
            if (w->scale.x != 0.0f) DisableObjectRespawn(task);
            BreakInto(art.rockPieces, kThimbrayRockPieces, w->position, 0, task);
            task->display = nullptr;
            w->userWord = 0;
            w->mode = kRockBroken;
            return;
        }
        break;
    }
    case kRockBroken:
        if (RunPiecesFor(task, kRockPieceFrames)) DeleteSetObject(task);
        return;
    default:
        return;
    }
    DrawSuckedRock(task);
}

void DrawSuckedRock(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const int32_t choice = static_cast<int32_t>(w->scale.x);
    if (choice != 0 && choice != 1) return;
    SetLevelTexList();
    DrawObjectZXY(w, GetThimbrayArt().rocks[choice]);
}

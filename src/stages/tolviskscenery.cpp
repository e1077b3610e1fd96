/*
 * Steps and draws the standing scenery of level 1 as object-list tasks, with models and shapes
 * taken from the tables of content/tolvisk.h. The plain pieces only choose a model, draw bits and
 * shapes here and then hand over to a shared init, while the palms, umbrella, lounger, grass tufts
 * and shell have their own exec and display. Those execs begin with the range test and stop at
 * once when it returns true, before touching the work. The shell's task also creates fliers, which
 * get their start values from it and then run as independent tasks.
 */
#include "stages/tolviskscenery.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/objphysics.h"
#include "collision/scenery.h"
#include "content/tolvisk.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/placedobject.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/chaserpush.h"
#include "stages/tolvisk.h"
#include "task.h"

#include <cmath>

namespace {

enum : uint8_t { kPalmSetUp = 0, kPalmStanding = 1 };

constexpr uint32_t kSceneryKind = 4;
constexpr int32_t kQuarterTurn = 0x4000;
constexpr int32_t kOneModelDesign = 3;

// The palm's TaskWork: userByte its design.

void DrawPalmDisplay(Task* task) {
    // A display gets only the task, so the design is read back from userByte, where StepPalm
    // stored it.
    DrawPalm(task, task->work->userByte);
}

void DrawPalmOneModelDisplay(Task* task) {
    DrawPalmOneModel(task);
}

// The palm's place and angles: translate, then Z, X and Y, zero angles skipped.
void PlacePalm(const TaskWork* w) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
}

// Mode 0 sets the palm up, mode 1 keeps it; true when the palm stands (and should draw).
bool StepPalm(Task* task, int32_t design, TaskFunc display) {
    if (CheckRangeOutMin(task)) return false;
    TaskWork* w = task->work;
    const TolviskPalmDesign* d = GetTolviskPalm(design);
    // An unknown design stops here on each frame, before a collision record or a display exists.
    if (d == nullptr) return false;
    // Mode 0 runs once: the collision record must be made before RegisterCollision below, and
    // doing this again would create another.
    if (w->mode == kPalmSetUp) {
        w->userByte = static_cast<uint8_t>(design);
        CreateCollision(task, &d->shape, 1, kSceneryKind);
        task->destructor = nullptr;
        task->display = display;
        w->mode = kPalmStanding;
    }
    // Both calls are needed on each frame: the palm enters the collision pass again, and contact
    // bits do not pile up from one frame to the next.
    RegisterCollision(w);
    ClearObjectHitFlags(w, nullptr);
    return true;
}

} // namespace

void PalmExec(Task* task, int32_t design) {
    if (StepPalm(task, design, DrawPalmDisplay)) DrawPalm(task, design);
}

void PalmExec0(Task* task) {
    PalmExec(task, 0);
}
void PalmExec1(Task* task) {
    PalmExec(task, 1);
}
void PalmExec2(Task* task) {
    PalmExec(task, 2);
}

void PalmOneModelExec(Task* task) {
    if (StepPalm(task, kOneModelDesign, DrawPalmOneModelDisplay)) DrawPalmOneModel(task);
}

void DrawPalm(Task* task, int32_t design) {
    const TolviskPalmDesign* d = GetTolviskPalm(design);
    if (DrawsSkipped() || d == nullptr || d->trunk == nullptr) return;
    const TaskWork* w = task->work;
    // The texture list and the matrix are set only after the early return, so that path has no
    // push left to pop.
    SetLevelTexList();
    hxPushCurrentMatrix();
    PlacePalm(w);
    DrawModelClip(d->trunk, 1.0f);
    if (d->sibling != nullptr) DrawObjectSortedClip(d->sibling, 0, 1.0f);
    // Without a camera task the crowns are turned as for a camera at angle 0.
    const ANGLE3 camera = CameraTaskWork != nullptr ? CameraTaskWork->angle : ANGLE3{0, 0, 0};
    for (int32_t c = 0; c < 2; ++c) {
        // Each crown gets its own copy of the palm's matrix, so the second offset starts from the
        // palm's place and not from the first crown. The offset comes before the turns below and
        // therefore still swings round with the palm's own Y angle.
        hxPushCurrentMatrix();
        const VECTOR& o = d->crownOffset[c];
        hxTranslate(nullptr, o.x, o.y, o.z);
        // Undo the palm's own turn, then face the camera.
        if (w->angle.y) hxRotateY(nullptr, -w->angle.y);
        // Y is the last turn PlacePalm makes, so the opposite turn just above cancels it exactly.
        // A tilt of the palm about X or Z is not undone and carries over to the crowns.
        hxRotateY(nullptr, camera.y + (c == 1 ? kQuarterTurn : 0));
        if (camera.x) hxRotateX(nullptr, camera.x);
        LateDrawModelClip(d->crown[c], 0, 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void DrawPalmOneModel(Task* task) {
    const TolviskPalmDesign* d = GetTolviskPalm(kOneModelDesign);
    if (DrawsSkipped() || d == nullptr || d->whole == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    PlacePalm(task->work);
    DrawObjectSortedClip(d->whole, 0, 1.0f);
    hxPopMatrix1();
}

namespace {

constexpr uint16_t kSortedBunga = 0x6000;
constexpr float kK2Reach = 30.0f;
constexpr float kK2RunSpeed = 0.7f;
constexpr int16_t kK2Period = 11;
constexpr int32_t kFliersAtOnce = 2;
constexpr int32_t kFlierTaskLevel = 5;
constexpr float kFlierRest = 10.0f, kFlierScatter = 3.0f, kFlierRise = 3.0f;
// Compared with a squared distance, so it stands for 100 units.
constexpr float kNearCameraSq = 10000.0f;
constexpr float kBkusaTallFrom = 5.0f;
constexpr int32_t kFullTurn = 0x10000;
// A twentieth of a full turn. In TurnSpeed a draw of 0.5 gives no turn, and draws of 0 and 1 give
// -1638 and 1638, about 9 degrees a frame either way.
constexpr float kTurnSpread = 3276.8f;
constexpr float kDriftStep = 0.1f, kDriftDivisor = 24.0f, kRiseDivisor = 10.0f;
enum : uint8_t { kSceneryStart = 0, kSceneryRunning = 1 };
enum : uint8_t { kFlierStart = 0, kFlierRising = 3, kFlierSinking = 6 };

OBJECT* Tree(int32_t kind) {
    return GetTolviskSceneryArt().tree[kind];
}

// The model into the work, the draw bits the entry asks for, and the shared init.
void Load(Task* task, int32_t kind, uint16_t drawBits, int32_t (*init)(Task*)) {
    // The model and the draw bits are in place before the init is called, so it can rely on both.
    task->work->user0.p = Tree(kind);
    task->work->flags |= drawBits;
    init(task);
}

void LoadLand(Task* task, int32_t kind, uint16_t drawBits) {
    // Land pieces carry their model in user1, where Load uses user0. A piece moved between the two
    // loaders changes slot along with its init.
    task->work->user1.p = Tree(kind);
    task->work->flags |= drawBits;
    InitLandSceneryObject(task);
}

// The kind's shapes, unless the work has a collision record already.
void MakeShapes(Task* task, int32_t kind) {
    const TolviskSceneryArt& art = GetTolviskSceneryArt();
    // An existing record is kept, so calling this again adds nothing, and a kind with no shapes
    // gets no record.
    if (task->work->collision == nullptr && art.shapeCount[kind] > 0)
        CreateCollision(task, art.shapes[kind], art.shapeCount[kind], kSceneryKind);
}

void LoadHit(Task* task, int32_t kind, int32_t (*init)(Task*)) {
    MakeShapes(task, kind);
    Load(task, kind, 0, init);
}

void PlaceZXY(const TaskWork* w) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
}

void StandingStep(Task* task, TaskFunc draw) {
    // The piece's display is the same function as the draw passed in here, so the exec and the
    // display show the same picture.
    if (CheckRangeOutMin(task)) return;
    RegisterCollision(task->work);
    ClearObjectHitFlags(task->work, nullptr);
    draw(task);
}

int16_t TurnSpeed(float r) {
    return static_cast<int16_t>((r - 0.5f) * kTurnSpread);
}

} // namespace

void InitTolviskBfloot(Task* task) {
    LoadLand(task, TolviskBfloot, 0);
}
void InitTolviskBunga(Task* task) {
    LoadLand(task, TolviskBunga, kSortedBunga);
}
void InitTolviskRock(Task* task) {
    LoadLand(task, TolviskRock, kScenerySorted);
}
void InitTolviskIwapo(Task* task) {
    LoadLand(task, TolviskIwapo, 0);
}
void InitTolviskSekityu(Task* task) {
    LoadHit(task, TolviskSekityu, InitSceneryObjectHit);
}
void InitTolviskRock2(Task* task) {
    LoadHit(task, TolviskRock2, InitSceneryObjectHit);
}
void InitTolviskKomomo(Task* task) {
    Load(task, TolviskKomomo, 0, InitScaledSceneryObject);
}
void InitTolviskGrasA(Task* task) {
    Load(task, TolviskGrasA, 0, InitSceneryObject);
}
void InitTolviskGrasB(Task* task) {
    Load(task, TolviskGrasB, 0, InitScaledSceneryObject);
}
void InitTolviskGrasC(Task* task) {
    Load(task, TolviskGrasC, kScenerySorted, InitSceneryObject);
}
void InitTolviskGrasD(Task* task) {
    Load(task, TolviskGrasD, 0, InitSceneryObject);
}
void InitTolviskCorA(Task* task) {
    Load(task, TolviskCorA, 0, InitScaledSceneryObject);
}
void InitTolviskCorB(Task* task) {
    Load(task, TolviskCorB, 0, InitScaledSceneryObject);
}
void InitTolviskFenA(Task* task) {
    LoadHit(task, TolviskFenA, InitSceneryObjectHitMin);
}
void InitTolviskFenB(Task* task) {
    LoadHit(task, TolviskFenB, InitSceneryObjectHitMin);
}
void InitTolviskFenC(Task* task) {
    LoadHit(task, TolviskFenC, InitSceneryObjectHitMin);
}
void InitTolviskFenD(Task* task) {
    LoadHit(task, TolviskFenD, InitSceneryObjectHitMin);
}

void InitKasa(Task* task) {
    TaskWork* w = task->work;
    // Puts the work's angles in line with DrawKasa, which turns the model about Y only.
    w->angle.x = 0;
    w->angle.z = 0;
    MakeShapes(task, TolviskKasa);
    task->exec = KasaExec;
    task->display = DrawKasa;
    task->destructor = EmptyFunction;
}

void KasaExec(Task* task) {
    StandingStep(task, DrawKasa);
}

void DrawKasa(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
    DrawObjectSortedClip(Tree(TolviskKasa), 0, 1.0f);
    hxPopMatrix1();
}

void InitBed(Task* task) {
    MakeShapes(task, TolviskBed);
    task->exec = BedExec;
    task->display = DrawBed;
    task->destructor = EmptyFunction;
}

void BedExec(Task* task) {
    StandingStep(task, DrawBed);
}

void DrawBed(Task* task) {
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    PlaceZXY(task->work);
    DrawObjectClip(Tree(TolviskBed), 1.0f);
    hxPopMatrix1();
}

void MkusaExec(Task* task) {
    if (CheckRangeOutMin(task)) return;
    TaskWork* w = task->work;
    // There is no separate init: the first frame in range installs the display, then draws like
    // the later ones.
    if (w->mode == kSceneryStart) {
        task->display = DrawMkusa;
        w->mode = kSceneryRunning;
    }
    DrawMkusa(task);
}

void DrawMkusa(Task* task) {
    if (DrawsSkipped()) return;
    const TolviskSceneryArt& art = GetTolviskSceneryArt();
    SetLevelTexList();
    hxPushCurrentMatrix();
    PlaceZXY(task->work);
    DrawModelClip(art.mkusaBase, 1.0f);
    for (OBJECT* blade : art.mkusaBlades)
        DrawObjectClip(blade, 1.0f);
    hxPopMatrix1();
}

int32_t BkusaModel(float scaleZ) {
    // The result indexes the three bkusa models. Exactly 0 gives 0, 5 still gives 1, 5.1 gives 2,
    // and a negative scale gives 1.
    if (scaleZ == 0.0f) return 0;
    return scaleZ > kBkusaTallFrom ? 2 : 1;
}

void BkusaExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode == kSceneryStart) {
        task->display = DrawBkusa;
        w->mode = kSceneryRunning;
    }
    DrawBkusa(task);
}

void DrawBkusa(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const int32_t m = BkusaModel(w->scale.z);
    OBJECT* tuft = GetTolviskSceneryArt().bkusa[m];
    SetLevelTexList();
    hxPushCurrentMatrix();
    PlaceZXY(w);
    if (m == 1)
        DrawObjectSortedClip(tuft, 0, 1.0f);
    else
        DrawObjectClip(tuft, 1.0f);
    hxPopMatrix1();
}

void K2Exec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode == kSceneryStart) {
        task->display = DrawK2;
        // Starting the counter at 0 makes the first qualifying frame in ReleaseFliers let a pair
        // out at once.
        w->userWord = 0;
        w->mode = kSceneryRunning;
    }
    DrawK2(task);
    ReleaseFliers(task);
}

void DrawK2(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetLevelTexList();
    hxPushCurrentMatrix();
    PlaceZXY(w);
    if (CameraDistanceSquared(&w->position) < kNearCameraSq)
        DrawObjectPolySortedClip(Tree(TolviskK2), 1, 1.0f);
    else
        LateDrawObjectClip(Tree(TolviskK2), 0, 1.0f);
    hxPopMatrix1();
}

void ReleaseFliers(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* player = PlayerTaskWorks[0];
    if (player == nullptr) return;
    const float dx = player->position.x - w->position.x, dy = player->position.y - w->position.y,
                dz = player->position.z - w->position.z;
    float speed = 0.0f;
    // The order matters: speed is read only after GetPlayerGroundSpeed has reported success.
    // Returning here also skips the counter below, so it pauses and does not restart when the
    // player stops or leaves.
    if (dx * dx + dy * dy + dz * dz >= kK2Reach * kK2Reach || !GetPlayerGroundSpeed(0, &speed) ||
        speed < kK2RunSpeed)
        return;
    if (w->userWord == 0) {
        for (int32_t i = 0; i < kFliersAtOnce; ++i) {
            Task* f = CreateTask(kTaskFlagTaskWork, kFlierTaskLevel, FlierExec);
            // When no task can be had the rest of the pair is dropped. The counter still moves on,
            // so the next try comes 11 qualifying frames later.
            if (f == nullptr) break;
            const float r = CourseRandom();
            TaskWork* fw = f->work;
            // One draw sets both offsets and the speed, so fliers start on a diagonal through the
            // shell, and those farther out rise faster. A draw of 0.5 gives an offset of 1.5 on x
            // and z and a rise of 1.5.
            fw->position = {w->position.x + r * kFlierScatter, w->position.y,
                            w->position.z + r * kFlierScatter};
            fw->user0.f = w->position.y + kFlierRest;
            fw->user1.f = std::fabs(r) * kFlierRise;
        }
    }
    // Runs 0 to 10 and wraps. If the player leaves at 4, seven more qualifying frames bring it
    // back to 0 and the one after releases a pair.
    w->userWord = static_cast<int16_t>((w->userWord + 1) % kK2Period);
}

// Rising and sinking take turns around the rest height in user0, which ReleaseFliers sets together
// with user1 before the first exec. The start case leaves both alone and then goes on to the
// movement below, so a flier moves and is drawn from its first frame.
void FlierExec(Task* task) {
    TaskWork* w = task->work;
    float& rise = w->user1.f;
    switch (w->mode) {
    case kFlierStart: {
        w->userWord = kFlierLife;
        w->scale.x = CourseRandom() - 0.5f;
        w->scale.z = CourseRandom() - 0.5f;
        w->angle.x = static_cast<int32_t>(CourseRandom() * kFullTurn);
        w->angle.y = static_cast<int32_t>(CourseRandom() * kFullTurn);
        const uint16_t turnX = static_cast<uint16_t>(TurnSpeed(CourseRandom()));
        const uint16_t turnY = static_cast<uint16_t>(TurnSpeed(CourseRandom()));
        // Packs two signed speeds into one word. Going through uint16_t keeps a negative x speed
        // from spreading its sign into the upper half; the int16_t casts below bring the signs
        // back.
        w->value = static_cast<uint32_t>(turnX) | static_cast<uint32_t>(turnY) << 16;
        // Size in sixteenths, halved when drawn: a draw of 0.5 stores 32, which gives a scale of
        // 1.
        w->userByte = static_cast<uint8_t>((CourseRandom() * 2.0f + 1.0f) * 16.0f);
        w->mode = kFlierRising;
        break;
    }
    case kFlierRising:
        // The heading changes the drift and not the position, so the flier curves gradually as its
        // Y angle turns.
        w->scale.x += hxSin(w->angle.y) * kDriftStep;
        w->scale.z += hxCos(w->angle.y) * kDriftStep;
        // Held at the sinking floor here too: a slow turn keeps the sine negative for many frames, and the
        // flier would sink away.
        rise = std::fmax(rise + hxSin(2 * w->angle.x) * kDriftStep, kFlierFastestSink);
        if (w->position.y > w->user0.f) w->mode = kFlierSinking;
        break;
    case kFlierSinking:
        // Loses 0.1 a frame until it reaches the floor, so a flier that has just passed its rest
        // height goes on climbing for a while before it falls.
        rise = std::fmax(rise - kDriftStep, kFlierFastestSink);
        if (w->position.y < w->user0.f) w->mode = kFlierRising;
        break;
    default:
        break;
    }
    w->angle.x += static_cast<int16_t>(w->value & 0xFFFF);
    w->angle.y += static_cast<int16_t>(w->value >> 16);
    w->position.x += w->scale.x / kDriftDivisor;
    // The speed is divided by 10 here, so the floor of -0.67 lowers the flier by 0.067 a frame.
    w->position.y += rise / kRiseDivisor;
    w->position.z += w->scale.z / kDriftDivisor;
    if (!DrawsSkipped()) {
        SetLevelTexList();
        hxPushCurrentMatrix();
        PlaceZXY(w);
        const float size = static_cast<float>(w->userByte) * 0.5f / 16.0f;
        hxScale(nullptr, size, size, size);
        DrawObjectClip(Tree(TolviskFlier), 1.0f);
        hxPopMatrix1();
    }
    // Comes after the drawing. A true result returns at once, so the life count and DestroyTask
    // below are not reached for a flier out of range.
    if (CheckRangeOut(task)) return;
    // The start frame already counts, so a life of 600 gives 600 calls, the last one still drawn.
    if (--w->userWord <= 0) DestroyTask(task);
}

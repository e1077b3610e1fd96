/*
 * Runs a box that opens when a player lands on its button, which is a child task. The button sinks
 * and moves the box's mode to opening; the box then bursts into the triangles of its body model,
 * releases animals, stops the timer and counts down to the stage clear. The two tasks share state
 * through the box's work: the button writes its mode and the number of the pressing player there,
 * and takes its own height from it. The piece block hangs from the box's user0 and is freed when
 * the burst ends or the task is destroyed, whichever comes first.
 */
#include "objects/releasebox.h"

#include "Advertise/gamestatus.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/releaserocketart.h"
#include "event/event.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "task.h"
#include "vibration.h"

#include <cstddef>
#include <iterator>

namespace {

// One flying triangle of the burst box body.
struct ReleasePiece {
    // In the box's model space, not the world: the draw code applies the box's position and turn
    // first, so the burst follows the box's heading.
    VECTOR centre;
    int32_t rotX, rotY, rotZ;
    VECTOR velocity;
    int32_t spin;      // added to rotX each frame
    VECTOR corners[3]; // relative to the centre
    PolygonUV uvs[3];
    uint32_t texture;
    int32_t index;
};

// The burst's pieces in one heap block.
struct ReleasePieces {
    int32_t count;
    // Really count entries long: the block is allocated with room for all of them behind the
    // header, so sizeof(ReleasePieces) must not be used to size or copy it.
    ReleasePiece piece[1];
};

// Kept in the box's subMode, apart from its mode, because the pieces go on flying after the
// countdown has handed over to the clear.
enum : uint8_t { kBreakNone = 0, kBreakFlying = 1, kBreakDone = 2 };
enum : uint8_t { kButtonUp = 0, kButtonSinking = 1, kButtonDown = 2 };
// The button's userByte while it holds a player over it.
constexpr uint8_t kButtonHolding = 1;

constexpr uint32_t kReleaseCollisionKind = 4;
// One sphere of 18 around the body and four of 5 set 16 out along the x and z axes, which reach 21
// from the centre near the ground, past the big sphere.
constexpr CollisionShape kBoxShapes[] = {
    {0, ShapeSphere, 0x77, 0, 0, {0.0f, 7.0f, 0.0f}, 18.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0, 0, {16.0f, 1.5f, 0.0f}, 5.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0, 0, {0.0f, 1.5f, 16.0f}, 5.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0, 0, {-16.0f, 1.5f, 0.0f}, 5.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0, 0, {0.0f, 1.5f, -16.0f}, 5.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
};
constexpr CollisionShape kButtonShape = {0,     ShapeCylinder, 0x77, 0,    0,        {0.0f, 23.0f, 0.0f},
                                         12.0f, 7.0f,          0.0f, 0.0f, {0, 0, 0}};

// The square of 12, the width of kButtonShape, so the distance test needs no square root.
constexpr float kButtonReachSq = 144.0f;
// Heights of the player above the button's origin. The press band lies at the bottom of the hold
// band, so a falling player is first held and then presses.
constexpr float kPressLow = 27.0f, kPressHigh = 29.6f;
constexpr float kHoldLow = 27.0f, kHoldHigh = 57.0f;
constexpr float kSinkStep = 0.25f, kSinkDepth = -3.0f;
constexpr int32_t kPressSound = 13;
constexpr int32_t kClearSound = 769;
constexpr int32_t kShortestVibration = 0;
constexpr int32_t kCountdownFrames = 60;
constexpr int16_t kPiecesFrames = 120;
// Over the 120 frames of the burst alpha loses 127, from 255 to about 128: the pieces vanish half
// faded, and the value stays inside the byte the draw code cuts it to.
constexpr float kAlphaStart = 255.0f, kAlphaStep = 1.0583333f;
constexpr float kPieceGravity = 0.021777777f;
constexpr float kSpeedBase = 0.005f, kSpeedRange = 0.005f;
// With 0x10000 to a full turn, 182 is about one degree, so a piece turns between one and three
// degrees a frame.
constexpr float kSpinBase = 182.0f, kSpinRange = 364.0f;
constexpr float kAnimalRadius = 8.5f, kAnimalRaise = 1.5f;
// Thirds of a 0x10000 turn, which spread the animals evenly in a ring.
constexpr int32_t kAnimalAngles[3] = {0, 0x5555, 0xAAAA};
constexpr uint32_t kTextureIdMask = 0x1FFFFFFFu;
constexpr int32_t kPieceDrawFlags = static_cast<int32_t>(0x80000000u | 0x40u | 0x20u);
constexpr int32_t kBothPlayers = -1;

Task* g_releaseObject = nullptr;

float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

ReleasePieces* PiecesOf(const TaskWork* w) {
    return static_cast<ReleasePieces*>(w->user0.p);
}

// Triangles of the model's strip sets (c - 2 per strip of c corners).
int32_t CountStripTriangles(const MESHSET* set) {
    // MakeMeshPieces makes the same test and the same walk over the strips. Change them together,
    // or the count no longer matches the pieces that get filled in.
    if ((set->typeMat & kMeshKindMask) != kMeshStrips || set->indices == nullptr) return 0;
    int32_t n = 0;
    const int16_t* p = set->indices;
    for (uint32_t s = 0; s < set->count; ++s) {
        // Each strip is a length word followed by that many point indices; only the low 14 bits
        // are the length. A strip of 5 corners gives 3 triangles, and one of 2 gives none but must
        // still be stepped over.
        const int32_t length = static_cast<uint16_t>(*p++) & 0x3FFF;
        if (length > 2) n += length - 2;
        p += length;
    }
    return n;
}

int32_t CountModelTriangles(const MODEL* model) {
    int32_t n = 0;
    for (uint32_t i = 0; i < model->meshsetCount; ++i)
        n += CountStripTriangles(&model->meshsets[i]);
    return n;
}

// Fills pieces from the set's strips from `next` on; returns the next free piece index.
int32_t MakeMeshPieces(const MODEL* model, const MESHSET* set, ReleasePieces* out, int32_t next) {
    if ((set->typeMat & kMeshKindMask) != kMeshStrips || set->indices == nullptr) return next;
    const uint32_t mat = set->typeMat & 0x3FFF;
    const uint32_t texture =
        model->materials != nullptr && mat < model->materialCount ? model->materials[mat].texture : 0u;
    const int16_t* p = set->indices;
    int32_t corner = 0;
    for (uint32_t s = 0; s < set->count; ++s) {
        const int32_t length = static_cast<uint16_t>(*p++) & 0x3FFF;
        // Triangle t uses corners t, t + 1 and t + 2 of the strip. The test against count keeps
        // the writes inside the block.
        for (int32_t t = 0; t + 2 < length && next < out->count; ++t) {
            ReleasePiece& piece = out->piece[next];
            // The heap block is not cleared on allocation, so this is what zeroes the rotations,
            // and the uvs when the set has none.
            piece = ReleasePiece{};
            VECTOR c{0.0f, 0.0f, 0.0f};
            for (int k = 0; k < 3; ++k) {
                // A negative index turns into a huge unsigned number, fails the range test and
                // falls back to the origin instead of reading before the array.
                const auto point = static_cast<uint32_t>(p[t + k]);
                const VECTOR v = point < model->pointCount ? model->points[point] : VECTOR{0.0f, 0.0f, 0.0f};
                piece.corners[k] = v;
                c.x += v.x / 3.0f;
                c.y += v.y / 3.0f;
                c.z += v.z / 3.0f;
                if (set->uvs != nullptr) {
                    // The uv array has no length words, so it is indexed by a running corner count
                    // rather than by p. After a first strip of 5 corners, the second strip starts
                    // at uvs[5].
                    const MESHSET_UV uv = set->uvs[corner + t + k];
                    piece.uvs[k] = PolygonUV{uv.u, uv.v};
                }
            }
            // Corners become offsets from the centre, so that the piece can spin about its own
            // middle.
            for (VECTOR& v : piece.corners)
                v = VECTOR{v.x - c.x, v.y - c.y, v.z - c.z};
            piece.centre = c;
            const float f = Random01() * kSpeedRange + kSpeedBase;
            // The speed is 0.005 to 0.01 of the centre's offset from the model's origin, so pieces
            // fly outward and the outer ones faster. A centre at height 20 with f 0.005 rises 0.1
            // in the first frame, and gravity has it sinking by the fifth.
            piece.velocity = VECTOR{c.x * f, c.y * f, c.z * f};
            piece.spin = static_cast<int32_t>(Random01() * kSpinRange + kSpinBase);
            piece.texture = texture & kTextureIdMask;
            piece.index = next;
            ++next;
        }
        p += length;
        corner += length;
    }
    return next;
}

// Returns null when the model yields no triangles or the heap is full. The burst then runs its
// full time with nothing to draw.
ReleasePieces* BuildReleaseBoxPieces(const MODEL* model) {
    const int32_t n = model != nullptr ? CountModelTriangles(model) : 0;
    if (n <= 0) return nullptr;
    auto* pieces = static_cast<ReleasePieces*>(
        GameMalloc(offsetof(ReleasePieces, piece) + sizeof(ReleasePiece) * static_cast<size_t>(n)));
    if (pieces == nullptr) return nullptr;
    pieces->count = n;
    int32_t next = 0;
    for (uint32_t i = 0; i < model->meshsetCount; ++i)
        next = MakeMeshPieces(model, &model->meshsets[i], pieces, next);
    return pieces;
}

void FreeReleaseBoxPieces(TaskWork* w) {
    if (w->user0.p != nullptr) GameFree(w->user0.p);
    // Clearing the pointer lets the destructor call this again after the burst has already freed
    // the block, and makes the draw code and the piece count see no pieces.
    w->user0.p = nullptr;
}

void StartReleaseBoxBreak(TaskWork* w) {
    w->user0.p = BuildReleaseBoxPieces(GetReleaseBoxModel(ReleaseBoxPart::kBody)->model);
    w->user1.f = kAlphaStart;
    w->subMode = kBreakFlying;
    w->userWord = kPiecesFrames;
}

void UpdateReleaseBoxPieces(TaskWork* w) {
    if (w->subMode != kBreakFlying) return;
    if (ReleasePieces* pieces = PiecesOf(w)) {
        for (int32_t i = 0; i < pieces->count; ++i) {
            ReleasePiece& p = pieces->piece[i];
            p.centre.x += p.velocity.x;
            p.centre.y += p.velocity.y;
            p.centre.z += p.velocity.z;
            p.velocity.y -= kPieceGravity;
            p.rotX += p.spin;
        }
    }
    // Fade and frame count run even without pieces, so the burst always reaches kBreakDone.
    w->user1.f -= kAlphaStep;
    if (--w->userWord <= 0) {
        w->subMode = kBreakDone;
        FreeReleaseBoxPieces(w);
    }
}

void ReleaseAnimals(const VECTOR& at) {
    for (int32_t a : kAnimalAngles)
        SpawnRandomAnimal(0, at.x + hxSin(a) * kAnimalRadius, at.y + kAnimalRaise,
                          at.z + hxCos(a) * kAnimalRadius);
}

void DisableBothPlayers() {
    DisablePlayerControl(kBothPlayers);
}

void ReleaseBoxOpen(TaskWork* w) {
    w->mode = ReleaseBoxCountdown;
    StartReleaseBoxBreak(w);
    ReleaseAnimals(w->position);
    StopTimer();
    DisableBothPlayers();
    // The countdown starts on the next frame and takes 60 steps. The pieces need 120 updates, so
    // they fly for as long again after the clear has begun.
    w->value = kCountdownFrames;
}

void ReleaseBoxClear() {
    // While an event is playing the stage clear is not started from here, but the sound is still
    // queued.
    if (EV_IsPlaying() == 0) BeginStageClear();
    PlaySE(kClearSound, nullptr, 1, 0);
}

void ReleaseBoxCountdownStep(TaskWork* w) {
    // The field is unsigned, so the arithmetic and the test go through a signed type; otherwise a
    // value below zero would look like a very long countdown.
    w->value = static_cast<uint32_t>(static_cast<int32_t>(w->value) - 1);
    if (static_cast<int32_t>(w->value) <= 0) {
        // Leaving the countdown mode is what makes the clear happen once.
        w->mode = kReleaseBoxPiecesOnly;
        ReleaseBoxClear();
    }
    UpdateReleaseBoxPieces(w);
}

void DrawReleaseBoxPieces(const TaskWork* w) {
    const ReleasePieces* pieces = PiecesOf(w);
    if (pieces == nullptr) return;
    const auto alpha = static_cast<uint32_t>(static_cast<int32_t>(w->user1.f) & 0xFF);
    uint32_t colours[3];
    for (uint32_t& c : colours)
        c = alpha << 24 | 0xFFFFFFu;
    // Piece textures are masked to 29 bits and can never equal this, so the first piece always
    // sets its texture. Later ones set it only on a change.
    uint32_t previous = ~0u;
    for (int32_t i = 0; i < pieces->count; ++i) {
        const ReleasePiece& p = pieces->piece[i];
        if (p.texture != previous) {
            SetTexture(static_cast<int32_t>(p.texture & 0xFFFF));
            previous = p.texture;
        }
        float points[9];
        PolygonUV uvs[3];
        for (int k = 0; k < 3; ++k) {
            points[3 * k] = p.corners[k].x;
            points[3 * k + 1] = p.corners[k].y;
            points[3 * k + 2] = p.corners[k].z;
            uvs[k] = p.uvs[k];
        }
        const PolygonRecord record{points, colours, uvs, 3};
        hxPushCurrentMatrix();
        // Move first, then rotate: the other order would swing the piece around the box's origin
        // instead of spinning it in place.
        hxTranslate(nullptr, p.centre.x, p.centre.y, p.centre.z);
        hxRotateXYZ(nullptr, p.rotX, p.rotY, p.rotZ);
        DrawPolygon(&record, 3, kPieceDrawFlags);
        hxPopMatrix1();
    }
}

void ReleaseBoxDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
    if (w->mode == kReleaseBoxWaiting)
        DrawModel(GetReleaseBoxModel(ReleaseBoxPart::kBody)->model);
    else
        DrawReleaseBoxPieces(w);
    DrawObject(GetReleaseBoxModel(ReleaseBoxPart::kBase));
    hxPopMatrix1();
}

void ReleaseBoxDestructor(Task* task) {
    FreeReleaseBoxPieces(task->work);
    // The pointer may already name a newer box, which must stay registered.
    if (g_releaseObject == task) g_releaseObject = nullptr;
}

// The button -------------------------------------------------------------------------------------------

bool OverButton(const VECTOR& p, const TaskWork* button) {
    const float dx = p.x - button->position.x, dz = p.z - button->position.z;
    return dx * dx + dz * dz <= kButtonReachSq;
}

int32_t FindPlayerOnButton(const TaskWork* button) {
    // Player 2 can press the button only with this character. If both stand on it, the lower
    // number wins.
    const int32_t players = GetCurrentCharacter() == kCharacterKipo ? 2 : 1;
    for (int32_t n = 0; n < players; ++n) {
        VECTOR p{};
        if (GetPlayerHistory(n, 0, &p, nullptr) == 0) continue;
        const float h = p.y - button->position.y;
        if (OverButton(p, button) && h > kPressLow && h < kPressHigh) return n;
    }
    return -1;
}

// A player falling onto the button cannot steer away from it. The button gives back only the control it
// took (its userByte remembers that), so a player whose control something else has cut keeps it cut.
void HoldPlayerOverButton(TaskWork* button, int32_t n) {
    VECTOR p{};
    if (GetPlayerHistory(n, 0, &p, nullptr) == 0) return;
    const float h = p.y - button->position.y;
    // The caller looks for a press first, so this handles player 1 still above the press band. At
    // height 40 over the button control is cut; once the player drifts more than 12 aside, it
    // comes back.
    if (OverButton(p, button) && h >= kHoldLow && h <= kHoldHigh) {
        DisablePlayerControl(n);
        button->userByte = kButtonHolding;
    } else if (button->userByte == kButtonHolding) {
        EnablePlayerControl(n);
        button->userByte = 0;
    }
}

void DrawReleaseButton(Task* button) {
    const TaskWork* w = button->work;
    if (DrawsSkipped()) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
    DrawModelClip(GetReleaseBoxModel(ReleaseBoxPart::kButton)->model, 1.0f);
    hxPopMatrix1();
}

void ReleaseButtonExec(Task* button) {
    TaskWork* w = button->work;
    TaskWork* box = button->parent != nullptr ? button->parent->work : nullptr;
    if (box == nullptr) return;
    // Once pressed, the button stays pressed: the search is skipped from then on, so the player
    // number in the box's userByte is kept for the vibration.
    bool pressed = w->mode != kButtonUp;
    if (!pressed) {
        const int32_t n = FindPlayerOnButton(w);
        box->userByte = n < 0 ? kReleaseNoPlayer : static_cast<uint8_t>(n);
        if (n < 0)
            HoldPlayerOverButton(w, 0);
        else
            pressed = true;
    }
    if (pressed) {
        if (w->mode == kButtonUp) {
            DisableBothPlayers();
            for (int32_t n = 0; n < 2; ++n)
                ResetPlayerVelocity(PlayerMotionWorks[n], PlayerWorks[n]);
            w->mode = kButtonSinking;
            PlaySE(kPressSound, nullptr, 1, 0);
        }
        // From 0 to -3 in steps of 0.25 takes 12 frames, the frame of the press included. After
        // that the clamp holds the button down.
        w->user1.f -= kSinkStep;
        if (w->user1.f <= kSinkDepth) {
            w->user1.f = kSinkDepth;
            if (w->mode == kButtonSinking) {
                // Only ever moves the box forward, so a box already past this mode is not opened a
                // second time.
                if (box->mode < kReleaseBoxOpening) box->mode = kReleaseBoxOpening;
                w->mode = kButtonDown;
                StartVibration(box->userByte, kShortestVibration);
            }
        }
    }
    // Height is worked out afresh from the box each frame, so the sinking never accumulates in the
    // position. It must come before the collision and drawing, which use it.
    w->position.y = box->position.y + w->user1.f;
    RegisterCollision(w);
    DrawReleaseButton(button);
}

void InitReleaseButton(Task* button) {
    button->work->mode = kButtonUp;
    button->work->userByte = 0;
    button->work->user1.f = 0.0f;
    CreateCollision(button, &kButtonShape, 1, kReleaseCollisionKind);
    button->display = DrawReleaseButton;
    button->exec = ReleaseButtonExec;
}

void ReleaseBoxExec(Task* task) {
    TaskWork* w = task->work;
    // The button runs before the switch, so the mode it sets is acted on in the same frame.
    RunChildTasks(task);
    switch (w->mode) {
    case kReleaseBoxWaiting:
        // Range is checked only while waiting: once the box opens it must live on to reach the
        // stage clear, however far away the player is.
        if (CheckRangeOut(task)) return;
        break;
    case kReleaseBoxOpening:
        ReleaseBoxOpen(w);
        break;
    case ReleaseBoxCountdown:
        ReleaseBoxCountdownStep(w);
        break;
    case kReleaseBoxPiecesOnly:
        UpdateReleaseBoxPieces(w);
        break;
    default:
        break;
    }
    ReleaseBoxDisplay(task);
    RegisterCollision(w);
}

} // namespace

void ObjectRelease(Task* task) {
    TaskWork* w = task->work;
    // Must be null before anything can draw or destroy the box, since both treat a non-null
    // pointer as a block of pieces.
    w->user0.p = nullptr;
    w->userByte = kReleaseNoPlayer;
    CreateCollision(task, kBoxShapes, static_cast<int32_t>(std::size(kBoxShapes)), kReleaseCollisionKind);
    if (Task* button = CreateChildTask(kTaskFlagTaskWork, ReleaseButtonExec, task)) InitReleaseButton(button);
    KeepTaskPointer(&g_releaseObject);
    g_releaseObject = task;
    task->exec = ReleaseBoxExec;
    task->display = ReleaseBoxDisplay;
    task->destructor = ReleaseBoxDestructor;
}

Task* GetReleaseObjectTask() {
    return g_releaseObject;
}

void ClearReleaseRegistry() {
    // Drops only the pointer; the task and its pieces are left alone.
    g_releaseObject = nullptr;
}

// Non-zero only during the burst: 0 for a null task, before the opening and after the pieces have
// been freed.
int32_t GetReleaseBoxPieceCount(const Task* box) {
    if (box == nullptr || box->work == nullptr) return 0;
    const ReleasePieces* pieces = PiecesOf(box->work);
    return pieces != nullptr ? pieces->count : 0;
}

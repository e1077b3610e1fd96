/*
 * Runs the garden's fixtures as tasks: two sliding doors, a gate, a notice board and the
 * transporters. The al_create functions make the tasks, and each task keeps its own record in
 * work4->words[0], which the small accessors return, or null while there is none. Once set up, a
 * task's exec runs once per frame, advances the record from where the player is, draws from it
 * and, except for the board, registers collision again. Doors and gate turn one motion time into
 * both the pose and the solid shapes. Board and transporters take player control away, and the
 * board also reports to the place state and a garden flag.
 */
#include "garden/gardenfixtures.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "content/gardenplacemodels.h"
#include "editmode.h"
#include "fenwold/display.h"
#include "gameheap.h"
#include "gamestate.h"
#include "garden/draw2d.h"
#include "garden/garden.h"
#include "garden/gardenflags.h"
#include "garden/gardenplaces.h"
#include "garden/gardenprompt.h"
#include "garden/gardenstage.h"
#include "garden/message.h"
#include "garden/placeframes.h"
#include "garden/placestate.h"
#include "garden/window.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "objects/talkpoints.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/RenderStates.h"
#include "task.h"

namespace {

// Squared, so no root is needed: the player is near a door or the gate when closer than 25 units.
constexpr float kNearSquared = 625.0f;
// Motion time per frame: 3.0 / 0.02 makes a door take about 150 frames to open or to close.
constexpr float kDoorStep = 0.02f;
constexpr float kDoorOpenFrame = 3.0f;
constexpr int32_t kDoorHold = 90;
constexpr float kLeafGap = 20.0f;
// Sideways travel of a leaf's shape per unit of motion time, so that the full 3.0 moves it 23
// units, from 20 to 43 off the centre.
constexpr float kLeafSlide = 23.0f / 3.0f;
// The gate opens in about 10 frames and closes in about 30.
constexpr float kGateOpenStep = 0.3f;
constexpr float kGateCloseStep = 0.1f;
// From this motion time on the gate's leaf no longer blocks. Opening gives 0.3, 0.6, 0.9, 1.2, so
// the way is clear on the fourth frame, long before the motion ends.
constexpr float kGateLeafOff = 1.0f;
constexpr VECTOR kGatePosition = {-71.0f, 0.0f, 155.0f};
constexpr VECTOR kStadiumDoor = {0.0f, 0.0f, -157.0f};
constexpr VECTOR kCityDoor = {0.0f, 0.0f, 157.0f};
constexpr int32_t kFixtureKind = 4;
constexpr int32_t kDepthLessEqual = 3;

constexpr ANGLE3 kNoTurn = {0, 0, 0};
// Fixtures hold the player and are never pushed by anyone.
constexpr uint8_t kSolid = 0x71;
// kSolid without its lowest bit, used just for the transporter's pad sphere, which is there to
// report the player's contact.
constexpr uint8_t kUnpushed = 0x70;
const CollisionShape kDoorShapes[2] = {
    {0, ShapeBox, kSolid, 0, 0, {-20.0f, 20.0f, 0.0f}, 20.0f, 30.0f, 1.0f, 0.0f, kNoTurn},
    {0, ShapeBox, kSolid, 0, 0, {20.0f, 20.0f, 0.0f}, 20.0f, 30.0f, 1.0f, 0.0f, kNoTurn},
};
// Not const, because GateExec switches the leaf, entry 0, on and off in this very table. The two
// posts stay solid at all times. The table outlives the gate task, so a change made by one gate is
// still there for the next.
CollisionShape g_gateShapes[3] = {
    {0, ShapeBox, kSolid, 0, 0, {0.0f, 20.0f, 0.0f}, 20.0f, 30.0f, 1.0f, 0.0f, kNoTurn},
    {0, ShapeCylinder, kSolid, 0, 0, {-13.5f, 20.0f, 0.0f}, 1.5f, 30.0f, 0.0f, 0.0f, kNoTurn},
    {0, ShapeCylinder, kSolid, 0, 0, {13.5f, 20.0f, 0.0f}, 1.5f, 30.0f, 0.0f, 0.0f, kNoTurn},
};

// Transporters.
constexpr int32_t kTouchFrames = 51;
constexpr int32_t kStartFrames = 2;
constexpr int32_t kChargeFrames = 20;
constexpr int32_t kCountdownStart = 60;
constexpr int32_t kCountdownStep = 10;
constexpr int32_t kCountdownEnd = 20;
constexpr int32_t kSpinA = 8192;
constexpr int32_t kSpinB = 4608;
// Index of the sphere in kTransporterShapes. The contact test asks for this shape by number, so
// reordering that table means changing this too.
constexpr int32_t kPadShape = 2;
constexpr uint32_t kPadShapeFlags = 0x2400;
constexpr int32_t kTransporterEntrance = 1;
constexpr int32_t kExitLevel = 32;
constexpr int32_t kExitAct = 5;
constexpr float kTransporterViewRadius = 20.0f;
constexpr float kTransporterScale = 0.7f;
constexpr uint32_t kFlickerControl = 32;
const CollisionShape kTransporterShapes[3] = {
    {0, ShapeCylinder, kSolid, 0, 0, {0.0f, 0.0f, 0.0f}, 10.2f, 1.8f, 0.0f, 0.0f, kNoTurn},
    {0, ShapeCylinder, kSolid, 0, 0, {0.0f, 0.0f, 0.0f}, 8.5f, 3.0f, 0.0f, 0.0f, kNoTurn},
    {0, ShapeSphere, kUnpushed, 0, kPadShapeFlags, {0.0f, 3.8f, 0.0f}, 3.7f, 0.0f, 0.0f, 0.0f, kNoTurn},
};

// Transporter work in the fourth work record.
struct TransporterWork {
    uint8_t frame;
    uint8_t type;
    // Goes 60, 50, 40, 30, 20, 10 while charging; 0 until the transporter is first set off.
    uint8_t countdown;
    // Frames in the current step. TransporterExec adds one at its end, so a reset to 0 reads as 1
    // on the next frame.
    uint16_t timer;
    // Both stay null for a type outside the garden stages, and the draw tests for that. The record
    // does not own the models; freeing it leaves them alone.
    MODEL* base;
    MODEL* glow;
    int32_t spinA, spinB;
};

TransporterWork* Transporter(const Task* task) {
    return task != nullptr && task->work4 != nullptr ? static_cast<TransporterWork*>(task->work4->words[0].p)
                                                     : nullptr;
}

float DistanceSquared(const VECTOR& a, const VECTOR& b) {
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return dx * dx + dy * dy + dz * dz;
}

// Measures in three dimensions and looks at player 0 alone. With no player the answer is false, so
// doors and gate close.
bool PlayerNear(const VECTOR& at) {
    const TaskWork* p = PlayerTaskWorks[0];
    return p != nullptr && DistanceSquared(p->position, at) < kNearSquared;
}

GardenDoorWork* Door(const Task* task) {
    return task != nullptr && task->work4 != nullptr ? static_cast<GardenDoorWork*>(task->work4->words[0].p)
                                                     : nullptr;
}

// Clears the pointer after freeing, so a second call does nothing and the accessors return null
// from then on.
void FreeRecord(Task* task) {
    if (task->work4 != nullptr && task->work4->words[0].p != nullptr) {
        GameFree(task->work4->words[0].p);
        task->work4->words[0].p = nullptr;
    }
}

// The sign of z picks the model and motion: the stadium door at -157 gives 0, the city door at 157
// gives 1. A door placed elsewhere must keep to this.
int32_t DoorIndex(const Task* task) {
    return task->work->position.z < 0.0f ? 0 : 1;
}

void DoorDraw(Task* task) {
    const GardenDoorWork* d = Door(task);
    if (d == nullptr || DrawsSkipped()) return;
    const int32_t n = DoorIndex(task);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, task->work->position.x, task->work->position.y, task->work->position.z);
    SetTexList(al_getcityobjtexlist());
    DrawMotion(GardenDoorObject(n), GardenDoorMotion(n), d->t);
    hxPopMatrix1();
}

// Advances the door by one frame. The state is a reference to the task's own mode, so assigning it
// is what changes the mode.
void DoorStep(Task* task, GardenDoorWork* d) {
    const bool near = PlayerNear(task->work->position);
    uint8_t& state = task->work->mode;
    switch (state) {
    case kGardenDoorClosed:
        if (near) state = kGardenDoorOpening;
        break;
    case kGardenDoorOpening:
        d->t += kDoorStep;
        if (d->t >= kDoorOpenFrame) {
            d->t = kDoorOpenFrame;
            d->hold = kDoorHold;
            state = kGardenDoorOpen;
        }
        break;
    case kGardenDoorOpen:
        // Counts 90 frames and then starts closing wherever the player is. If the player is still
        // near, the next frame turns back to opening with the time still at 3.0, which is clamped
        // and held for another 90, so the leaves do not move.
        if (d->hold-- == 1) state = kGardenDoorClosing;
        break;
    case kGardenDoorClosing:
        // Turns round from the current time instead of starting over: a door at 1.4 opens on from
        // 1.4.
        if (near) {
            state = kGardenDoorOpening;
            break;
        }
        d->t -= kDoorStep;
        if (d->t <= 0.0f) {
            d->t = 0.0f;
            state = kGardenDoorClosed;
        }
        break;
    default:
        break;
    }
}

void DoorExec(Task* task) {
    GardenDoorWork* d = Door(task);
    if (d == nullptr) return;
    DoorDraw(task);
    DoorStep(task, d);
    if (CollisionInfo* c = task->work->collision; c != nullptr && c->shapeCount >= 2) {
        // Opposite offsets keep the pair symmetrical: time 0 gives -20 and 20, time 1.5 gives
        // -31.5 and 31.5, time 3 gives -43 and 43. This runs after the step and before the
        // registration, so collision uses this frame's time, while the drawing above showed the
        // previous one.
        const float x = kLeafGap + d->t * kLeafSlide;
        c->shapes[0].offset.x = -x;
        c->shapes[1].offset.x = x;
    }
    RegisterCollision(task->work);
    RunChildTasks(task);
}

// Runs as the task's first exec and then hands over to DoorExec. GameCalloc's zeroes are the
// closed pose, time 0. Without memory the task destroys itself.
void DoorSetUp(Task* task) {
    auto* d = static_cast<GardenDoorWork*>(GameCalloc(1, sizeof(GardenDoorWork)));
    if (d == nullptr) {
        DestroyTask(task);
        return;
    }
    task->work4->words[0].p = d;
    CreateCollision(task, kDoorShapes, 2, kFixtureKind);
    task->display = DoorDraw;
    task->destructor = FreeRecord;
    task->exec = DoorExec;
    task->work->mode = kGardenDoorClosed;
}

// The position has to be in place before the door is drawn or stepped, since it decides the model
// as well as the distance to the player.
Task* CreateDoor(Task* parent, const VECTOR& at) {
    Task* t = CreateChildTask(kTaskFlagTaskWork | kTaskFlagWork4, DoorSetUp, parent);
    if (t == nullptr) return nullptr;
    t->work->position = at;
    t->work->angle = ANGLE3{0, 0, 0};
    return t;
}

// The gate.
void GateDraw(Task* task) {
    const GardenDoorWork* d = Door(task);
    if (d == nullptr || DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, kGatePosition.x, kGatePosition.y, kGatePosition.z);
    SetTexList(al_getcityobjtexlist());
    // Applies to the gate alone; the reset after drawing keeps it from reaching whatever is drawn
    // next.
    SetDepthCompare(kDepthLessEqual);
    DrawMotion(GardenGateObject(), GardenGateMotion(), d->t);
    ResetDepthCompare();
    hxPopMatrix1();
}

// Has no modes: the time simply rises while the player is near and falls otherwise, clamped to 0
// to 3. As it falls only with the player at least 25 units away, the leaf never turns solid again
// right beside them.
void GateExec(Task* task) {
    GardenDoorWork* d = Door(task);
    if (d == nullptr) return;
    if (PlayerNear(kGatePosition)) {
        d->t += kGateOpenStep;
        if (d->t > kDoorOpenFrame) d->t = kDoorOpenFrame;
    } else {
        d->t -= kGateCloseStep;
        if (d->t < 0.0f) d->t = 0.0f;
    }
    if (d->t >= kGateLeafOff)
        g_gateShapes[0].flags |= ShapeDisabled;
    else
        g_gateShapes[0].flags &= ~static_cast<uint32_t>(ShapeDisabled);
    RegisterTaskCollision(task);
    GateDraw(task);
}

void GateSetUp(Task* task) {
    auto* d = static_cast<GardenDoorWork*>(GameCalloc(1, sizeof(GardenDoorWork)));
    if (d == nullptr) {
        DestroyTask(task);
        return;
    }
    task->work4->words[0].p = d;
    task->work->position = kGatePosition;
    task->display = GateDraw;
    task->destructor = FreeRecord;
    // An earlier gate may have ended with its leaf off, and the new one starts at time 0, so the
    // shared table is put back to closed first.
    g_gateShapes[0].flags &= ~static_cast<uint32_t>(ShapeDisabled);
    CreateCollisionShared(task, g_gateShapes, 3, kFixtureKind);
    task->exec = GateExec;
    // Runs the first frame at once, so the gate is drawn and registered without waiting for the
    // next exec.
    GateExec(task);
}

// The notice board.
constexpr VECTOR kBoardPoint = {73.0f, 30.0f, -150.0f};
// Closer than 15 units, measured over x and z. The point lies at height 30, so counting height
// would put a player standing at 0 out of reach.
constexpr float kBoardNearSquared = 225.0f;
constexpr uint32_t kBoardButtons = 0x402;
constexpr uint32_t kBoardNextButtons = 12;
constexpr int32_t kBoardFirstMessage = 90;
constexpr int32_t kBoardSecondMessage = 91;
constexpr int32_t kBoardFlagBit = 2;
constexpr float kBoardWidth = 400.0f;
constexpr float kBoardHeight = 208.0f;
constexpr int32_t kBoardMarker = static_cast<int32_t>(0xFFC00000u);
constexpr int32_t kWhite = -1;

struct BoardWork {
    uint32_t state;
    PomiWindow* window;
    uint32_t near;
    // Kept in the record because its address is handed to the player's look-at, so it must stay
    // put while the player is near.
    VECTOR point;
    uint32_t spare;
};

BoardWork* Board(const Task* task) {
    return task != nullptr && task->work4 != nullptr ? static_cast<BoardWork*>(task->work4->words[0].p)
                                                     : nullptr;
}

int32_t TwoByte() {
    return GetScreenSettings().language == 0 ? 1 : 0;
}

void BoardDraw(Task* task) {
    const BoardWork* b = Board(task);
    if (b == nullptr || b->state != kNoticeBoardReading || b->window == nullptr || DrawsSkipped()) return;
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    SetTexList(al_getcity2dtexlist());
    al_set2dstates();
    SetTexture(0);
    al_drawspriterectsat(al_boardframe(), kBoardFrameRects, kWhite, kFrameLeft, kFrameTop);
    al_setdepthless();
    al_drawwindow(b->window);
}

// The order matters: the window's contents go first, then the window, then the record that points
// to it.
void BoardFree(Task* task) {
    UnregisterTalkPoint(task); // nothing when it has none
    BoardWork* b = Board(task);
    if (b == nullptr) return;
    if (b->window != nullptr) {
        al_freemessagewindow(b->window);
        GameFree(b->window);
    }
    FreeRecord(task);
}

// Both ways of failing return before control is taken or the state changes, so the board stays
// idle and the player can try again.
void OpenBoard(BoardWork* b) {
    auto* w = static_cast<PomiWindow*>(GameCalloc(1, sizeof(PomiWindow)));
    if (w == nullptr) return;
    if (al_win_init(w) == 0) {
        GameFree(w);
        return;
    }
    DisablePlayerControl(0);
    b->state = kNoticeBoardReading;
    b->window = w;
    al_settextcolor(0, 255);
    const float sx = kLayoutScaleX, sy = kLayoutScaleY;
    // The position follows the layout scale but the size does not. At scale 1 the window starts at
    // 124, 120 and, being 400 by 208, ends at 524, 328.
    al_win_setpos(w, 320.0f * sx - 196.0f, 240.0f * sy - 120.0f, -1.0f);
    al_win_setsize(w, kBoardWidth, kBoardHeight);
    al_win_addcommand(w, kWindowCommandClear);
    al_win_setmarkercolor(w, kBoardMarker);
    al_win_show(w);
    const PomiMessageFile* file = al_gethintmessagefile();
    // The order of the calls is the order of reading: first message, wait for a button to go on,
    // second message, wait for a button to end.
    al_win_addtext(w, al_getmessage(file, kBoardFirstMessage), TwoByte());
    al_win_waitnextmask(w, kBoardNextButtons, kBoardButtons);
    al_win_addtext(w, al_getmessage(file, kBoardSecondMessage), TwoByte());
    al_win_waitendmask(w, kWindowWaitMask, kWindowWaitMask);
}

// Makes its record on the first run; if that fails, it tries again on the next. The task has no
// TaskWork, so everything it needs is in that record.
void BoardExec(Task* task) {
    BoardWork* b = Board(task);
    if (b == nullptr) {
        b = static_cast<BoardWork*>(GameCalloc(1, sizeof(BoardWork)));
        if (b == nullptr) return;
        task->work4->words[0].p = b;
        b->state = kNoticeBoardIdle;
        b->point = kBoardPoint;
        task->display = BoardDraw;
        task->destructor = BoardFree;
    }
    const TaskWork* p = PlayerTaskWorks[0];
    if (b->state == kNoticeBoardIdle) {
        if (p != nullptr) {
            const float dx = p->position.x - b->point.x, dz = p->position.z - b->point.z;
            const bool near = dx * dx + dz * dz < kBoardNearSquared;
            // Acts only on the change between near and far, so the look-at is set once on arrival
            // and cleared once on leaving instead of every frame.
            if (near && b->near == 0) {
                b->near = 1;
                SetPlayerLookAtPoint(0, &b->point);
            } else if (!near && b->near != 0) {
                b->near = 0;
                ClearPlayerLookAt(0);
            }
        }
        GetPomiPlaceState().nearNoticeBoard = static_cast<int32_t>(b->near);
        // Not while the player's collision reports a contact of this pass.
        const bool touching =
            p != nullptr && p->collision != nullptr && (p->collision->flags & CollisionHitNow) != 0;
        if (b->near != 0 && (PlayerPads[0].pressed & kBoardButtons) != 0 && !touching) OpenBoard(b);
        al_cleargardenflag(kBoardFlagBit);
    } else {
        // A result of 0 means the reader is done. The window is freed and its pointer cleared
        // before the draw below, and control goes back to the player only here.
        if (b->window != nullptr && al_win_update(b->window) == 0) {
            al_freemessagewindow(b->window);
            GameFree(b->window);
            b->window = nullptr;
            b->state = kNoticeBoardIdle;
            EnablePlayerControl(0);
        }
        al_setgardenflag(kBoardFlagBit);
    }
    BoardDraw(task);
}

// Transporters.
void TransporterDraw(Task* task) {
    const TransporterWork* t = Transporter(task);
    if (t == nullptr || DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (IsSphereVisible(&w->position, kTransporterViewRadius) == 0) return;
    SetTexList(al_getcommonobjtexlist());
    hxPushCurrentMatrix();
    // A shake that moves only while charging: both angles are 0 before that, so the offset is 0,
    // and they stop at their last values afterwards.
    hxTranslate(nullptr, w->position.x + 0.03f * hxSin(t->spinA),
                w->position.y + 0.05f * hxSin(t->spinA + t->spinB), w->position.z + 0.08f * hxSin(t->spinB));
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, kTransporterScale, kTransporterScale, kTransporterScale);
    if (t->type < kTransporterExit) {
        if ((w->flags & kTransporterActive) != 0) {
            if (t->base != nullptr) DrawModel(t->base);
            if (t->glow != nullptr) {
                if ((w->flags & kTransporterFlicker) != 0) {
                    // The changed glow shows on every other unpaused frame. Control flags and
                    // colour offset are both put back so that the frame model drawn next is
                    // unaffected.
                    const uint32_t saved = hxGetControlFlags();
                    const float offset[4] = {-0.2f, 0.0f, 0.0f, 0.0f};
                    SetMaterialColor(offset);
                    hxSetControlFlags(saved | kFlickerControl);
                    DrawModel(t->glow);
                    hxSetControlFlags(saved);
                    const float none[4] = {0.0f, 0.0f, 0.0f, 0.0f};
                    SetMaterialColor(none);
                } else {
                    DrawModel(t->glow);
                }
            }
        }
        DrawModel(GardenTransporterFrame());
    } else {
        DrawModel(GardenTransporterExit());
    }
    hxPopMatrix1();
}

// Steps through waiting, starting, charging, leaving and gone. Edit mode returns early, so the
// timer stands still and no collision is registered.
void TransporterExec(Task* task) {
    TransporterWork* t = Transporter(task);
    if (t == nullptr) return;
    // While objects are being edited the transporter only shows itself.
    if (IsEditMode() != 0) {
        TransporterDraw(task);
        return;
    }
    TaskWork* w = task->work;
    switch (w->mode) {
    case kTransporterWaiting:
        if ((w->flags & kTransporterActive) != 0 && GetHitPlayerOwnerByShape(w, kPadShape) != nullptr) {
            // Contact must be unbroken: a frame without it sets the timer back, so stepping on
            // sets the transporter off on the 51st frame in a row.
            if (t->timer == kTouchFrames) {
                t->timer = 0;
                w->mode = kTransporterStarting;
                t->countdown = kCountdownStart;
                DisablePlayerControl(0);
            }
        } else {
            t->timer = 0;
        }
        break;
    case kTransporterStarting:
        if (t->timer > kStartFrames) w->mode = kTransporterCharging;
        break;
    case kTransporterCharging:
        // The timer comes in at 4 from the starting mode, so the first step takes 18 frames and
        // the other four 21 each, 102 in all. 20 is not below the end value, so leaving begins
        // when the countdown reaches 10.
        if (t->timer > kChargeFrames) {
            t->countdown = static_cast<uint8_t>(t->countdown - kCountdownStep);
            t->timer = 0;
        }
        if (t->countdown < kCountdownEnd) w->mode = kTransporterLeaving;
        t->spinA += kSpinA;
        t->spinB += kSpinB;
        break;
    case kTransporterLeaving:
        // Waits here, frame after frame, until a pending save request is gone; only then is the
        // place changed.
        if (GetMainLoopBlock().saveRequest != 0) break;
        SetEntrance(kTransporterEntrance);
        if (t->type >= kGardenStageQM && t->type <= kGardenStageJD)
            al_requeststage(t->type);
        else
            al_leavegarden(kExitLevel, kExitAct);
        // No case handles this mode, so the change of place is requested once, while the
        // transporter is still drawn and solid.
        w->mode = kTransporterGone;
        break;
    default:
        break;
    }
    if (IsGamePaused() == 0) w->flags ^= kTransporterFlicker;
    TransporterDraw(task);
    RegisterCollision(w);
    ++t->frame;
    ++t->timer;
}

void TransporterFree(Task* task) {
    FreeRecord(task);
}

} // namespace

Task* al_createstadiumdoor(Task* parent) {
    return CreateDoor(parent, kStadiumDoor);
}

Task* al_createcitydoor(Task* parent) {
    return CreateDoor(parent, kCityDoor);
}

Task* al_creategate(Task* parent) {
    return CreateChildTask(kTaskFlagTaskWork | kTaskFlagWork4, GateSetUp, parent);
}

Task* al_createnoticeboard() {
    al_layoutboardframe(kLayoutScaleX, kLayoutScaleY);
    return CreateTask(kTaskFlagWork4, 3, BoardExec);
}

Task* al_createtransporter(Task* parent, int32_t type, float x, float y, float z, int32_t heading) {
    Task* task = CreateChildTask(kTaskFlagTaskWork | kTaskFlagWork4, TransporterExec, parent);
    if (task == nullptr) return nullptr;
    auto* t = static_cast<TransporterWork*>(GameCalloc(1, sizeof(TransporterWork)));
    if (t == nullptr) {
        // The destructor is not set yet and there is no record to free, so releasing the task is
        // enough.
        FreeTask(task);
        return nullptr;
    }
    task->work4->words[0].p = t;
    task->display = TransporterDraw;
    task->destructor = TransporterFree;
    CreateCollision(task, kTransporterShapes, 3, kFixtureKind);
    task->work->flags |= kTransporterActive;
    if (type >= kGardenStageQM && type <= kGardenStageJD) {
        t->base = GardenTransporterBase(type);
        t->glow = GardenTransporterGlow(type);
        // A stage that is not open loses the active flag: its transporter draws just the frame
        // model and ignores contact. This is asked once, at creation. Other types stay active.
        if (al_istransporteropen(type) == 0) task->work->flags &= static_cast<uint16_t>(~kTransporterActive);
    }
    t->type = static_cast<uint8_t>(type);
    task->work->position = VECTOR{x, y, z};
    task->work->angle.y = heading;
    t->timer = 0;
    return task;
}

// Serves doors and the gate, which share this record type. The cast is unchecked, so pass no other
// kind of task.
GardenDoorWork* al_getdoorwork(const Task* task) {
    return Door(task);
}

int32_t al_gettransportercountdown(const Task* task) {
    const TransporterWork* t = Transporter(task);
    return t != nullptr ? t->countdown : -1;
}

#include "fields/fortress/fitarai.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/fortressinside.h"
#include "event/event.h"
#include "fenwold/display.h"
#include "fields/fieldshape.h"
#include "fields/fortress/fidata.h"
#include "fields/landdestructors.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/RenderStates.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A sparkle brightens, then fades.
enum SparkleMode : uint8_t { kSparkleBrightening = 0, kSparkleFading = 1 };

constexpr uint32_t kCollisionKind = 4;
constexpr int32_t kSequence[kFIPanels] = {0, 1, 1, 2, 3, 4};
constexpr uint32_t kGlyphTextures[5] = {14, 15, 16, 3, 17};
constexpr float kPanelPlaces[kFIPanels][3] = {{0.0f, 5.0f, 38.56f},     {33.39f, 5.0f, -19.28f},
                                              {-33.39f, 5.0f, -19.28f}, {0.0f, 5.0f, 19.14f},
                                              {16.57f, 5.0f, -9.57f},   {-16.57f, 5.0f, -9.57f}};
constexpr float kPanelSpeed = 0.2f, kPanelDepth = 3.0f, kPlateLift = 2.028263f;
constexpr int16_t kContactFrames = 6;
constexpr int32_t kBaseLand = 9, kBaseObject = 8, kPlateModel = 27, kRimModel = 28, kPlateObject = 7;
constexpr int32_t kSparkleObject = 10, kTubObject = 6;
constexpr uint32_t kRimLit = 13, kRimDark = 2;
constexpr uint32_t kBaseLandFlags = 0x20000001u;
constexpr float kBaseReach = 20.0f;
constexpr int32_t kActionFail = 12, kActionSettle = 24;
constexpr int32_t kSoundRight = 568, kSoundWrong = 554, kSoundSolved = 12, kSoundFall = 569,
                  kSoundBigTub = 740;
constexpr int16_t kSolvedSoundAt = 39;
constexpr float kTubDrop = 195.0f, kTubGravity = 0.1f, kTubFade = 0.08f;
constexpr int16_t kTubWait = 20;
constexpr int32_t kDepthCompareBase = 3;
constexpr int32_t kQ408 = 6, kDunmo = 7;

const CollisionShape kPanelShape = FieldShape(ShapeCylinder, {}, 9.0f, 3.0f, 0.0f, 0x77, 0, 0);

int32_t g_shuffled[kFIPanels] = {0, 1, 1, 2, 3, 4};

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Each glyph paired with a random key; for every pair p and later q with key q above key p they change
// places, so the glyphs end in descending key order.
void Shuffle() {
    float keys[kFIPanels];
    int32_t glyphs[kFIPanels];
    for (int32_t i = 0; i < kFIPanels; ++i) {
        keys[i] = Random();
        glyphs[i] = kSequence[i];
    }
    for (int32_t p = 0; p < kFIPanels; ++p)
        for (int32_t q = p + 1; q < kFIPanels; ++q)
            if (keys[q] > keys[p]) {
                std::swap(keys[p], keys[q]);
                std::swap(glyphs[p], glyphs[q]);
            }
    for (int32_t i = 0; i < kFIPanels; ++i)
        g_shuffled[i] = glyphs[i];
}

// Game work: mode; userWord the counter; user0 the base land; work3 block 0 word 0 the progress, word 1
// the failure mark.
int32_t& Progress(const Task* game) {
    return game->work3->block[0].words[0].i;
}
int32_t& Failure(const Task* game) {
    return game->work3->block[0].words[1].i;
}

void SetMaterialTexture(MODEL* model, uint32_t texture) {
    if (model == nullptr || model->materials == nullptr || model->materialCount == 0) return;
    model->materials[0].texture = (model->materials[0].texture & 0xFFFF0000u) | texture;
}

// Panel work: mode; userWord the contact count; id the index; scale.x the speed, scale.y the top, scale.z
// the bottom.
void PanelDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetTexList(GetFortressPanelTexList());
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (MODEL* rim = FIModel(kRimModel)) {
        SetMaterialTexture(rim, w->mode == FIPanelDown || w->mode == FIPanelChecked ? kRimLit : kRimDark);
        LateDrawModel(rim, 0);
    }
    hxTranslate(nullptr, 0.0f, kPlateLift, 0.0f);
    if (MODEL* plate = FIModel(kPlateModel)) {
        SetMaterialTexture(plate, kGlyphTextures[g_shuffled[w->id % kFIPanels]]);
        DrawModelClip(plate, 1.0f);
    }
    hxPopMatrix1();
}

void GameDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    OBJECT* base = FIObject(kBaseObject);
    if (base == nullptr) return;
    SetDepthCompare(kDepthCompareBase);
    SetTexList(GetFortressPanelTexList());
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(base, 1.0f);
    hxPopMatrix1();
    ResetDepthCompare();
}

// Sparkle work: user0 the colour offset, subMode 0 brightening, 1 fading.
void SparkleExec(Task* task) {
    TaskWork* w = task->work;
    if (w->subMode == kSparkleBrightening) {
        w->user0.f += 0.05f;
        if (w->user0.f >= 0.0f) {
            w->user0.f = 0.0f;
            w->subMode = kSparkleFading;
        }
    } else {
        w->user0.f -= 0.05f;
        if (w->user0.f <= -1.0f) {
            DestroyTask(task);
            return;
        }
    }
    if (DrawsSkipped()) return;
    OBJECT* sparkle = FIObject(kSparkleObject);
    if (sparkle == nullptr || sparkle->model == nullptr) return;
    SetMaterialARGB(w->user0.f, w->user0.f, w->user0.f, w->user0.f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    LateDrawModel(sparkle->model, 0);
    hxPopMatrix1();
    ResetMaterialColor();
}

void Sparkle(const VECTOR& at) {
    Task* t = CreateTask(kTaskFlagTaskWork, 3, SparkleExec);
    if (t == nullptr) return;
    t->work->position = at;
    t->work->user0.f = -1.0f;
}

void Check(Task* panel) {
    Task* game = panel->parent;
    if (game == nullptr || game->work3 == nullptr) return;
    TaskWork* w = panel->work;
    int32_t& progress = Progress(game);
    if (progress >= 0 && progress < kFIPanels && kSequence[progress] == g_shuffled[w->id % kFIPanels]) {
        ++progress;
        PlaySE(kSoundRight, nullptr, 0, 0);
        Sparkle({w->position.x, w->scale.z, w->position.z});
    } else {
        PlaySE(kSoundWrong, nullptr, 0, 0);
        Failure(game) = -1;
    }
}

// Tubs -------------------------------------------------------------------------------------------

// Tub work: mode; userWord the counter; scale the velocity; user0 the colour offset; user1 the head
// height; work3 block 0: word 0 the rocking or tipping speed, word 1 the angle it drives.
float HeadHeight(VECTOR* at, const TaskWork* tub) {
    *at = tub->position;
    ANGLE3 angles{};
    GetPlayerHistory(0, 0, at, &angles);
    const int32_t c = GetCurrentCharacter();
    const float bonus = c == kQ408 || c == kDunmo ? 2.0f : 0.2f;
    const float height = PlayerWorks[0] != nullptr ? PlayerWorks[0]->params.height : 0.0f;
    return at->y + height + bonus;
}

void TubDisplay(const TaskWork* w, float scaleX, float scaleY, float scaleZ) {
    if (DrawsSkipped()) return;
    OBJECT* tub = FIObject(kTubObject);
    if (tub == nullptr) return;
    SetTexList(GetFortressPanelTexList());
    SetMaterialARGB(w->user0.f, 0.0f, 0.0f, 0.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, scaleX, scaleY, scaleZ);
    DrawObjectClip(tub, std::max(scaleX, scaleY));
    hxPopMatrix1();
    ResetMaterialColor();
}

void TubDone(Task* tub) {
    if (Task* game = tub->parent) game->work->mode = FITaraiTubDone;
    DestroyTask(tub);
}

bool TubBelowGame(const Task* tub) {
    return tub->parent == nullptr || tub->work->position.y < tub->parent->work->position.y;
}

// A tub's modes: waiting to drop, falling onto the head, after the bounce (tub A flies off, B tips over,
// C spins) and leaving (B flies off, C fades).
enum : uint8_t { kTubWaiting = 0, kTubFalling = 1, kTubBounced = 2, kTubLeaving = 3 };

// Starts the fall at head + 195 above the point; false while the tub still waits.
bool TubStart(Task* task, bool offset) {
    TaskWork* w = task->work;
    if (w->mode != kTubWaiting) return true;
    if (++w->userWord < kTubWait) return false;
    VECTOR at{};
    w->user1.f = HeadHeight(&at, w);
    float dx = 0.0f, dz = 0.0f;
    if (offset) {
        const float r = 4.0f * Random();
        const int32_t direction = host::rand() & 0xFFFF;
        dx = r * hxCos(direction);
        dz = r * hxSin(direction);
    }
    w->position = {at.x + dx, w->user1.f + kTubDrop, at.z + dz};
    w->scale = {dx, -1.0f, dz}; // the horizontal offset is kept until the bounce
    w->angle.y = host::rand() & 0xFFFF;
    w->mode = kTubFalling;
    PlaySE(kSoundFall, nullptr, 0, 0);
    return true;
}

// The fall to the head; true on the frame the head is reached.
bool TubFall(TaskWork* w) {
    w->position.y += w->scale.y;
    w->scale.y -= kTubGravity;
    if (w->position.y > w->user1.f) return false;
    w->position.y = w->user1.f;
    return true;
}

void Fly(TaskWork* w) {
    w->position.x += w->scale.x;
    w->position.y += w->scale.y;
    w->position.z += w->scale.z;
    w->scale.y -= kTubGravity;
    w->user0.f -= kTubFade;
}

} // namespace

void ObjectTarai(Task* task) {
    TaskWork* w = task->work;
    if (task->work3 == nullptr) {
        DeleteSetObject(task);
        return;
    }
    w->mode = FITaraiPlay;
    w->userWord = 0;
    Progress(task) = 0;
    Failure(task) = 0;
    if (OBJECT* base = FIObject(kBaseLand)) w->user0.p = AddScaledDynamicLand(base, task, kBaseLandFlags);
    Shuffle();
    for (int32_t k = 0; k < kFIPanels; ++k) {
        Task* panel = CreateChildTask(kTaskFlagTaskWork, FITaraiPanelExec, task);
        if (panel == nullptr) continue;
        TaskWork* p = panel->work;
        const float x = kPanelPlaces[k][0], y = kPanelPlaces[k][1], z = kPanelPlaces[k][2];
        const float c = hxCos(w->angle.y), s = hxSin(w->angle.y);
        p->position = {w->position.x + x * c + z * s, w->position.y + y, w->position.z - x * s + z * c};
        p->angle = {0, w->angle.y, 0};
        p->id = static_cast<uint8_t>(k);
        p->scale = {kPanelSpeed, p->position.y, p->position.y - kPanelDepth};
        p->mode = FIPanelUp;
        CreateCollision(panel, &kPanelShape, 1, kCollisionKind);
    }
    if (OBJECT* plate = FIObject(kPlateObject); plate != nullptr && plate->child != nullptr) {
        MODEL* m = plate->child->model;
        if (m != nullptr && m->meshsets != nullptr && m->meshsets[0].uvs != nullptr) {
            MESHSET_UV* uv = m->meshsets[0].uvs;
            uv[0] = {255, 254};
            uv[1] = {255, 0};
            uv[2] = {0, 254};
            uv[3] = {0, 0};
        }
    }
    task->display = GameDisplay;
    task->destructor = FreeObjectLand; // the panels go with the task's children
    task->exec = TaraiExec;
}

void TaraiExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    if (EV_IsPlaying() != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case FITaraiPlay:
        if (Progress(task) > kFIPanels - 1) {
            w->mode = FITaraiSolved;
            w->userWord = 0;
            SetEventFlag(kFIFlagPanelsSolved);
        } else if (Failure(task) < 0) {
            Progress(task) = 0;
            Failure(task) = 0;
            ForcePlayerAction(0, kActionFail);
            w->mode = FITaraiDropTub;
        }
        break;
    case FITaraiDropTub: {
        const float r = Random();
        const TaskFunc tub = r < 0.7f ? FITubAExec : r < 0.95f ? FITubBExec : FITubCExec;
        if (Task* t = CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork3, tub, task))
            t->work->position = w->position;
        w->mode = FITaraiTubFalling;
        break;
    }
    case FITaraiTubDone:
        ForcePlayerAction(0, kActionSettle);
        ++w->userWord;
        w->mode = FITaraiReset;
        break;
    case FITaraiReset:
        Shuffle();
        for (Task* c = task->child; c != nullptr; c = c->next)
            if (c->exec == FITaraiPanelExec) c->work->mode = FIPanelRising;
        Progress(task) = 1; // a one-frame marker
        w->mode = FITaraiResetWait;
        break;
    case FITaraiResetWait:
        if (Progress(task) == 1) {
            Progress(task) = 0;
            w->mode = FITaraiPlay;
        } else {
            Progress(task) = 1;
        }
        break;
    case FITaraiSolved:
        if (w->userWord++ == kSolvedSoundAt) {
            PlaySE(kSoundSolved, nullptr, 0, 0);
            w->mode = FITaraiFinished;
        }
        break;
    default:
        break;
    }
    RunChildTasks(task);
    bool near = false;
    if (const TaskWork* p = PlayerTaskWorks[0]; p != nullptr && w->user0.p != nullptr) {
        const OBJECT* base = static_cast<const OBJECT*>(w->user0.p);
        const float reach = (base->model != nullptr ? base->model->radius : 0.0f) + kBaseReach;
        const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                    dz = p->position.z - w->position.z;
        near = dx * dx + dy * dy + dz * dz < reach * reach;
    }
    if (near)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    GameDisplay(task);
}

void FITaraiPanelExec(Task* task) {
    TaskWork* w = task->work;
    const bool on = (w->flags & CollisionWorkTouchedAbove) != 0;
    w->flags &= static_cast<uint16_t>(~CollisionWorkTouchedAbove);
    switch (w->mode) {
    case FIPanelUp:
        if (on && ++w->userWord >= kContactFrames) {
            w->mode = FIPanelSinking;
            w->userWord = 0;
        }
        break;
    case FIPanelSinking:
        if (!on) {
            w->mode = FIPanelRising;
            break;
        }
        w->position.y -= w->scale.x;
        if (w->position.y <= w->scale.z) {
            w->position.y = w->scale.z;
            w->mode = FIPanelChecked;
            Check(task);
        }
        break;
    case FIPanelRising:
        w->position.y += w->scale.x;
        if (w->position.y >= w->scale.y) {
            w->position.y = w->scale.y;
            w->mode = FIPanelRisen;
        }
        break;
    case FIPanelRisen:
        if (!on) w->mode = FIPanelUp;
        break;
    case FIPanelChecked:
        if (!on) w->mode = FIPanelDown;
        break;
    default:
        break;
    }
    RegisterCollision(w);
    PanelDisplay(task);
}

void FITubAExec(Task* task) {
    TaskWork* w = task->work;
    if (!TubStart(task, true)) return;
    if (w->mode == kTubFalling) {
        if (TubFall(w)) {
            const float length = std::sqrt(w->scale.x * w->scale.x + w->scale.z * w->scale.z);
            const float ux = length > 0.0f ? w->scale.x / length : 0.0f;
            const float uz = length > 0.0f ? w->scale.z / length : 0.0f;
            w->scale = {0.6f * ux, 0.8f, 0.6f * uz};
            w->mode = kTubBounced;
        }
    } else {
        Fly(w);
        w->angle.x = static_cast<int32_t>(w->angle.x + 0x800) & 0xFFFF; // a steady roll along the arc
        w->angle.y = (w->angle.y + 10000) & 0xFFFF;
        w->angle.z = 2000;
        if (TubBelowGame(task)) {
            TubDone(task);
            return;
        }
    }
    TubDisplay(w, 1.0f, 1.0f, 1.0f);
}

void FITubBExec(Task* task) {
    TaskWork* w = task->work;
    if (!TubStart(task, false)) return;
    int32_t& speed = task->work3->block[0].words[0].i;
    if (w->mode == kTubFalling) {
        if (TubFall(w)) {
            w->mode = kTubBounced;
            w->userWord = 0;
            speed = 0;
            w->angle.z = 0;
        }
    } else if (w->mode == kTubBounced) {
        speed += 100;
        w->angle.z = static_cast<int32_t>(static_cast<float>(w->angle.z) + 10.0f +
                                          hxSin(w->angle.z) * static_cast<float>(speed));
        ++w->userWord;
        if (w->angle.z > 0x5FFF) {
            w->scale = {-0.8f * hxCos(w->angle.y), static_cast<float>(speed) / 4096.0f,
                        0.8f * hxSin(w->angle.y)};
            w->mode = kTubLeaving;
        }
    } else {
        Fly(w);
        w->angle.z += 1024;
        if (TubBelowGame(task)) {
            TubDone(task);
            return;
        }
    }
    TubDisplay(w, 1.0f, 1.0f, 1.0f);
}

void FITubCExec(Task* task) {
    TaskWork* w = task->work;
    if (!TubStart(task, false)) return;
    int32_t& speed = task->work3->block[0].words[0].i;
    if (w->mode == kTubFalling) {
        if (TubFall(w)) {
            w->angle.y = host::rand() & 0xFFFF;
            PlaySE(kSoundBigTub, nullptr, 0, 0);
            w->mode = kTubBounced;
            w->userWord = 0;
            speed = 0;
            w->angle.z = 0;
        }
    } else if (w->mode == kTubBounced) {
        if (++w->userWord >= 9) {
            speed = std::min(300, speed + 2);
            w->angle.z += speed;
            if (w->angle.z > 3639) w->mode = kTubLeaving;
        }
    } else {
        w->user0.f -= kTubFade;
        if (w->user0.f < -1.0f) {
            TubDone(task);
            return;
        }
    }
    TubDisplay(w, 4.0f, 1.8f, 4.0f);
}

int32_t FITaraiProgress(const Task* game) {
    return game->work3 != nullptr ? Progress(game) : 0;
}

int32_t FITaraiPanelGlyph(int32_t k) {
    return k >= 0 && k < kFIPanels ? g_shuffled[k] : -1;
}

Task* FITaraiPanel(const Task* game, int32_t k) {
    for (Task* c = game->child; c != nullptr; c = c->next)
        if (c->exec == FITaraiPanelExec && c->work->id == k) return c;
    return nullptr;
}

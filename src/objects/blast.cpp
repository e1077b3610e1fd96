// Blast explosions: the blast sequence, the shared debris pool and its particles.
#include "objects/blast.h"

#include "content/modules.h"
#include "host/random.h"
#include "lib3d/particles.h"
#include "lib3d/spriteseq.h"
#include "task.h"

namespace {

// A draw of 16384 becomes 0.5 and one of 32767 just under 1, so draws of up to 15 bits stay below
// 1.
constexpr float kRandomScale = 1.0f / 32768.0f;
constexpr float kDebrisSpread = 4.0f;
constexpr float kDebrisSize = 15.0f;
constexpr int32_t kKeepPosition = 1;
constexpr int32_t kPartsFlags = 0; // the list is loaded with the character's lists

// The blast: four growing frames that fade; the debris: one small spark that fades.
SpriteKey g_blastKeys[6] = {
    {0, 4, 0, 0, 12.0f, 12.0f, 6.0f, 6.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    {1, 4, 0, 0, 20.0f, 20.0f, 10.0f, 10.0f, 4.0f, 1.0f, 1.0f, 0.9f, 0.7f},
    {2, 4, 0, 0, 28.0f, 28.0f, 14.0f, 14.0f, 8.0f, 0.8f, 1.0f, 0.7f, 0.4f},
    {3, 4, 0, 0, 34.0f, 34.0f, 17.0f, 17.0f, 14.0f, 0.4f, 1.0f, 0.5f, 0.2f},
    {3, 4, 0, 0, 36.0f, 36.0f, 18.0f, 18.0f, 20.0f, 0.0f, 1.0f, 0.4f, 0.1f},
    {kSeqEnd, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
};
SpriteKey g_debrisKeys[3] = {
    {0, 4, 0, 0, 3.0f, 3.0f, 1.5f, 1.5f, 0.0f, 1.0f, 1.0f, 0.8f, 0.4f},
    {0, 4, 0, 0, 1.0f, 1.0f, 0.5f, 0.5f, 30.0f, 0.0f, 1.0f, 0.4f, 0.1f},
    {kSeqEnd, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
};
constexpr SeqForces kDebrisForces{0.03f, 0.0f};

// Points at the same key array that SetUpBlastEffects binds to the texture list. The template
// itself stays constant; an explosion sets its scale in a copy.
const SpriteSeqTemplate kBlastTemplate{nullptr,      {0.0f, 0.0f, 0.0f}, 1.0f, 0.0f,
                                       {0.0f, 0.0f}, g_blastKeys,        1.0f};

Task* BlastDebrisPool = nullptr;

float Random01() {
    return static_cast<float>(host::rand()) * kRandomScale;
}

TEXLIST* BlastList() {
    return GetLinkedTexList("Q408HIT");
}

} // namespace

void SetUpBlastEffects() {
    SetupSpritePartsFromTexList(BlastList(), g_blastKeys, kPartsFlags);
    SetUpBlastDebrisPool();
}

void SetUpBlastDebrisPool() {
    // An existing pool is kept with its live particles, and its keys are not bound a second time.
    if (BlastDebrisPool != nullptr) return;
    SetupSpritePartsFromTexList(BlastList(), g_debrisKeys, kPartsFlags);
    // Registers the address of the pointer, not the task, so it can come before the creation and
    // the pointer can be nulled when the task pool is reset.
    KeepTaskPointer(&BlastDebrisPool);
    BlastDebrisPool = CreateSpriteSeqPool(kBlastDebrisCapacity, &kDebrisForces, g_debrisKeys, nullptr);
}

void ReleaseBlastEffects() {
    ReleaseBlastDebrisPool();
}

void ReleaseBlastDebrisPool() {
    if (BlastDebrisPool == nullptr) return;
    DestroyTask(BlastDebrisPool);
    // Cleared so that a second release does nothing and the next set-up makes a new pool.
    BlastDebrisPool = nullptr;
}

Task* CreateBlastExplosion(const VECTOR* position, float scale) {
    if (position == nullptr) return nullptr;
    SpriteSeqTemplate t = kBlastTemplate;
    t.scale = scale;
    VECTOR at = *position;
    Task* task = CreateSpriteSeqTask(&at, &t, kKeepPosition);
    // Does not depend on the task above: the debris flies even when no sequence task could be
    // made.
    AddBlastDebris(position, scale);
    return task;
}

void AddBlastDebris(const VECTOR* position, float scale) {
    if (BlastDebrisPool == nullptr || position == nullptr) return;
    for (int32_t i = 0; i < kBlastDebrisPerExplosion; ++i) {
        // Centred on zero: a draw of 0.25 gives 0.25 * 4 - 2 = -1. A particle takes four draws, x,
        // y, z and then the size, so an explosion makes 80 here even when the pool is full, and
        // none without a pool.
        const VECTOR v{Random01() * kDebrisSpread - kDebrisSpread * 0.5f,
                       Random01() * kDebrisSpread - kDebrisSpread * 0.5f,
                       Random01() * kDebrisSpread - kDebrisSpread * 0.5f};
        const float size = Random01() * kDebrisSize;
        AddSpriteSeqParticle(BlastDebrisPool, position, &v, size, scale);
    }
}

Task* GetBlastDebrisPool() {
    return BlastDebrisPool;
}

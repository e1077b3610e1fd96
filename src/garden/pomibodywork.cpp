#include "garden/pomibodywork.h"

#include <vector>

#include "garden/pomitask.h"

namespace {

// Blocks by task, each with the stamp its creature's work carries: a task slot reused by a new creature
// (the pool reset without the old one's destructor) carries another stamp, so the old block is never
// taken for the new creature's.
struct Entry {
    const Task* task;
    uint32_t stamp;
    PomiBodyWork* work;
};

// The list owns its blocks: those of creatures dropped without their destructors go with it at exit.
struct BlockList : std::vector<Entry> {
    ~BlockList() {
        for (Entry& e : *this)
            delete e.work;
    }
};
BlockList g_blocks;
uint32_t g_lastStamp = 0;

Entry* FindEntry(const Task* task) {
    for (Entry& e : g_blocks)
        if (e.task == task) return &e;
    return nullptr;
}

} // namespace

PomiBodyWork* al_getbodywork(const Task* task) {
    const PomiWork* w = al_getpomiwork(task);
    if (w == nullptr || w->bodyStamp == 0) return nullptr;
    const Entry* e = FindEntry(task);
    return e != nullptr && e->stamp == w->bodyStamp ? e->work : nullptr;
}

PomiBodyWork* al_newbodywork(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return nullptr;
    if (PomiBodyWork* b = al_getbodywork(task)) return b;
    if (++g_lastStamp == 0) ++g_lastStamp;
    w->bodyStamp = g_lastStamp;
    if (Entry* stale = FindEntry(task)) {
        *stale->work = PomiBodyWork{};
        stale->stamp = w->bodyStamp;
        return stale->work;
    }
    auto* b = new PomiBodyWork{};
    g_blocks.push_back(Entry{task, w->bodyStamp, b});
    return b;
}

PomiBodyWork* al_freshbodywork(Task* task) {
    PomiBodyWork* b = al_newbodywork(task);
    if (b != nullptr) *b = PomiBodyWork{};
    return b;
}

void al_freebodywork(Task* task) {
    for (size_t i = 0; i < g_blocks.size(); ++i)
        if (g_blocks[i].task == task) {
            delete g_blocks[i].work;
            g_blocks.erase(g_blocks.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

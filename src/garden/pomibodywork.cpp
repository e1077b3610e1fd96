#include "garden/pomibodywork.h"

#include <vector>

#include "garden/pomitask.h"

namespace {

struct Entry {
    const Task* task;
    PomiBodyWork* work;
};

std::vector<Entry> g_blocks;

} // namespace

PomiBodyWork* al_getbodywork(const Task* task) {
    if (task == nullptr) return nullptr;
    for (const Entry& e : g_blocks)
        if (e.task == task) return e.work;
    return nullptr;
}

PomiBodyWork* al_newbodywork(Task* task) {
    if (al_getpomiwork(task) == nullptr) return nullptr;
    if (PomiBodyWork* b = al_getbodywork(task)) return b;
    auto* b = new PomiBodyWork{};
    g_blocks.push_back(Entry{task, b});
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

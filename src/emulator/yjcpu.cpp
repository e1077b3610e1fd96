/*
 * Binds the CPU core template to memClass and forwards the plain functions to it unchanged, so
 * that callers can run the CPU without including the core's own header.
 */
#include "emulator/yjcpu.h"

#include "emulator/mem.h"
#include "emulator/yjcpucore.h"

namespace {
using Core = YJCpuCore<memClass>;
} // namespace

void YJCpuInit(memClass* mem, YJCpuRecord* cpu) {
    Core::Init(mem, cpu);
}

void YJCpuReset(YJCpuRecord* cpu) {
    Core::Reset(cpu);
}

void YJCpuSelect(YJCpuRecord* cpu) {
    Core::Select(cpu);
}

int32_t YJCpuRun(int32_t cycles, int32_t carry, int32_t mode) {
    return Core::Run(cycles, carry, mode);
}

void YJCpuStep() {
    Core::Step();
}

void YJCpuIrq(int32_t vector) {
    Core::Irq(vector);
}

void YJCpuNmi() {
    Core::Nmi();
}

int32_t YJCpuCycles() {
    return Core::Cycles();
}

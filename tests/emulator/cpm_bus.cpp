#include "cpm_bus.h"

#include <algorithm>
#include <fstream>
#include <iterator>

// The rig checks what each instruction does: the core's handlers stay calls of their own here, which
// compiles in a quarter of the time of the run loop with every handler inside.
#define YJCPU_HANDLER_CALLS
#include "emulator/yjcpucore.h"

namespace {
// Trap ports used by the stubs laid into low and high memory.
constexpr uint8_t kBdosPort = 0xFF;
constexpr uint8_t kBootPort = 0xFE;
constexpr uint16_t kBdosStub = 0xFE00;
} // namespace

using TestCore = YJCpuCore<FlatBus>;

void TestCpu::Init(FlatBus* mem, Record* cpu) {
    TestCore::Init(mem, cpu);
}
void TestCpu::Reset(Record* cpu) {
    TestCore::Reset(cpu);
}
void TestCpu::Select(Record* cpu) {
    TestCore::Select(cpu);
}
int32_t TestCpu::Run(int32_t cycles, int32_t carry, int32_t mode) {
    return TestCore::Run(cycles, carry, mode);
}
void TestCpu::Step() {
    TestCore::Step();
}
void TestCpu::Irq(int32_t vector) {
    TestCore::Irq(vector);
}
void TestCpu::Nmi() {
    TestCore::Nmi();
}
int32_t TestCpu::Cycles() {
    return TestCore::Cycles();
}

FlatBus::FlatBus() {
    portValue.fill(0xFF);
}

uint16_t FlatBus::ReadMem16(uint16_t address) {
    return static_cast<uint16_t>(ram[address] | (ram[static_cast<uint16_t>(address + 1)] << 8));
}

void FlatBus::WriteMem16(uint16_t address, uint16_t value) {
    if (recordWord16Writes) word16Writes.push_back(address);
    ram[address] = static_cast<uint8_t>(value);
    ram[static_cast<uint16_t>(address + 1)] = static_cast<uint8_t>(value >> 8);
}

uint8_t FlatBus::InPort(uint8_t port, int32_t sliceCycles) {
    ins.push_back({port, sliceCycles});
    return portValue[port];
}

void FlatBus::OutPort(uint8_t port, uint8_t value, int32_t totalCycles, int32_t sliceCycles) {
    outs.push_back({port, value, totalCycles, sliceCycles});
}

void FlatBus::Load(uint16_t address, const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i)
        ram[static_cast<uint16_t>(address + i)] = bytes[i];
}

void CpmMachine::Bus::OutPort(uint8_t port, uint8_t, int32_t, int32_t) {
    if (port == kBootPort) {
        finished = true;
        return;
    }
    if (port != kBdosPort) return;
    uint8_t function = static_cast<uint8_t>(cpu->BC);
    auto put = [this](uint8_t ch) {
        if (ch != '\r') output += static_cast<char>(ch);
    };
    if (function == 2) {
        put(static_cast<uint8_t>(cpu->DE));
    } else if (function == 9) {
        for (uint16_t a = cpu->DE; ram[a] != '$'; a = static_cast<uint16_t>(a + 1)) {
            put(ram[a]);
            if (a == 0xFFFF) break;
        }
    }
}

CpmMachine::CpmMachine() {
    bus_.cpu = &cpu_;
    TestCpu::Init(&bus_, &cpu_);
}

void CpmMachine::LoadProgram(const std::vector<uint8_t>& image) {
    bus_.ram.fill(0);
    bus_.output.clear();
    bus_.finished = false;
    // 0x0000: warm boot trap, then HALT so that the CPU spends the rest of the run.
    bus_.Load(0x0000, {0xD3, kBootPort, 0x76});
    // 0x0005: JP to the BDOS stub; its address doubles as the stack top read from 0x0006.
    bus_.Load(0x0005, {0xC3, kBdosStub & 0xFF, kBdosStub >> 8});
    bus_.Load(kBdosStub, {0xD3, kBdosPort, 0xC9});
    bus_.Load(0x0100, image);
    TestCpu::Reset(&cpu_);
    cpu_.PC = 0x0100;
    cycles_ = 0;
}

bool CpmMachine::Run(int64_t maxCycles, int32_t chunk) {
    TestCpu::Select(&cpu_);
    int32_t carry = 0;
    while (!bus_.finished && cycles_ < maxCycles) {
        int32_t slice = static_cast<int32_t>(std::min<int64_t>(chunk, maxCycles - cycles_));
        int32_t left = TestCpu::Run(slice, carry, 0);
        cycles_ += slice + carry - left;
        carry = left;
    }
    return bus_.finished;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

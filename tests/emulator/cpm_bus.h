// Buses for driving the CPU core in tests: a flat 64 KiB RAM with recorded port traffic, and on top
// of it a CP/M-style machine that runs .com programs (console output through BDOS at 0x0005).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "emulator/yjcpu.h"

// Flat RAM, every port answered from `portValue`, every IN and OUT recorded.
class FlatBus {
  public:
    struct PortIn {
        uint8_t port;
        int32_t sliceCycles;
    };
    struct PortOut {
        uint8_t port;
        uint8_t value;
        int32_t totalCycles;
        int32_t sliceCycles;
    };

    FlatBus();
    virtual ~FlatBus() = default;

    uint8_t ReadMem(uint16_t address) { return ram[address]; }
    uint16_t ReadMem16(uint16_t address);
    void WriteMem(uint16_t address, uint8_t value) { ram[address] = value; }
    void WriteMem16(uint16_t address, uint16_t value);
    uint8_t InPort(uint8_t port, int32_t sliceCycles);
    virtual void OutPort(uint8_t port, uint8_t value, int32_t totalCycles, int32_t sliceCycles);
    bool IrqLine() const { return irq; }
    void ClearIrqLine() { irq = false; }

    // Copies bytes into RAM at `address`.
    void Load(uint16_t address, const std::vector<uint8_t>& bytes);

    std::array<uint8_t, 0x10000> ram{};
    std::array<uint8_t, 256> portValue{};
    std::vector<PortIn> ins;
    std::vector<PortOut> outs;
    std::vector<uint16_t> word16Writes; // addresses of WriteMem16 calls, while recordWord16Writes is set
    bool recordWord16Writes = false;    // off for the long program runs, which write words all the time
    bool irq = false;
};

// The CPU core built for the test bus (the machine's own is built for memClass). The core is compiled
// once, in cpm_bus.cpp: every call here is that build's (see YJCpuCore in emulator/yjcpucore.h).
struct TestCpu {
    using Record = YJCpuState<FlatBus>;
    static void Init(FlatBus* mem, Record* cpu);
    static void Reset(Record* cpu);
    static void Select(Record* cpu);
    static int32_t Run(int32_t cycles, int32_t carry, int32_t mode);
    static void Step();
    static void Irq(int32_t vector);
    static void Nmi();
    static int32_t Cycles();
};
using TestCpuRecord = TestCpu::Record;

// A CP/M-style machine: the program at 0x0100, BDOS functions 2 and 9 answered by a trap behind
// 0x0005 (the word at 0x0006 is the stack top), and a jump to 0x0000 ending the run.
class CpmMachine {
  public:
    CpmMachine();

    // Loads a .com image at 0x0100 and resets the CPU with PC there.
    void LoadProgram(const std::vector<uint8_t>& image);

    // Runs until the program ends or `maxCycles` have been spent (checked every `chunk` cycles).
    // Returns true when the program ended.
    bool Run(int64_t maxCycles, int32_t chunk = 1 << 20);

    // Overwrites memory, for patching a loaded program.
    void Poke(uint16_t address, const std::vector<uint8_t>& bytes) { bus_.Load(address, bytes); }

    // Console output so far; line ends are kept as LF only.
    const std::string& Output() const { return bus_.output; }
    int64_t Cycles() const { return cycles_; }
    bool Finished() const { return bus_.finished; }

  private:
    class Bus : public FlatBus {
      public:
        void OutPort(uint8_t port, uint8_t value, int32_t totalCycles, int32_t sliceCycles) override;
        TestCpuRecord* cpu = nullptr;
        std::string output;
        bool finished = false;
    };

    Bus bus_;
    TestCpuRecord cpu_{};
    int64_t cycles_ = 0;
};

// Reads a whole file; empty when it cannot be read.
std::vector<uint8_t> ReadFileBytes(const std::string& path);

// Speed of the handheld's CPU core: emulated cycles per second of host time, and that rate as a
// multiple of the handheld's 3,579,545 Hz clock. Each iteration runs one emulated frame in the
// machine's pattern of runs (blanking lines whole, active lines in three slices). The core runs each
// program on a flat RAM bus, on a bus that banks like the machine's memory map and behind virtual
// calls; the earlier core (bench/reference) runs it on its own bus through its interface, as it did
// before the core became a template. The end of the run prints each program's rates and the current
// core's rate as a multiple of the earlier core's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "emulator/yjcpucore.h"
#include "reference/z80reference.h"

// A plain 64 KiB RAM bus known at compile time: the core's memory accesses are inline array reads.
class FlatRam final {
  public:
    uint8_t ReadMem(uint16_t address) { return ram[address]; }
    uint16_t ReadMem16(uint16_t address) {
        return static_cast<uint16_t>(ram[address] | ram[static_cast<uint16_t>(address + 1)] << 8);
    }
    void WriteMem(uint16_t address, uint8_t value) { ram[address] = value; }
    void WriteMem16(uint16_t address, uint16_t value) {
        ram[address] = static_cast<uint8_t>(value);
        ram[static_cast<uint16_t>(address + 1)] = static_cast<uint8_t>(value >> 8);
    }
    uint8_t InPort(uint8_t, int32_t) { return 0xFF; }
    void OutPort(uint8_t, uint8_t, int32_t, int32_t) {}
    bool IrqLine() const { return false; }
    void ClearIrqLine() {}

    void Load(uint16_t at, const std::vector<uint8_t>& bytes) {
        for (size_t i = 0; i < bytes.size(); ++i)
            ram[static_cast<uint16_t>(at + i)] = bytes[i];
    }

    std::array<uint8_t, 0x10000> ram{};
};

// 64 KiB of RAM seen through 16 KiB slots the way the machine's memory map sees its block: reads
// below 0xC000 go through a slot's base, the top quarter is work RAM and a store at 0xFFFC or above
// reaches the mapper. Every slot is writable (the test programs keep their data beside their code)
// and the slots map the RAM in order, so the program sees a flat 64 KiB.
class BankedRam final {
  public:
    uint8_t ReadMem(uint16_t address) {
        if (address < 0xC000) return block[slotBase[address >> 14] + (address & (kBankSize - 1))];
        return block[kWorkRam + (address & (kBankSize - 1))];
    }
    uint16_t ReadMem16(uint16_t address) {
        return static_cast<uint16_t>(ReadMem(address) | (ReadMem(static_cast<uint16_t>(address + 1)) << 8));
    }
    void WriteMem(uint16_t address, uint8_t value) {
        if (address >= 0xC000) {
            block[kWorkRam + (address & (kBankSize - 1))] = value;
            if (address >= 0xFFFC) WriteMapper(address, value);
        } else {
            block[slotBase[address >> 14] + (address & (kBankSize - 1))] = value;
        }
    }
    void WriteMem16(uint16_t address, uint16_t value) {
        WriteMem(address, static_cast<uint8_t>(value));
        WriteMem(static_cast<uint16_t>(address + 1), static_cast<uint8_t>(value >> 8));
    }
    uint8_t InPort(uint8_t, int32_t) { return 0xFF; }
    void OutPort(uint8_t, uint8_t, int32_t, int32_t) {}
    bool IrqLine() const { return false; }
    void ClearIrqLine() {}

    // The test programs never write the mapper; the registers are kept and change nothing.
    [[gnu::noinline]] void WriteMapper(uint16_t address, uint8_t value) { mapper[address & 3] = value; }

    void Load(uint16_t at, const std::vector<uint8_t>& bytes) {
        for (size_t i = 0; i < bytes.size(); ++i)
            WriteMem(static_cast<uint16_t>(at + i), bytes[i]);
    }

    static constexpr uint32_t kBankSize = 0x4000;
    static constexpr uint32_t kWorkRam = 3 * kBankSize;
    std::array<uint8_t, 0x10000> block{};
    uint32_t slotBase[3] = {0x0000, 0x4000, 0x8000};
    uint8_t mapper[4] = {};
};

// The same RAM behind an abstract bus: every access is a call through the interface, as the core
// made them when it reached its bus that way. The reference the plain bus is measured against. These
// classes stand outside the anonymous namespace and the overrides are kept out of line: with the
// whole hierarchy in view the compiler would otherwise turn the virtual calls back into the plain
// bus's inline code, and the reference would measure the plain bus twice.
class AbstractBus {
  public:
    virtual uint8_t ReadMem(uint16_t address) = 0;
    virtual uint16_t ReadMem16(uint16_t address) = 0;
    virtual void WriteMem(uint16_t address, uint8_t value) = 0;
    virtual void WriteMem16(uint16_t address, uint16_t value) = 0;
    virtual uint8_t InPort(uint8_t port, int32_t sliceCycles) = 0;
    virtual void OutPort(uint8_t port, uint8_t value, int32_t totalCycles, int32_t sliceCycles) = 0;
    virtual bool IrqLine() const = 0;
    virtual void ClearIrqLine() = 0;

  protected:
    ~AbstractBus() = default;
};

class VirtualRam final : public AbstractBus {
  public:
    [[gnu::noinline]] uint8_t ReadMem(uint16_t address) override { return flat.ReadMem(address); }
    [[gnu::noinline]] uint16_t ReadMem16(uint16_t address) override { return flat.ReadMem16(address); }
    [[gnu::noinline]] void WriteMem(uint16_t address, uint8_t value) override {
        flat.WriteMem(address, value);
    }
    [[gnu::noinline]] void WriteMem16(uint16_t address, uint16_t value) override {
        flat.WriteMem16(address, value);
    }
    [[gnu::noinline]] uint8_t InPort(uint8_t port, int32_t sliceCycles) override {
        return flat.InPort(port, sliceCycles);
    }
    [[gnu::noinline]] void OutPort(uint8_t port, uint8_t value, int32_t totalCycles,
                                   int32_t sliceCycles) override {
        flat.OutPort(port, value, totalCycles, sliceCycles);
    }
    [[gnu::noinline]] bool IrqLine() const override { return flat.IrqLine(); }
    [[gnu::noinline]] void ClearIrqLine() override { flat.ClearIrqLine(); }

    void Load(uint16_t at, const std::vector<uint8_t>& bytes) { flat.Load(at, bytes); }

    FlatRam flat;
};

// The RAM on the earlier core's bus interface; the earlier core lives in its own object, so each
// access is a real call through the interface, as it was when that core was the machine's.
class ReferenceRam final : public z80reference::YJCpuBus {
  public:
    uint8_t ReadMem(uint16_t address) override { return flat.ReadMem(address); }
    uint16_t ReadMem16(uint16_t address) override { return flat.ReadMem16(address); }
    void WriteMem(uint16_t address, uint8_t value) override { flat.WriteMem(address, value); }
    void WriteMem16(uint16_t address, uint16_t value) override { flat.WriteMem16(address, value); }
    uint8_t InPort(uint8_t port, int32_t sliceCycles) override { return flat.InPort(port, sliceCycles); }
    void OutPort(uint8_t port, uint8_t value, int32_t totalCycles, int32_t sliceCycles) override {
        flat.OutPort(port, value, totalCycles, sliceCycles);
    }
    bool IrqLine() const override { return flat.IrqLine(); }
    void ClearIrqLine() override { flat.ClearIrqLine(); }

    void Load(uint16_t at, const std::vector<uint8_t>& bytes) { flat.Load(at, bytes); }

    FlatRam flat;
};

namespace {

constexpr double kHandheldClock = 3579545.0;

// A loop of typical game work: a block copy, a byte loop with ALU ops and DJNZ, indexed loads and
// stores, a bit test and a call with stack traffic.
const std::vector<uint8_t> kMixedLoop = {
    0x31, 0x00, 0xF0,                         // LD SP,F000
    0x21, 0x00, 0x80, 0x11, 0x00, 0x90,       // loop: LD HL,8000; LD DE,9000
    0x01, 0x00, 0x01, 0xED, 0xB0,             // LD BC,0100; LDIR
    0x06, 0x00, 0x21, 0x00, 0x80,             // LD B,0; LD HL,8000
    0x7E, 0x80, 0xEE, 0x5A, 0x77, 0x23, 0x07, // inner: LD A,(HL); ADD A,B; XOR 5A; LD (HL),A; INC HL; RLCA
    0x10, 0xF7,                               // DJNZ inner
    0xDD, 0x21, 0x00, 0x90, 0x06, 0x40,       // LD IX,9000; LD B,64
    0xDD, 0x7E, 0x01, 0xDD, 0x86, 0x02,       // idx: LD A,(IX+1); ADD A,(IX+2)
    0xDD, 0x77, 0x03, 0xDD, 0x23,             // LD (IX+3),A; INC IX
    0xCB, 0x47, 0x28, 0x03, 0xCD, 0x3A, 0x01, // BIT 0,A; JR Z,skip; CALL sub
    0x10, 0xEC,                               // skip: DJNZ idx
    0xC3, 0x03, 0x01,                         // JP loop
    0x00, 0xC5, 0x4F, 0xCB, 0x39, 0xC1, 0xC9, // sub: PUSH BC; LD C,A; SRL C; POP BC; RET
};

// One frame as the machine runs it: 70 whole lines, then 192 lines of 8 + 200 + 19 cycles.
template <class Core> int64_t RunFrame() {
    int32_t carry = 0;
    int64_t spent = 0;
    for (int line = 0; line < 70; ++line) {
        int32_t left = Core::Run(227, carry, 0);
        spent += 227 + carry - left;
        carry = left;
    }
    for (int line = 0; line < 192; ++line) {
        int32_t left = Core::Run(8, 0, 1);
        spent += 8 - left;
        carry += left;
        left = Core::Run(200, carry, 1);
        spent += 200 + carry - left;
        carry = left;
        left = Core::Run(19, carry, -1);
        spent += 19 + carry - left;
        carry = left;
    }
    return spent;
}

// The current core built for the bus class Reached (the RAM itself, or an interface in front of it).
template <class Reached> struct CurrentCore {
    using Core = YJCpuCore<Reached>;
    using Record = typename Core::Record;
    static void Init(Reached* bus, Record* cpu) { Core::Init(bus, cpu); }
    static int32_t Run(int32_t cycles, int32_t carry, int32_t mode) { return Core::Run(cycles, carry, mode); }
};

// The earlier core on its bus interface.
struct EarlierCore {
    using Record = z80reference::YJCpuRecord;
    static void Init(z80reference::YJCpuBus* bus, Record* cpu) { z80reference::YJCpuInit(bus, cpu); }
    static int32_t Run(int32_t cycles, int32_t carry, int32_t mode) {
        return z80reference::YJCpuRun(cycles, carry, mode);
    }
};

template <class Bus, class Engine> void RunProgram(benchmark::State& state, Bus& bus) {
    typename Engine::Record cpu{};
    Engine::Init(&bus, &cpu);
    cpu.PC = 0x0100;
    int64_t cycles = 0;
    for (auto _ : state)
        cycles += RunFrame<Engine>();
    state.counters["emulated_Hz"] =
        benchmark::Counter(static_cast<double>(cycles), benchmark::Counter::kIsRate);
    state.counters["x_handheld"] =
        benchmark::Counter(static_cast<double>(cycles) / kHandheldClock, benchmark::Counter::kIsRate);
}

// Bus is the RAM the program runs in, Engine the core that runs it.
template <class Bus, class Engine> void BM_MixedLoop(benchmark::State& state) {
    static Bus bus;
    bus.Load(0x0000, std::vector<uint8_t>(0x10000, 0));
    bus.Load(0x0100, kMixedLoop);
    RunProgram<Bus, Engine>(state, bus);
}

// The documented-flags exerciser as a second workload (mostly ALU, loads and its CRC routine);
// console calls return at once and the end restarts the program.
template <class Bus, class Engine> void BM_Exerciser(benchmark::State& state) {
    const char* env = std::getenv("BRAKMOOR_TESTDATA");
    std::string path = std::string(env && *env ? env : BRAKMOOR_TESTDATA) + "/z80/zexdoc.com";
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> image{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (image.empty()) {
        state.SkipWithError(("not found: " + path).c_str());
        return;
    }
    static Bus bus;
    bus.Load(0x0000, std::vector<uint8_t>(0x10000, 0));
    bus.Load(0x0000, {0xC3, 0x00, 0x01}); // warm boot: start again
    bus.Load(0x0005, {0xC3, 0x00, 0xFE}); // BDOS, and the stack top at 0x0006
    bus.Load(0xFE00, {0xC9});
    bus.Load(0x0100, image);
    RunProgram<Bus, Engine>(state, bus);
}

// Every program on every bus; the names are the reporter's keys.
#define BRAKMOOR_Z80_PROGRAM(Program)                                                                        \
    BENCHMARK(BM_##Program<FlatRam, CurrentCore<FlatRam>>)                                                   \
        ->Name(#Program "/plain_bus")                                                                        \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->MinTime(kMinTime)                                                                                  \
        ->Repetitions(kRepetitions);                                                                         \
    BENCHMARK(BM_##Program<BankedRam, CurrentCore<BankedRam>>)                                               \
        ->Name(#Program "/banked_bus")                                                                       \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->MinTime(kMinTime)                                                                                  \
        ->Repetitions(kRepetitions);                                                                         \
    BENCHMARK(BM_##Program<VirtualRam, CurrentCore<AbstractBus>>)                                            \
        ->Name(#Program "/virtual_bus")                                                                      \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->MinTime(kMinTime)                                                                                  \
        ->Repetitions(kRepetitions);                                                                         \
    BENCHMARK(BM_##Program<ReferenceRam, EarlierCore>)                                                       \
        ->Name(#Program "/earlier_core")                                                                     \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->MinTime(kMinTime)                                                                                  \
        ->Repetitions(kRepetitions)

// Each rate is measured three times and the ratios use the best of each: on a shared machine a pause of
// the benchmark's CPU slows one measurement, never speeds one up.
constexpr double kMinTime = 1.0;
constexpr int kRepetitions = 3;
BRAKMOOR_Z80_PROGRAM(MixedLoop);
BRAKMOOR_Z80_PROGRAM(Exerciser);
#undef BRAKMOOR_Z80_PROGRAM

// The console report, and after it each program's best rates: the current core on the plain bus, on
// the banked bus and behind virtual calls, the earlier core on its own bus, and the current core's
// rates as multiples of the earlier core's and of its own behind virtual calls.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto hz = run.counters.find("emulated_Hz");
            if (run.error_occurred || run.run_type != Run::RT_Iteration || hz == run.counters.end()) continue;
            std::string name = run.benchmark_name();
            double& best = rates_[name.substr(0, name.find("/min_time"))];
            best = std::max(best, hz->second.value);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* program : {"MixedLoop", "Exerciser"}) {
            double plain = Rate(program, "plain_bus"), banked = Rate(program, "banked_bus");
            double indirect = Rate(program, "virtual_bus"), earlier = Rate(program, "earlier_core");
            if (plain <= 0.0 || banked <= 0.0 || indirect <= 0.0 || earlier <= 0.0) continue;
            std::printf(
                "%s: plain bus %.3g Hz, banked bus %.3g Hz, virtual bus %.3g Hz, earlier core %.3g Hz; "
                "plain / earlier %.2f, banked / earlier %.2f, plain / virtual %.2f\n",
                program, plain, banked, indirect, earlier, plain / earlier, banked / earlier,
                plain / indirect);
        }
    }

  private:
    double Rate(const std::string& program, const char* bus) const {
        auto it = rates_.find(program + "/" + bus);
        return it == rates_.end() ? 0.0 : it->second;
    }

    std::map<std::string, double> rates_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

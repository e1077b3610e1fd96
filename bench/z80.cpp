// Speed of the handheld's CPU core: emulated cycles per second of host time, and that rate as a
// multiple of the handheld's 3,579,545 Hz clock. Each iteration runs one emulated frame in the
// machine's pattern of runs (blanking lines whole, active lines in three slices) on a flat RAM bus,
// once with the bus class known to the core and once behind virtual calls; the end of the run prints
// the ratio of the two rates for each program.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "emulator/yjcpucore.h"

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

template <class Bus, class Reached> void RunProgram(benchmark::State& state, Bus& bus) {
    using Core = YJCpuCore<Reached>;
    typename Core::Record cpu{};
    Core::Init(&bus, &cpu);
    cpu.PC = 0x0100;
    int64_t cycles = 0;
    for (auto _ : state)
        cycles += RunFrame<Core>();
    state.counters["emulated_Hz"] =
        benchmark::Counter(static_cast<double>(cycles), benchmark::Counter::kIsRate);
    state.counters["x_handheld"] =
        benchmark::Counter(static_cast<double>(cycles) / kHandheldClock, benchmark::Counter::kIsRate);
}

// Bus is the RAM the program runs in, Reached the class the core is built for: the RAM itself, or
// the abstract bus in front of it.
template <class Bus, class Reached> void BM_MixedLoop(benchmark::State& state) {
    static Bus bus;
    bus.Load(0x0000, std::vector<uint8_t>(0x10000, 0));
    bus.Load(0x0100, kMixedLoop);
    RunProgram<Bus, Reached>(state, bus);
}
BENCHMARK(BM_MixedLoop<FlatRam, FlatRam>)
    ->Name("MixedLoop/plain_bus")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_MixedLoop<VirtualRam, AbstractBus>)
    ->Name("MixedLoop/virtual_bus")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The documented-flags exerciser as a second workload (mostly ALU, loads and its CRC routine);
// console calls return at once and the end restarts the program.
template <class Bus, class Reached> void BM_Exerciser(benchmark::State& state) {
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
    RunProgram<Bus, Reached>(state, bus);
}
BENCHMARK(BM_Exerciser<FlatRam, FlatRam>)
    ->Name("Exerciser/plain_bus")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_Exerciser<VirtualRam, AbstractBus>)
    ->Name("Exerciser/virtual_bus")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The console report, and after it each program's rate on the plain bus as a multiple of its rate
// behind virtual calls.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto hz = run.counters.find("emulated_Hz");
            if (run.error_occurred || hz == run.counters.end()) continue;
            rates_[run.benchmark_name()] = hz->second.value;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* program : {"MixedLoop", "Exerciser"}) {
            auto plain = rates_.find(std::string(program) + "/plain_bus/min_time:2.000");
            auto indirect = rates_.find(std::string(program) + "/virtual_bus/min_time:2.000");
            if (plain == rates_.end() || indirect == rates_.end() || indirect->second <= 0.0) continue;
            std::printf("%s: plain bus %.3g Hz, virtual bus %.3g Hz, ratio %.2f\n", program, plain->second,
                        indirect->second, plain->second / indirect->second);
        }
    }

  private:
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

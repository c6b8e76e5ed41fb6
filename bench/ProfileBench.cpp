// The screen colour read from the profile, as the band does twice at every paint: from a
// profile of the size the program writes, and from the largest profile it reads.
#include "framework/core/Clock.h"
#include "framework/core/Profile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The system's time a few seconds on, so that a profile file just written counts as
// settled: the profile trusts what it read of it, as it does of a file the program has
// not changed for a while (one changed just before it is read is read at every call).
class CLaterClock : public IClock {
public:
    timespec Now() const override {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        now.tv_sec += 3;
        return now;
    }
};

// A profile in the benchmark's own folder, read as a settled one.
void WriteSettledProfile(std::size_t padding) {
    static const CLaterClock later;
    SetClock(&later);
    const std::string folder = std::filesystem::current_path().string() + "/config";
    std::filesystem::create_directories(folder);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    std::ofstream out(ProfilePath(), std::ios::binary | std::ios::trunc);
    out << "[Recent File List]\nFile1=/days/monday.lpk\nFile2=/days/tuesday.lpk\n"
        << "[Color]\nView LW=-1\nView HW=0\n";
    out << std::string(padding, ';') << "\n";
}

void BM_ReadScreenColor(benchmark::State& state) {
    WriteSettledProfile(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetProfileInt("Color", "View LW", -1));
        benchmark::DoNotOptimize(GetProfileInt("Color", "View HW", 0));
    }
}
BENCHMARK(BM_ReadScreenColor)->Arg(0)->Arg((1 << 20) - 200)->Unit(benchmark::kMicrosecond);

} // namespace

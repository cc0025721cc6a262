// Start-up and settings costs: synthesising every clip the game plays, and one
// save and one load of the settings file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/audio/Synth.h"
#include "settings/PlayerDataFile.h"

namespace {

void BM_SynthesiseEveryClip(benchmark::State& state) {
    for (auto _ : state) {
        // The three results live inside the loop body, so each pass also pays for freeing them.
        auto leads = audio::SynthLeadLoops();
        auto percussion = audio::SynthPercussionLoops();
        auto clicks = audio::SynthTileClicks();
        // Nothing else reads the clips; handing over their data pointers keeps the compiler from
        // discarding the synthesis as unused work.
        benchmark::DoNotOptimize(leads.data());
        benchmark::DoNotOptimize(percussion.data());
        benchmark::DoNotOptimize(clicks.data());
    }
}
BENCHMARK(BM_SynthesiseEveryClip)->Unit(benchmark::kMillisecond);

void BM_SettingsFileSaveAndLoad(benchmark::State& state) {
    // The process id keeps two runs at the same time out of each other's folder, which the end of
    // the benchmark deletes whole.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dominoes-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "playerData.dat").string();
    PlayerDataStructure data;
    for (auto _ : state) {
        // Flipping one setting makes each save differ from the one before it.
        data.musicEnabled = !data.musicEnabled;
        if (!PlayerDataFile::Save(path, data).saved) state.SkipWithError("save failed");
        benchmark::DoNotOptimize(PlayerDataFile::Read(path));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SettingsFileSaveAndLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

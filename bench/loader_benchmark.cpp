// The loader's cost follows the lines it reads, never the file's size: the
// largest database the saver takes in full, alone and followed by 100 MB
// that lies after "End Ads" and is never read. The two times should agree
// within a few percent. The loader runs on the host platform that sdfcheck
// runs it on (the host's files, the regional date parser, a clock that
// stands still), so the figures are the loader's and the parser's, with
// none of a test double's bookkeeping in them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "check_platform.h"
#include "core/database_loader.h"
#include "core/database_sources.h"

namespace porthaven {
namespace {

constexpr long long kTailBytes = 100LL * 1024 * 1024;

// A line of exactly 80 characters: the text, padded with dots.
std::string Line80(const std::string& text) { return text + std::string(80 - text.size(), '.'); }

// 10 special pairs, 100 fixtures all still to come, 99 trivia and 99 ad
// lines of 80 characters: each pool full to its last slot.
std::string LargestDatabase() {
  std::string text = "porthaven\r\nPorthaven AFC team database\r\nBenchmark\r\n12\r\nFree line\r\n1\r\n"
                     "Special fixtures\r\n";
  for (int i = 1; i <= 10; ++i)
    text += "Porthaven vs Opponent " + std::to_string(i) + "\r\nA special day at the Quayside, number " +
            std::to_string(i) + "\r\n";
  text += "End special fixtures\r\nFixtures\r\n";
  for (int i = 0; i < 100; ++i) {
    const int month = 1 + i / 28, day = 1 + i % 28;
    text += (day < 10 ? "0" : "") + std::to_string(day) + "/" + (month < 10 ? "0" : "") +
            std::to_string(month) + "/2027\r\nCoastal League Premier Division\r\nPorthaven vs Opponent " +
            std::to_string(1 + i % 19) + "\r\n15:00\r\nHome - The Quayside\r\n";
  }
  text += "End Fixtures\r\nTrivia\r\n";
  for (int i = 1; i <= 99; ++i)
    text += Line80("Trivia line " + std::to_string(i) + ": the Gulls have played at the Quayside since 1897.") +
            "\r\n";
  text += "End Trivia\r\nAds\r\n";
  for (int i = 1; i <= 99; ++i)
    text += Line80("Ad line " + std::to_string(i) + ": Ashmoore TalkSaver, freephone 0808 157 0123") + "\r\n";
  text += "End Ads\r\n";
  return text;
}

// The two files, written once into a folder of their own that goes at the
// end of the run, and the platform that reads them.
class Bench {
 public:
  Bench()
      : folder_(std::filesystem::temp_directory_path() /
                ("porthaven-loader-bench-" + std::to_string(std::random_device{}()))),
        platform_(MakeCheckPlatform(CheckOptions{.path = {}, .today = Date{2026, 12, 18},
                                                 .now = TimeOfDay{12 * 3600}})) {
    std::filesystem::create_directories(folder_);
    const std::string database = LargestDatabase();
    std::ofstream(Largest(), std::ios::binary) << database;
    std::ofstream tail(WithTail(), std::ios::binary);
    tail << database;
    const std::string line = std::string(78, 'x') + "\r\n";
    std::string block;
    while (block.size() < 1024 * 1024) block += line;
    for (long long written = 0; written < kTailBytes; written += static_cast<long long>(block.size()))
      tail.write(block.data(), static_cast<std::streamsize>(block.size()));
  }
  ~Bench() { std::filesystem::remove_all(folder_); }

  CheckPlatform& Platform() { return *platform_; }
  std::string Largest() const { return (folder_ / "largest.sdf").string(); }
  std::string WithTail() const { return (folder_ / "with_tail.sdf").string(); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<CheckPlatform> platform_;
};

Bench& TheBench() {
  static Bench bench;
  return bench;
}

void Load(benchmark::State& state, const std::string& path) {
  CheckPlatform& platform = TheBench().Platform();
  for (auto _ : state) {
    TeamDatabase database;
    const LoadResult result = LoadTeamDatabaseFrom(platform, path, database);
    if (result.outcome != LoadOutcome::Loaded || database.fixturePool.Count() != 100 ||
        database.triviaPool.Count() != 100 || database.adPool.Count() != 100) {
      state.SkipWithError("the largest database did not load in full");
      return;
    }
    benchmark::DoNotOptimize(database);
  }
}

void BM_LoadLargestDatabase(benchmark::State& state) { Load(state, TheBench().Largest()); }
void BM_LoadLargestDatabaseWith100MbTail(benchmark::State& state) {
  Load(state, TheBench().WithTail());
}

BENCHMARK(BM_LoadLargestDatabase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLargestDatabaseWith100MbTail)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace porthaven

BENCHMARK_MAIN();

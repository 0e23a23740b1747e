// Feeds any bytes to the team database loader, the version reader and the
// field reader, as the content of a database file. The first byte picks the
// regional setting and the time of day, so dates, kick-offs and the tag are
// reached under both settings.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "core/database_loader.h"
#include "core/load_report.h"
#include "runtime/platform_error.h"
#include "platform/simulated/simulated_platform.h"

namespace porthaven {
namespace {

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min(size, bytes_.size());
    std::memcpy(buffer, bytes_.data(), n);
    bytes_.remove_prefix(n);
    return n;
  }

 private:
  std::string_view bytes_;
};

// Every file it opens holds the input.
class FuzzPlatform : public SimulatedPlatform {
 public:
  std::string_view bytes;
  std::unique_ptr<ByteSource> OpenFileForReading(const std::string&) override {
    return std::make_unique<MemorySource>(bytes);
  }
};

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

bool SamePools(const TeamDatabase& a, const TeamDatabase& b) {
  for (auto pool : {&TeamDatabase::fixturePool, &TeamDatabase::triviaPool, &TeamDatabase::adPool}) {
    const MessagePool& x = a.*pool;
    const MessagePool& y = b.*pool;
    if (x.Count() != y.Count() || x.StorageEnd() != y.StorageEnd()) return false;
    for (int slot = 0; slot <= x.Count(); ++slot)
      if (x.Item(slot) != y.Item(slot)) return false;
  }
  return true;
}

void CheckPools(const TeamDatabase& database, const LoadResult& result) {
  for (const MessagePool* pool : {&database.fixturePool, &database.triviaPool, &database.adPool}) {
    Require(pool->Count() >= 0 && pool->Count() <= MessagePool::kCapacity);
    Require(pool->Count() <= pool->StorageEnd());
  }
  Require(database.specialFixtures.Count() >= 0 && database.specialFixtures.Count() <= 10);
  Require(result.error.has_value() == (result.outcome == LoadOutcome::ErrorBox));
  switch (result.outcome) {
    case LoadOutcome::Loaded:
      Require(database.triviaPool.Item(database.triviaPool.Count()) == "End Trivia");
      Require(database.adPool.Item(database.adPool.Count()) == "End Ads");
      break;
    case LoadOutcome::ErrorBox:
      Require(database.fixturePool.StorageEnd() == MessagePool::kCapacity);
      break;
    default:
      Require(database.fixturePool.Count() == 1 && database.triviaPool.Count() == 1);
      Require(database.fixturePool.StorageEnd() == 1 && database.triviaPool.StorageEnd() == 1);
      break;
  }
}

// Each field takes at least one byte, so the fields end within the input.
void ReadAllFields(std::string_view bytes) {
  TextInput input(std::make_unique<MemorySource>(bytes));
  for (std::size_t fields = 0;; ++fields) {
    Require(fields <= bytes.size() + 1);
    try {
      input.ReadField();
    } catch (const PlatformError& error) {
      Require(error.number() == kInputPastEndOfFile);
      return;
    }
  }
}

}  // namespace
}  // namespace porthaven

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace porthaven;
  if (size == 0) return 0;
  // One platform (and one temporary folder) for the whole run.
  static FuzzPlatform* const platform = new FuzzPlatform;
  const std::uint8_t control = data[0];
  platform->SetRegional(control & 1 ? Regional::US : Regional::UK);
  platform->SetClock(Date{2026, 12, 18}, TimeOfDay{(control >> 1) * 675});
  platform->bytes = std::string_view(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string path = "C:\\PORTHAVEN\\porthaven.sdf";

  TeamDatabase saved;
  const LoadResult result = LoadTeamDatabaseFrom(*platform, path, saved);
  CheckPools(saved, result);

  // A report must not change what the saver builds.
  LoadReport report;
  report.warn = [](const LoadNote& note) { Require(note.line >= 1); };
  TeamDatabase checked;
  const LoadResult checkedResult = LoadTeamDatabaseFrom(*platform, path, checked, &report);
  Require(checkedResult.outcome == result.outcome);
  Require(SamePools(saved, checked));
  Require(report.stop.has_value() == (result.outcome == LoadOutcome::Damaged ||
                                      result.outcome == LoadOutcome::TooNew ||
                                      result.outcome == LoadOutcome::ErrorBox));

  const std::int16_t version = ReadDatabaseVersionFrom(*platform, path);
  Require(version >= -32768);
  ReadAllFields(platform->bytes);
  return 0;
}

// sdfcheck: shows a team database's maker what the saver builds from it.
#include <iostream>
#include <string>
#include <vector>

#include "check_options.h"
#include "check_platform.h"
#include "database_check.h"
#include "core/database_sources.h"
#include "regular_file.h"

int main(int argc, char** argv) {
  using namespace porthaven;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const std::optional<CheckOptions> options = ParseCheckOptions(arguments);
  if (!options) {
    std::cerr << CheckUsage();
    return 2;
  }
  if (options->help) {
    std::cout << CheckUsage();
    return 0;
  }
  const std::unique_ptr<CheckPlatform> platform = MakeCheckPlatform(*options);
  // The saver only ever reads a regular file; anything else could keep the
  // check waiting or reading for ever.
  const std::optional<std::string> refusal =
      platform->NamesADevice(options->path) ? "a device" : WhyNotARegularFile(options->path);
  if (refusal) {
    std::cerr << "sdfcheck: " << options->path << " is " << *refusal
              << ", not a regular file: a team database is a text file\n";
    return 1;
  }
  return CheckDatabase(*platform, options->path, std::cout, std::cerr, options->region,
                       options->warnings);
}

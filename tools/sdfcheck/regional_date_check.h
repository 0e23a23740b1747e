#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "check_options.h"
#include "core/database_sources.h"

namespace porthaven {

// A warning about a fixture's date line that the UK and the US settings
// read as different dates (or one of them as none), that the setting the
// file is checked for reads only by swapping day and month or in another
// order than its own, or whose year has two digits: which date each setting
// gives and what the saver shows for it. None when both read the same date
// and the checked setting reads it in its own order. The platform gives the
// weekday and the year of a date written without one.
std::optional<std::string> RegionalDateWarning(const DatabaseSources& sources, CheckRegion checked,
                                               std::string_view dateLine);

}  // namespace porthaven

#pragma once

#include "runtime/platform_error.h"

namespace porthaven {

// The number of the error that `operation` raised, 0 when it raised none.
template <class Operation>
int RaisedError(Operation operation) {
  try {
    operation();
  } catch (const PlatformError& error) {
    return error.number();
  }
  return 0;
}

}  // namespace porthaven

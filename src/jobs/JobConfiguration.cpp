#include "jobs/JobConfiguration.h"

#include <memory>

#include "base/Failure.h"
#include "model/ConfigurationFile.h"

namespace wellrun {

std::optional<Configuration> ReadJobConfiguration() {
  auto state = std::make_unique<ProgramState>();
  try {
    ReadConfiguration(*state);
  } catch (const Failure& failure) {
    if (failure.code != FailureCode::FileNotFound) throw;
    return std::nullopt;
  }
  return state->Configuration;
}

}  // namespace wellrun

/*
 * Reads the configuration through ReadConfiguration and turns only a file-not-found failure into
 * no configuration; any other failure is thrown on to the caller.
 */
#include "jobs/JobConfiguration.h"

#include "base/Failure.h"
#include "model/ConfigurationFile.h"

namespace wellrun {

std::optional<Configuration> ReadJobConfiguration() {
  Configuration configuration;
  try {
    ReadConfiguration(configuration);
  } catch (const Failure& failure) {
    if (failure.code != FailureCode::FileNotFound) throw;
    return std::nullopt;
  }
  return configuration;
}

}  // namespace wellrun

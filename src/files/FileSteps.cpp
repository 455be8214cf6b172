/*
 * Holds one process-wide hook that ReachedFileStep calls when set and skips when null.
 */
#include "files/FileSteps.h"

namespace wellrun {

namespace {
FileStepHook stepHook = nullptr;
}  // namespace

void SetFileStepHook(FileStepHook hook) { stepHook = hook; }

void ReachedFileStep(FileStep step) {
  if (stepHook != nullptr) stepHook(step);
}

}  // namespace wellrun

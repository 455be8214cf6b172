// Writes the field export of support/FieldExport.h to standard output, to
// time and measure `wellrun import` on it as a user runs it.
#include <cstdio>

#include "support/FieldExport.h"

int main() {
  const std::string text = wellrun::testing::FieldExportText(wellrun::testing::FieldDays());
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}

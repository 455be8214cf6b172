// Fuzz target: a configuration file of arbitrary bytes read into the
// configuration, then saved and read again.
//
// Checked: reading fails only as a configuration file may (62 items missing,
// 6 a card number beyond single precision, 13 a card that is no number, 7 an
// item too long), with a detail that says why; the line the program saves for
// what it read reads back whole: the same texts (a double quote saved as an
// apostrophe) and the card number within the seven digits of its text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "NumberTextTolerance.h"
#include "base/Failure.h"
#include "model/ConfigurationFile.h"
#include "model/ProgramState.h"

namespace {

using namespace wellrun;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "configuration fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // ProgramState holds a whole well table; one is enough for every input.
  static auto* first = new ProgramState;
  static auto* second = new ProgramState;
  first->Configuration = Configuration{};
  second->Configuration = Configuration{};
  try {
    ParseConfiguration(bytes, *first);
  } catch (const Failure& failure) {
    if (failure.code != FailureCode::InputPastEnd && failure.code != FailureCode::Overflow &&
        failure.code != FailureCode::TypeMismatch && failure.code != FailureCode::OutOfMemory) {
      Fail("a configuration file gave a failure it cannot give");
    }
    if (failure.detail.empty()) {
      Fail("a configuration file's failure does not say why");
    }
    return 0;
  }

  const std::string saved = ConfigurationRecord(first->Configuration);
  try {
    ParseConfiguration(saved, *second);
  } catch (const Failure&) {
    Fail("a saved configuration does not read back");
  }
  std::string company = first->Configuration.CompanyName;
  std::string path = first->Configuration.WellPath;
  for (std::string* text : {&company, &path}) {
    for (char& c : *text) {
      if (c == '"') c = '\'';
    }
  }
  if (second->Configuration.CompanyName != company) Fail("the company name changed in saving");
  if (second->Configuration.WellPath != path) Fail("the well path changed in saving");
  if (!fuzzing::ReadsBackClose(first->Configuration.GraphicsCard,
                               second->Configuration.GraphicsCard)) {
    Fail("the card number changed in saving");
  }
  return 0;
}

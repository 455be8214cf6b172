// Fuzz target: a well file of arbitrary bytes read into the well table, then
// written back and read again, and listed on the headless console.
//
// Checked: reading fails only with the failures a well file may give (62 a
// short last record, 9 too many records, 6 a number beyond single precision,
// 13 a number item without a number or a sixth item, 7 an item too long),
// and every failure says why in its detail; read a few bytes at a time, as
// from a file, it gives the same records or the same failure;
// whatever was read, the records the program writes for it read back without
// failure, to the same number of records with the same dates (a double quote
// written as an apostrophe) and readings within the seven digits of their
// text; the listing of what was read shows without failure.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "NumberTextTolerance.h"
#include "base/ByteSource.h"
#include "base/Failure.h"
#include "console/Console.h"
#include "headless/HeadlessFrontend.h"
#include "model/ProgramState.h"
#include "model/WellFile.h"
#include "reports/ListWell.h"

namespace {

using namespace wellrun;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "well file fuzz: %s\n", what);
  std::abort();
}

std::string WrittenRecords(const WellFileContent& content) {
  std::string bytes;
  const int count = static_cast<int>(content.recordCount);
  for (int row = 1; row <= count; ++row) bytes += WellRecordLine(content.rows[row]);
  return bytes;
}

// Hands out its bytes a few at a time, as a file is read while it is parsed,
// so that items, numbers and line ends fall across the pieces.
class Pieces : public ByteSource {
 public:
  explicit Pieces(std::string_view bytes) : rest_(bytes) {}
  std::size_t Read(char* into, std::size_t size) override {
    const std::size_t count = std::min({size, std::size_t{7}, rest_.size()});
    std::copy_n(rest_.data(), count, into);
    rest_.remove_prefix(count);
    return count;
  }

 private:
  std::string_view rest_;
};

// The failure number of reading the bytes in pieces, 0 when they read whole;
// the records read go to content.
int ReadInPieces(std::string_view bytes, WellFileContent& content) {
  Pieces pieces(bytes);
  try {
    ReadWellRecords(pieces, "FUZZ.TXT", content);
  } catch (const Failure& failure) {
    return failure.code;
  }
  return 0;
}

void ListOnScreen(const WellFileContent& content) {
  auto state = std::make_unique<ProgramState>();
  const int count = static_cast<int>(content.recordCount);
  for (int row = 1; row <= count; ++row) state->WellTable[row] = content.rows[row];
  state->RecordCount = content.recordCount;
  state->MaxReading = content.maxReading;
  state->WorkingFileName = "FUZZ.TXT";
  HeadlessFrontend keys;
  keys.keepFrames = false;
  keys.Type("x");  // any key but P: the listing is not printed
  Console console(keys);
  console.SetDateText("12-12-2026");
  try {
    ListWell(console, *state);
  } catch (const Failure&) {
    Fail("listing a well that was read failed");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto first = std::make_unique<WellFileContent>();
  auto inPieces = std::make_unique<WellFileContent>();
  const int piecesFailure = ReadInPieces(bytes, *inPieces);
  try {
    ReadWellRecords(bytes, *first);
  } catch (const Failure& failure) {
    if (piecesFailure != failure.code) Fail("read in pieces, the file fails otherwise");
    if (failure.code != FailureCode::InputPastEnd &&
        failure.code != FailureCode::SubscriptOutOfRange && failure.code != FailureCode::Overflow &&
        failure.code != FailureCode::TypeMismatch && failure.code != FailureCode::OutOfMemory) {
      Fail("a well file gave a failure it cannot give");
    }
    if (failure.detail.empty()) {
      Fail("a well file's failure does not say why");
    }
    return 0;
  }

  if (piecesFailure != 0 || WrittenRecords(*inPieces) != WrittenRecords(*first)) {
    Fail("read in pieces, the file gives other records");
  }
  const std::string written = WrittenRecords(*first);
  auto second = std::make_unique<WellFileContent>();
  try {
    ReadWellRecords(written, *second);
  } catch (const Failure&) {
    Fail("the records written for a well do not read back");
  }
  if (second->recordCount != first->recordCount) Fail("records lost in writing them back");
  const int count = static_cast<int>(first->recordCount);
  for (int row = 1; row <= count; ++row) {
    std::string date = first->rows[row].date;
    for (char& c : date) {
      if (c == '"') c = '\'';
    }
    if (second->rows[row].date != date) Fail("a date changed in writing it back");
    const WellRecord& a = first->rows[row];
    const WellRecord& b = second->rows[row];
    if (!fuzzing::ReadsBackClose(a.pressure, b.pressure) ||
        !fuzzing::ReadsBackClose(a.gas, b.gas) || !fuzzing::ReadsBackClose(a.oil, b.oil) ||
        !fuzzing::ReadsBackClose(a.water, b.water)) {
      Fail("a reading changed in writing it back");
    }
  }

  if (count > 0) ListOnScreen(*first);
  return 0;
}

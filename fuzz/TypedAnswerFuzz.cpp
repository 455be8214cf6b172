// Fuzz target: a typed answer split into the items a prompt asks for
// (ParseTypedItems), with the kinds of the items taken from the input.
//
// Checked: an accepted answer has exactly the asked items, each of the asked
// kind, every number finite in single precision; and text items retyped in
// quotes, numbers in their number text, make an answer that is accepted
// with the same texts.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "formats/NumberText.h"
#include "formats/TypedAnswer.h"

namespace {

using namespace wellrun;

[[noreturn]] void Fail(const char* what, std::string_view line) {
  std::fprintf(stderr, "typed answer fuzz: %s: [%.*s]\n", what, static_cast<int>(line.size()),
               line.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // First byte: the number of items (low three bits, 0 to 7) and their kinds
  // (one bit each for the first five, set for a number; later ones are text).
  const int count = data[0] & 7;
  std::vector<ItemKind> kinds;
  for (int i = 0; i < count; ++i) {
    kinds.push_back(i < 5 && (data[0] >> (3 + i) & 1) ? ItemKind::Number : ItemKind::Text);
  }
  const std::string_view line(reinterpret_cast<const char*>(data) + 1, size - 1);

  const auto items = ParseTypedItems(line, kinds);
  if (!items) return 0;
  if (items->size() != kinds.size()) Fail("wrong number of items", line);

  std::string retyped;
  bool retypable = true;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const TypedItem& item = (*items)[i];
    if (i > 0) retyped += ',';
    if (kinds[i] == ItemKind::Number) {
      if (!std::holds_alternative<float>(item)) Fail("a number item is not a number", line);
      if (!std::isfinite(std::get<float>(item))) Fail("a number item is not finite", line);
      retyped += StrForm(std::get<float>(item));
    } else {
      if (!std::holds_alternative<std::string>(item)) Fail("a text item is not text", line);
      const std::string& text = std::get<std::string>(item);
      if (text.find('"') != std::string::npos) retypable = false;
      retyped += '"' + text + '"';
    }
  }
  if (!retypable) return 0;
  const auto again = ParseTypedItems(retyped, kinds);
  if (!again) Fail("the items retyped are refused", line);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] == ItemKind::Text &&
        std::get<std::string>((*again)[i]) != std::get<std::string>((*items)[i])) {
      Fail("a text item changed when retyped", line);
    }
  }
  return 0;
}

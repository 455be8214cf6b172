/*
 * Checks ParseTypedItems, which splits one typed line into the items that a list of kinds asks for
 * and returns them, or returns nothing when the line must be typed again. Each case pairs a line
 * and its kinds with the expected result. The table covers lone numbers, lone texts and several
 * comma-separated items, with quoted texts, missing or extra items and stray text after a number
 * or a closing quote.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "formats/TypedAnswer.h"

namespace wellrun {
namespace {

using Items = std::vector<TypedItem>;
// One-letter names keep each kind list of the table to one letter per item.
constexpr ItemKind T = ItemKind::Text;
constexpr ItemKind N = ItemKind::Number;

TEST(TypedAnswer, Table) {
  const struct {
    const char* line;
    std::vector<ItemKind> kinds;
    std::optional<Items> items;  // nothing: "Redo from start"
  } cases[] = {
      // One number item.
      {"", {N}, Items{0.0f}},
      {"  42  ", {N}, Items{42.0f}},
      {"-.5", {N}, Items{-0.5f}},
      {"1 234", {N}, Items{1234.0f}},
      {"2.345", {N}, Items{2.345f}},
      {"1,234", {N}, std::nullopt},
      {"12ABC", {N}, std::nullopt},
      {"ABC", {N}, std::nullopt},
      {"12 x", {N}, std::nullopt},
      {"\"5\"", {N}, std::nullopt},
      {"1E39", {N}, std::nullopt},  // no single-precision value holds it
      // One text item.
      {"", {T}, Items{std::string()}},
      {"  y  ", {T}, Items{std::string("y")}},
      {"\t\nWELL1", {T}, Items{std::string("WELL1")}},
      {"Jan 1 1988", {T}, Items{std::string("Jan 1 1988")}},
      {"\"  Jan 1, 1988 \"  ", {T}, Items{std::string("  Jan 1, 1988 ")}},
      {"\"open to the end", {T}, Items{std::string("open to the end")}},
      {"\"AB\"C", {T}, std::nullopt},
      {"ACME, INC", {T}, std::nullopt},
      {"A,", {T}, std::nullopt},
      // Several items.
      {"A , 7", {T, N}, Items{std::string("A"), 7.0f}},
      {"5,6", {N, N}, Items{5.0f, 6.0f}},
      {"5,", {N, N}, Items{5.0f, 0.0f}},
      {"5", {N, N}, std::nullopt},
      {"A", {T, T}, std::nullopt},
      {"A,B,C", {T, T}, std::nullopt},
      {"\"AB\"C,5", {T, N}, std::nullopt},  // text after a closing quote, then more items
      {"\"AB\" 5", {T, N}, std::nullopt},   // the comma forgotten after a quoted item
      {"\"AB\"C", {T, T}, std::nullopt},
      {"\"AB\"  ,5", {T, N}, Items{std::string("AB"), 5.0f}},
  };
  // The optional is compared as a whole, so an expected nullopt passes only when the line is
  // refused, and accepted items must match in count, kind and value.
  for (const auto& c : cases) {
    EXPECT_EQ(ParseTypedItems(c.line, c.kinds), c.items) << '"' << c.line << '"';
  }
}

}  // namespace
}  // namespace wellrun

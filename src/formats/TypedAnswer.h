// The items of a typed answer in item form: a line split into the text and
// number items the prompt asked for, or refused so that the console asks again.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wellrun {

enum class ItemKind { Text, Number };

// One item of a typed answer: the text of a text item, the value of a number item.
using TypedItem = std::variant<std::string, float>;

// Splits a typed line into the asked items. Returns nothing when the answer must
// be refused with "Redo from start": fewer or more ","-separated items than asked,
// a number item that holds anything but a number and blanks (12ABC, ABC, 1,234
// to one number item), a number too large for single precision, or anything but
// blanks after the closing quote of a quoted text item.
std::optional<std::vector<TypedItem>> ParseTypedItems(std::string_view line,
                                                      std::span<const ItemKind> kinds);

}  // namespace wellrun

// Reading the items of a text file of records in one pass over its bytes: quoted and plain text
// items, number items, end of file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wellrun {

// Reads items one after the other from the whole content of a file, which must
// outlive the reader. Items are separated by "," or a line end (CR, optionally
// followed by LF), a line end right after a "," counting with it; a line feed
// alone is no line end. A byte 0x1A ends the file. Reading an item when nothing
// is left throws Failure{62}.
class FileItemReader {
 public:
  explicit FileItemReader(std::string_view data) : data_(data) {}

  // True at the end of the data or at a byte 0x1A.
  bool AtEnd() const { return EndAt(pos_); }

  // A text item: the text between double quotes, taken exactly; otherwise the
  // text up to the next "," or line end, without trailing blanks.
  std::string ReadText();

  // A number item, read as a double and stored in single precision. A value
  // beyond single precision throws Failure{6}.
  float ReadNumber();

 private:
  struct Item {
    std::string_view text;
    bool quoted;
  };

  bool EndAt(std::size_t pos) const { return pos >= data_.size() || data_[pos] == '\x1A'; }
  Item NextItem(bool endsAtBlank);
  void EndItem();
  void SkipBlanks();

  std::string_view data_;
  std::size_t pos_ = 0;
};

}  // namespace wellrun

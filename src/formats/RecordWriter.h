// Building one line of a text file record: items in order, "," between them,
// text in double quotes, numbers in their file form, CR LF at the end.
#pragma once

#include <string>
#include <string_view>

namespace wellrun {

class RecordWriter {
 public:
  // A text item between double quotes. A double quote inside the text would end
  // the item early when the file is read back, so it is written as an apostrophe.
  RecordWriter& Text(std::string_view text);
  // A number item: "-" for a negative value, then the number text.
  RecordWriter& Number(float value);
  // The record with its CR LF.
  std::string Line() const { return line_ + "\r\n"; }

 private:
  void Separate();
  std::string line_;
};

}  // namespace wellrun

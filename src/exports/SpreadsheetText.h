// The text of a spreadsheet export taken apart while it is read: a UTF-8
// byte-order mark dropped, lines ended by LF, CR LF or CR, the delimiter
// (comma, semicolon or tab) found from the first line, and each line split
// into its fields with the usual double quotes. Only one line is held at a
// time, and a line is never longer than LongestSheetLine.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ByteSource.h"

namespace wellrun {

// The longest line taken; a longer one is read past and reported.
inline constexpr std::size_t LongestSheetLine = 64 * 1024;

struct SheetLine {
  int number = 0;  // 1-based, counting every line of the file
  std::vector<std::string> fields;
  std::string problem;  // why the line cannot be split (a quote not closed); empty when it can
};

// The delimiter of a line: whichever of tab, semicolon and comma it holds
// most often outside quotes; on a tie the tab, then the semicolon (a file
// delimited by semicolons writes its decimals with commas); a comma when it
// holds none of them.
char FindDelimiter(std::string_view line);

// The fields of one line into `into` (whose strings are reused): a field in
// double quotes may hold the delimiter, and "" stands for one quote inside
// it; blanks around a field are dropped.
void SplitLine(std::string_view line, char delimiter, int number, SheetLine& into);

// Reads the lines of an export one at a time from a source.
class SheetReader {
 public:
  explicit SheetReader(ByteSource& source);

  // The next line that holds anything but blanks and delimiters, split;
  // false at the end of the source.
  bool Next(SheetLine& line);

  // The delimiter, known once the first line is read.
  char Delimiter() const { return delimiter_; }
  // The bytes read from the source so far.
  unsigned long long BytesRead() const { return bytesRead_; }

 private:
  // The next line's text (without its line end); false at the end. A line
  // longer than LongestSheetLine comes back empty with tooLong set.
  bool NextText(std::string_view& text, bool& tooLong);
  // Reads more of the source behind what the buffer holds; false at its end.
  bool ReadMore();

  ByteSource& source_;
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0;  // the first byte not yet taken
  std::size_t end_ = 0;    // the end of the bytes in the buffer
  bool sourceDone_ = false;
  bool started_ = false;  // the byte-order mark has been looked for
  bool afterCr_ = false;  // the last line ended with a CR: an LF next belongs to it
  int number_ = 0;
  char delimiter_ = ',';
  bool delimiterFound_ = false;
  unsigned long long bytesRead_ = 0;
};

}  // namespace wellrun

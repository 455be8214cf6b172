// The text of a spreadsheet export taken apart: a UTF-8 byte-order mark
// dropped, lines ended by LF, CR LF or CR, the delimiter (comma, semicolon or
// tab) found from the first line, and each line split into its fields with
// the usual double quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wellrun {

struct SheetLine {
  int number = 0;  // 1-based, counting every line of the file
  std::vector<std::string> fields;
  std::string problem;  // why the line cannot be split (a quote not closed); empty when it can
};

struct Sheet {
  char delimiter = ',';
  std::vector<SheetLine> lines;  // every line that holds anything but blanks and delimiters
};

// The delimiter of a line: whichever of tab, semicolon and comma it holds
// most often outside quotes; on a tie the tab, then the semicolon (a file
// delimited by semicolons writes its decimals with commas); a comma when it
// holds none of them.
char FindDelimiter(std::string_view line);

// The fields of one line: a field in double quotes may hold the delimiter,
// and "" stands for one quote inside it; blanks around a field are dropped.
SheetLine SplitLine(std::string_view line, char delimiter, int number);

Sheet ReadSheet(std::string_view bytes);

}  // namespace wellrun

// The data of the console's file-name listing: the current
// directory, the matching entries of a directory as fixed 18-character
// texts, and the free space. Printing it (four entries to a line, the free
// bytes) is the console's business.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wellrun {

struct FileListing {
  // The host's current working directory, as the host gives it (not the
  // directory being listed).
  std::string header;
  // One text of exactly 18 characters per matching entry, in the order the
  // file system returns them: the base name upper-cased and padded with
  // blanks to 8, a dot and the extension padded with blanks to 4, then
  // "<DIR> " for a directory or six blanks for anything else. For example
  // "DATA1   .TXT      " for the file data1.txt.
  std::vector<std::string> entries;
  // Free bytes of the listed directory's file system, available to the user.
  double freeBytes = 0;
  // Why nothing is listed, in words ("WELLS\: no such directory"); empty
  // when something is.
  std::string whyEmpty;
};

// Lists the entries of directory (as the program shows it, "\" between names,
// empty for the current directory) whose names match namePattern (an 8.3
// pattern such as "*.TXT", see NamePattern). Hidden entries (names starting
// with a dot) and names that do not fit 8.3 are left out: they could not be
// picked back from the screen.
//
// Nothing matching (also: the directory does not exist or cannot be read)
// gives the header with no entries and freeBytes 0; the caller then prints
// only the header and fails with Failure{53}. A pattern that is not one 8.3
// name is Failure{64}.
FileListing ListFiles(std::string_view directory, std::string_view namePattern);

}  // namespace wellrun

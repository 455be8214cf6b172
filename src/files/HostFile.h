// A file the program names, found on the host: its directory and path as the
// host knows them, and the names the program shows for them, so that a
// failure on it can say which file in the user's own words.
#pragma once

#include <string>
#include <string_view>

namespace wellrun {

// A file as the program names it: the directory as the program shows it
// ("\" between names, a drive allowed, empty for the current directory) and
// one 8.3 name in it. The file functions take it whole, so that a directory
// and a name can never be given the wrong way round.
struct FileName {
  std::string_view directory;
  std::string_view name;
  // The directory is a path as the host names it (one given on the command
  // line: no drive to drop, a "\" part of a name), not as the program shows it.
  bool hostDirectory = false;
};

struct HostFile {
  std::string directory;       // host form: empty (current directory) or ending in "/"
  std::string path;            // host path of the entry
  std::string shownDirectory;  // as the program shows it ("WELLS\"), empty for the current one
  std::string shownName;       // the checked 8.3 name ("WELL1.TXT"), or a path as given

  // The file as a failure names it: its name as the program shows it (the
  // directory is the configured one, and a failure about the directory
  // itself names the directory).
  const std::string& Shown() const { return shownName; }
};

// The file that fileName (one 8.3 name, see ShortFileName: Failure{64}
// otherwise) names in directory (as the program shows it: "\" between
// names, a drive allowed, empty for the current directory), letters matched
// without regard to case.
HostFile FindHostFile(const FileName& file);

// Whether the directory (as the program shows it) exists.
bool DirectoryExists(std::string_view directory);

// Makes the directory (as the program shows it) with the directories it
// lies in; the errno of a failure, 0 when it exists afterwards.
[[nodiscard]] int MakeDirectory(std::string_view directory);

// Failure{76} ("WELLS\: no such directory") unless the directory (as the
// program shows it) exists.
void RequireDirectory(std::string_view directory);

// A file named by a path as the host understands it (one given on the command
// line), shown by that path.
HostFile HostFileAt(const std::string& hostPath);

}  // namespace wellrun

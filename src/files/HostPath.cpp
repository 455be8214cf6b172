/*
 * Converts paths between the program's form and the host's. HostPath refuses NUL bytes, drops a
 * leading drive and turns each "\" into "/". HostDirectory builds on it to give a prefix that a
 * file name can be appended to. SplitHostPath cuts an already-host path at its last "/", and
 * OpenableDirectory gives "." for the empty directory.
 */
#include "files/HostPath.h"

#include "base/Failure.h"

namespace wellrun {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string HostPath(std::string_view programPath) {
  if (programPath.find('\0') != std::string_view::npos) {
    throw Failure{FailureCode::BadFileName, "a path cannot hold a NUL byte"};
  }
  // Only an ASCII letter followed by a colon counts as a drive: "C:\DATA" becomes "/DATA", while
  // "1:X" is kept whole.
  if (programPath.size() >= 2 && IsAsciiLetter(programPath[0]) && programPath[1] == ':') {
    programPath.remove_prefix(2);
  }
  std::string host(programPath);
  for (char& c : host) {
    if (c == '\\') c = '/';
  }
  return host;
}

std::string HostDirectory(std::string_view programDirectory) {
  std::string host = HostPath(programDirectory);
  if (!host.empty() && host.back() != '/') host += '/';
  return host;
}

HostPathParts SplitHostPath(std::string_view hostPath) {
  const std::size_t slash = hostPath.rfind('/');
  // With no "/" the whole path is the name and the directory is empty; both parts are views into
  // hostPath, which must outlive them.
  if (slash == std::string_view::npos) return {{}, hostPath};
  return {hostPath.substr(0, slash + 1), hostPath.substr(slash + 1)};
}

std::string OpenableDirectory(const std::string& hostDirectory) {
  return hostDirectory.empty() ? std::string(".") : hostDirectory;
}

}  // namespace wellrun

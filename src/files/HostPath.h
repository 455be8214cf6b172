// Turns a path as the program shows and stores it ("\" between directories,
// perhaps a drive "X:" in front) into the path the host understands.
#pragma once

#include <string>
#include <string_view>

namespace wellrun {

// "\" becomes "/", a leading drive "X:" is dropped (the host has one root).
// An empty path stays empty, which the host reads as the current directory.
// A NUL byte would silently cut the path short on the host, so it is refused
// with Failure{64}.
std::string HostPath(std::string_view programPath);

// The host form of a directory as the program shows it, ready to have a file name
// appended: empty for the current directory, otherwise ending in "/". A
// directory given without its closing "\" is still taken as a directory.
std::string HostDirectory(std::string_view programDirectory);

// A host path (such as one given on the command line) at its last "/": the
// directory, empty or ending in "/", and the name of the entry in it. A path
// given on the command line is the host's already: no drive is dropped and a
// "\" is part of a name, as the shell passed it.
struct HostPathParts {
  std::string_view directory;
  std::string_view name;
};
HostPathParts SplitHostPath(std::string_view hostPath);

// A directory in the form that can be handed to the host on its own:
// "." for the current directory, otherwise the directory itself.
std::string OpenableDirectory(const std::string& hostDirectory);

}  // namespace wellrun

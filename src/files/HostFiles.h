// Whole-file operations on a named file in a directory, each complete in one
// call (the file is opened, used and closed inside it, whatever happens).
// The directory is given as the program shows it ("\" between
// directories, empty for the current directory) and the file name as one 8.3
// name (see ShortFileName: padding blanks dropped, letters matched without
// regard to case, anything else Failure{64}). Host errors become the
// program's failure numbers (see HostErrors).
#pragma once

#include <string>
#include <string_view>

namespace wellrun {

// The whole content of the file, byte for byte.
std::string ReadWholeFile(std::string_view directory, std::string_view fileName);

// The whole content of the file at a path as the host names it.
std::string ReadHostFile(const std::string& hostPath);

// Makes the file hold exactly content, creating it when missing. The content
// is written to a temporary file in the same directory, flushed to the disk
// and then renamed over the file, so the file is at every moment either whole
// and old or whole and new; on a failure the temporary file is removed. An
// existing file keeps its permissions (and its owner where the host allows).
void ReplaceFile(std::string_view directory, std::string_view fileName, std::string_view content);

// Adds bytes at the end of the file, creating it when missing, and flushes
// them to the disk. A file of its own (the usual case) is rewritten
// whole beside itself and renamed into place, as ReplaceFile does, so it
// holds at every moment either the old content or the old content and all
// the new bytes, even when the process is killed part-way. A device, a pipe
// or a file that other names share is written in place; there a write that
// cannot be completed is a failure and the file is cut back to its old
// length, so a failed append adds nothing.
void AppendToFile(std::string_view directory, std::string_view fileName, std::string_view bytes);

// Makes the file at hostPath (a path as the host names it, in a directory
// that exists) hold exactly content, the way ReplaceFile does. For files
// whose loss stops nothing, such as a chart's image: returns the failure
// number of a file that could not be written (0 when it was) instead of
// throwing it.
int ReplaceFileAtHostPath(const std::string& hostPath, std::string_view content);

// Copies an existing file to <base>.BAK in the same directory (replacing an
// older backup in the manner of ReplaceFile), so that a file about to be
// replaced can still be recovered. Returns false, and does nothing, when the
// file does not exist.
bool KeepBackup(std::string_view directory, std::string_view fileName);

}  // namespace wellrun

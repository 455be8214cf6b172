// The program's failure numbers and the two ways control leaves an operation
// abnormally: a run-time failure (caught only by the recoveries) and the end
// of the program (caught only by main).
#pragma once

#include <string>

namespace wellrun {

// A run-time failure carrying one of the program's failure numbers and, where
// the place that raises it knows more, what went wrong in words a user can act
// on (which file, line and item, what was found there). The number decides
// what the recoveries show; the detail is shown beside it.
struct Failure {
  int code;
  std::string detail = {};
};

// The program ends with this exit status (an ordinary end, or Ctrl+Break).
struct ProgramEnd {
  int status;
};

namespace FailureCode {
constexpr int IllegalFunctionCall = 5;  // argument outside the operation's domain
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;  // index outside an array
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int DeviceTimeout = 24;
constexpr int DeviceFault = 25;
constexpr int OutOfPaper = 27;
constexpr int NoMatchingCase = 39;
constexpr int BadFileNumber = 52;
constexpr int FileNotFound = 53;
constexpr int BadFileMode = 54;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIoError = 57;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;
constexpr int BadFileName = 64;
constexpr int TooManyFiles = 67;
constexpr int DeviceUnavailable = 68;
constexpr int PermissionDenied = 70;
constexpr int DiskNotReady = 71;
constexpr int DiskMediaError = 72;
constexpr int PathFileAccessError = 75;
constexpr int PathNotFound = 76;
}  // namespace FailureCode

// Exit status of a run ended by Ctrl+Break, as a shell reports an interrupted program.
constexpr int BreakExitStatus = 130;

}  // namespace wellrun

/*
 * Turns a Failure into the words every message shows. FailureWords gives a short phrase for each
 * known failure number, FailureNumberText gives the bracketed number, and FailureText joins them,
 * using the failure's own detail in place of the phrase when it has one. None of the three keeps
 * state, so they may be called in any order.
 */
#include "base/FailureText.h"

namespace wellrun {

std::string_view FailureWords(int code) {
  switch (code) {
    case FailureCode::IllegalFunctionCall: return "a value outside what the operation takes";
    case FailureCode::Overflow: return "a number too large";
    case FailureCode::OutOfMemory: return "out of memory";
    case FailureCode::SubscriptOutOfRange: return "a row beyond the table";
    case FailureCode::DivisionByZero: return "a division by zero";
    case FailureCode::TypeMismatch: return "a word where a number stands";
    case FailureCode::DeviceTimeout: return "the device took nothing for too long";
    case FailureCode::DeviceFault: return "the device failed";
    case FailureCode::OutOfPaper: return "out of paper";
    case FailureCode::NoMatchingCase: return "a choice the program does not know";
    case FailureCode::BadFileNumber: return "a file that is not open";
    case FailureCode::FileNotFound: return "file not found";
    case FailureCode::BadFileMode: return "a file opened for something else";
    case FailureCode::FileAlreadyOpen: return "the file is already open";
    case FailureCode::DeviceIoError: return "an input or output error";
    case FailureCode::DiskFull: return "the disk is full";
    case FailureCode::InputPastEnd: return "input past the end of the file";
    case FailureCode::BadFileName: return "a bad file name";
    case FailureCode::TooManyFiles: return "too many files open";
    case FailureCode::DeviceUnavailable: return "the device is unavailable";
    case FailureCode::PermissionDenied: return "permission denied";
    case FailureCode::DiskNotReady: return "the disk is not ready";
    case FailureCode::DiskMediaError: return "the disk cannot be read";
    case FailureCode::PathFileAccessError: return "the file cannot be used";
    case FailureCode::PathNotFound: return "path not found";
    // Any number not listed above, 0 or a negative one included, gets these general words rather
    // than an empty text, so a message never shows its number alone.
    default: return "a failure";
  }
}

// For code 53 this gives " (failure 53)"; the leading space lets it follow the words directly.
std::string FailureNumberText(int code) { return " (failure " + std::to_string(code) + ")"; }

std::string FailureText(const Failure& failure) {
  // A detail replaces the stock words rather than adding to them: Failure{53} reads "file not
  // found (failure 53)", while Failure{53, "WELL7.TXT: file not found"} reads the detail and then
  // " (failure 53)".
  std::string text =
      failure.detail.empty() ? std::string(FailureWords(failure.code)) : failure.detail;
  return text + FailureNumberText(failure.code);
}

}  // namespace wellrun

// The options of a command-line job as a table: each option's names, the
// value it takes, its help text and default, and what it does to the job's
// request. One parser reads every job's arguments against its table, and the
// help text of a job is printed from the same table, so the two never differ.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wellrun {

struct JobOption {
  std::string name;       // "--adapter"
  std::string shortName;  // "-o", or empty
  std::string value;      // what the value is called in the help ("FILE"); empty for a flag
  std::string help;       // one line
  std::string byDefault;  // the default as the help shows it; empty when there is none
  // Takes the option (and its value; empty for a flag) into the request.
  // Returns what is wrong with the value, empty when it is good. Called once
  // for each time the option is given, so an option may be repeatable.
  std::function<std::string(std::string_view value)> take;
};

struct ParsedArguments {
  std::vector<std::string> operands;  // the arguments that are not options, in order
  std::string error;                  // what is wrong with the arguments; empty when nothing
};

// Reads the arguments against the table: "--name value", "--name=value",
// "-o value", flags, and "--" after which everything is an operand. Options and operands may come
// in any order. Stops at the first error (an unknown option, a missing value, a value the option
// refuses). -h and --help are the job runner's (see AsksForHelp).
// Puts `more` into `options` right after the option called `name` (at the
// end when there is none), so that the help lists them together.
void InsertOptionsAfter(std::vector<JobOption>& options, std::string_view name,
                        std::vector<JobOption> more);

ParsedArguments ParseJobArguments(std::span<const JobOption> options,
                                  std::span<const std::string> arguments);

// Whether the arguments ask for help: -h or --help before any "--".
bool AsksForHelp(std::span<const std::string> arguments);

// The options part of a job's help: one line per option, its names, value,
// help and default, with -h/--help at the end.
std::string OptionsHelp(std::span<const JobOption> options);

}  // namespace wellrun

/*
 * Parses a job's arguments against its options and formats the options' help. ParseJobArguments
 * walks the arguments once and hands each option's value to its take callback, which stores the
 * value and returns a problem text; the first problem stops the parse. Arguments that do not look
 * like options, and every argument after "--", are operands. OptionsHelp lines up names and values
 * in one column and folds each help text to fit within 79 columns.
 */
#include "jobs/JobOptions.h"

#include <algorithm>

namespace wellrun {

namespace {

const JobOption* FindOption(std::span<const JobOption> options, std::string_view name) {
  // Matches the long name or, when the option has one, the short name. The first match wins, so a
  // later option with the same name is never found.
  for (const JobOption& option : options) {
    if (option.name == name || (!option.shortName.empty() && option.shortName == name)) {
      return &option;
    }
  }
  return nullptr;
}

constexpr std::size_t HelpWidth = 79;

bool IsHelp(std::string_view argument) { return argument == "-h" || argument == "--help"; }

// An argument that names an option: starts with "-" and is more than "-"
// alone (which conventionally stands for a file).
bool LooksLikeOption(std::string_view argument) {
  return argument.size() > 1 && argument.front() == '-';
}

}  // namespace

// more is inserted right after the option named, or at the end when no option has that name.
void InsertOptionsAfter(std::vector<JobOption>& options, std::string_view name,
                        std::vector<JobOption> more) {
  auto at = std::find_if(options.begin(), options.end(),
                         [name](const JobOption& option) { return option.name == name; });
  if (at != options.end()) ++at;
  options.insert(at, std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

ParsedArguments ParseJobArguments(std::span<const JobOption> options,
                                  std::span<const std::string> arguments) {
  ParsedArguments parsed;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // "--" ends the options: everything after it is an operand, even a word that starts with "-".
    if (argument == "--") {
      parsed.operands.insert(parsed.operands.end(), arguments.begin() + static_cast<long>(i) + 1,
                             arguments.end());
      break;
    }
    if (!LooksLikeOption(argument)) {
      parsed.operands.push_back(argument);
      continue;
    }
    std::string_view name = argument;
    std::string_view value;
    bool valueGiven = false;
    const std::size_t equals = name.find('=');
    // Only long options take "=value". An argument such as "-o=x" is looked up whole as a name and
    // is therefore unknown.
    if (name.starts_with("--") && equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
      valueGiven = true;
    }
    const JobOption* option = FindOption(options, name);
    if (option == nullptr) {
      parsed.error = "unknown option " + std::string(name);
      return parsed;
    }
    // An empty value placeholder marks a flag, which takes no value.
    if (option->value.empty()) {
      if (valueGiven) {
        parsed.error = option->name + " takes no value";
        return parsed;
      }
    } else if (!valueGiven) {
      // Otherwise the next argument is the value, whatever it looks like. For example, "-o --json"
      // takes "--json" as the file name.
      if (i + 1 >= arguments.size()) {
        parsed.error = option->name + " needs a value (" + option->value + ")";
        return parsed;
      }
      value = arguments[++i];
    }
    // The problem is prefixed with the long name even when the short one was typed.
    if (std::string problem = option->take(value); !problem.empty()) {
      parsed.error = option->name + ": " + problem;
      return parsed;
    }
  }
  return parsed;
}

// Only "--" stops the scan, so -h or --help anywhere before it asks for help, even where it would
// be an option's value.
bool AsksForHelp(std::span<const std::string> arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--") return false;
    if (IsHelp(argument)) return true;
  }
  return false;
}

std::string OptionsHelp(std::span<const JobOption> options) {
  // Names and values in a column as wide as the widest of them.
  std::vector<std::string> heads;
  // The column is at least as wide as "-h, --help", which is always listed last.
  std::size_t width = std::string("-h, --help").size();
  for (const JobOption& option : options) {
    // Four spaces stand in for a missing short name, the width of a two-letter short name and its
    // comma, so that the long names line up.
    std::string head = option.shortName.empty() ? "    " : option.shortName + ", ";
    head += option.name;
    if (!option.value.empty()) head += " " + option.value;
    width = std::max(width, head.size());
    heads.push_back(std::move(head));
  }
  std::string text = "Options:\n";
  // The help of an option starts in the second column and is folded at
  // word ends so that no line is wider than the terminal's 80 columns.
  const std::size_t helpColumn = 2 + width + 2;
  const auto line = [&](const std::string& head, const std::string& help) {
    std::string row = "  " + head + std::string(width - head.size() + 2, ' ');
    std::size_t from = 0;
    while (from < help.size()) {
      std::size_t end = help.size();
      // When the rest does not fit, the line is broken at the last blank within room. If there is
      // no blank after from, the word itself is cut at room.
      if (row.size() + (end - from) > HelpWidth) {
        const std::size_t room = HelpWidth > row.size() ? HelpWidth - row.size() : 0;
        const std::size_t blank = help.rfind(' ', from + room);
        end =
            blank != std::string::npos && blank > from ? blank : std::min(help.size(), from + room);
      }
      text += row + help.substr(from, end - from) + "\n";
      from = end;
      while (from < help.size() && help[from] == ' ') ++from;
      row = std::string(helpColumn, ' ');
    }
  };
  for (std::size_t i = 0; i < options.size(); ++i) {
    std::string help = options[i].help;
    // The default is appended before folding, so it folds together with the help text.
    if (!options[i].byDefault.empty()) help += " (default: " + options[i].byDefault + ")";
    line(heads[i], help);
  }
  line("-h, --help", "show this help and exit");
  return text;
}

}  // namespace wellrun

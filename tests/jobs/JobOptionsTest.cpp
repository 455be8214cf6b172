// The option table of a job read against command lines: values in both
// forms, flags, operands in any place, "--", and the errors a user sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jobs/JobOptions.h"
#include "jobs/OptionValues.h"

namespace wellrun {
namespace {

// Holds what the handlers of Table receive: values in the order they were given, and whether
// --quiet was seen.
struct Taken {
  std::vector<std::string> values;
  bool flag = false;
};

// The handlers capture taken by reference, so the Taken must outlive the returned table. --output
// has the short form -o. --scale has the default "1" and refuses any value but "2". --quiet names
// no value, so it is a flag.
std::vector<JobOption> Table(Taken& taken) {
  return {
      {"--output", "-o", "FILE", "where it goes", "",
       [&taken](std::string_view value) {
         taken.values.emplace_back(value);
         return std::string();
       }},
      {"--scale", "", "N", "how large", "1",
       [&taken](std::string_view value) -> std::string {
         // A non-empty return is the refusal; the job reports it after the option's name, as
         // "--scale: expected 2".
         if (value != "2") return "expected 2";
         taken.values.emplace_back(value);
         return {};
       }},
      {"--quiet", "", "", "say less", "",
       [&taken](std::string_view) {
         taken.flag = true;
         return std::string();
       }},
  };
}

TEST(JobOptions, ArgumentsAgainstTheTable) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> operands;
    std::vector<std::string> values;
    bool flag;
    std::string error;
  };
  // In the third case "-" before "--" is the value of --output, while "--quiet" and "-" after "--"
  // are operands.
  const Case cases[] = {
      {{"A.TXT", "-o", "a.png", "B.TXT"}, {"A.TXT", "B.TXT"}, {"a.png"}, false, ""},
      {{"--output=x.png", "--quiet", "A.TXT"}, {"A.TXT"}, {"x.png"}, true, ""},
      {{"--output", "-", "--", "--quiet", "-"}, {"--quiet", "-"}, {"-"}, false, ""},
      {{"-o", "a", "-o", "b"}, {}, {"a", "b"}, false, ""},  // repeatable: each one taken
      {{"--colour", "A.TXT"}, {}, {}, false, "unknown option --colour"},
      {{"A.TXT", "--output"}, {"A.TXT"}, {}, false, "--output needs a value (FILE)"},
      {{"--quiet=yes"}, {}, {}, false, "--quiet takes no value"},
      {{"--scale", "3"}, {}, {}, false, "--scale: expected 2"},
  };
  for (const Case& c : cases) {
    // A fresh Taken and table for each case, so one case's values never carry into the next.
    Taken taken;
    const std::vector<JobOption> options = Table(taken);
    const ParsedArguments parsed = ParseJobArguments(options, c.arguments);
    SCOPED_TRACE(c.arguments.front());
    EXPECT_EQ(parsed.error, c.error);
    // What was taken is checked only when no error is expected.
    if (c.error.empty()) {
      EXPECT_EQ(parsed.operands, c.operands);
      EXPECT_EQ(taken.values, c.values);
      EXPECT_EQ(taken.flag, c.flag);
    }
  }
}

// -h or --help anywhere before "--" asks for help, even after an operand; after "--" it does not.
TEST(JobOptions, HelpIsAskedBeforeTheEndOfOptions) {
  EXPECT_TRUE(AsksForHelp(std::vector<std::string>{"A.TXT", "-h"}));
  EXPECT_TRUE(AsksForHelp(std::vector<std::string>{"--help"}));
  EXPECT_FALSE(AsksForHelp(std::vector<std::string>{"--", "--help"}));
  EXPECT_FALSE(AsksForHelp(std::vector<std::string>{"A.TXT"}));
}

TEST(JobOptions, HelpTextComesFromTheTable) {
  Taken taken;
  // Options come in table order, followed by -h/--help. Options with no short form are indented to
  // line up, and a default is shown only when it is not empty.
  EXPECT_EQ(OptionsHelp(Table(taken)),
            "Options:\n"
            "  -o, --output FILE  where it goes\n"
            "      --scale N      how large (default: 1)\n"
            "      --quiet        say less\n"
            "  -h, --help         show this help and exit\n");
}

// The legend date of chart and list: MM-DD-YYYY and a real day.
TEST(OptionValues, LegendDateIsARealDay) {
  // 02-29-2020 is a leap day, and year 0001 is taken.
  for (const char* date : {"02-29-2020", "12-31-1999", "01-01-0001"}) {
    EXPECT_TRUE(IsDateText(date)) << date;
  }
  // Each of these fails: no 30 Feb, no 29 Feb in 2021, no 31 April, month 13 or 0, a one-digit
  // month, slashes, a two-digit year.
  for (const char* date : {"02-30-2020", "02-29-2021", "04-31-2020", "13-01-2020", "00-10-2020",
                           "2-28-2020", "02/28/2020", "02-28-20"}) {
    EXPECT_FALSE(IsDateText(date)) << date;
  }
}

}  // namespace
}  // namespace wellrun

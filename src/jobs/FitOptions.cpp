/*
 * Builds the curve options whose takers write into the given DeclineOptions, which must stay alive
 * while the arguments are parsed. The returned vector's order is the order in which the options
 * are parsed and listed in the help.
 */
#include "jobs/FitOptions.h"

#include <array>
#include <string_view>

#include "jobs/OptionBuilders.h"

namespace wellrun {

namespace {

constexpr std::array<std::string_view, 2> ReadingWords = {"volumes", "rates"};
constexpr std::array<std::string_view, 7> ModelWords = {
    "exponential", "hyperbolic", "harmonic", "auto", "sepd", "duong", "auto-all"};
// The largest rate a limit may name: far beyond any well, still a plain number.
constexpr double MaxLimitRate = 1e12;

}  // namespace

// The default of --limit is a description for the help, since the actual limit follows from the
// fitted initial rate rather than from a number here.
std::vector<JobOption> CurveFitOptions(DeclineOptions& decline) {
  return {
      WordOption("--readings", Choices(ReadingWords),
                 "what a reading holds: its period's volume, or a daily rate", "volumes",
                 ReadingWords, decline.readings),
      WordOption("--model", "MODEL",
                 "the decline fitted: exponential, hyperbolic, harmonic, sepd (stretched "
                 "exponential), duong, or chosen by AICc among the three Arps models (auto) or "
                 "all five (auto-all)",
                 "auto", ModelWords, decline.model),
      NumberOption("--b-max", "B", "the largest hyperbolic exponent b allowed", "2", 0.01, 10, 1,
                   decline.bMax),
      FlagOption("--robust",
                 "fit with a bounded-influence loss (Tukey's bisquare in ln rate, from "
                 "Huber's): rows far from the curve weigh less",
                 decline.robust),
      NumberOption("--dmin", "PERCENT", "the terminal decline, effective per year; 0 for none", "6",
                   0, 99, 0.01, decline.terminalEffective),
      NumberOption("--limit", "RATE", "the economic limit, a daily rate",
                   "1 % of the fitted initial rate", 0, MaxLimitRate, 1, decline.limitRate),
  };
}

}  // namespace wellrun

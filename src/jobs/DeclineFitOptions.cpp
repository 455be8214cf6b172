/*
 * Builds command-line options whose takers write straight into the given DeclineOptions. The
 * DeclineOptions must therefore outlive both the returned options and the parse that uses them.
 * CurveFitOptions makes the curve's own options. DeclineFitOptions starts from those and appends
 * the forecast horizon and the range's samples and seed, so a job that lists them shows the
 * curve's options first.
 */
#include "jobs/DeclineFitOptions.h"

#include <array>
#include <string_view>

#include "jobs/OptionMakers.h"

namespace wellrun {

namespace {

constexpr std::array<std::string_view, 2> ReadingWords = {"volumes", "rates"};
constexpr std::array<std::string_view, 7> ModelWords = {
    "exponential", "hyperbolic", "harmonic", "auto", "sepd", "duong", "auto-all"};
// These bounds go to WholeOption. MaxSeed still fits in an int, which is the type the seed's taker
// receives before it is widened to 64 bits.
constexpr int MaxSamples = 100000;
constexpr int MaxSeed = 999999999;
// The largest rate a limit may name: far beyond any well, still a plain number.
constexpr double MaxLimitRate = 1e12;

}  // namespace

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

std::vector<JobOption> DeclineFitOptions(DeclineOptions& decline) {
  std::vector<JobOption> options = CurveFitOptions(decline);
  // The defaults of --samples and --seed are read from decline.range when the options are made, so
  // the help shows whatever the caller had set before calling.
  std::vector<JobOption> forecast = {
      NumberOption("--years", "N", "the forecast's horizon after the last reading", "50", 1, 1000,
                   1, decline.years),
      WholeOption("--samples", "N",
                  "resampled histories for the P90/P50/P10 range of EUR and rates; 0 for none",
                  std::to_string(decline.range.samples), 0, MaxSamples,
                  [&decline](int samples) { decline.range.samples = samples; }),
      WholeOption("--seed", "N", "the seed of the resampling: the same seed, the same range",
                  std::to_string(decline.range.seed), 0, MaxSeed,
                  [&decline](int seed) { decline.range.seed = static_cast<std::uint64_t>(seed); }),
  };
  // The forecast's options are moved to the end so that they follow the curve's options in the
  // parse and in the help.
  for (JobOption& option : forecast) options.push_back(std::move(option));
  return options;
}

}  // namespace wellrun

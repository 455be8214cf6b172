// The rows an import cannot take, grouped by reason: each reason once, with
// how many rows it stopped, the first few of their lines and the first
// value it was about; and what share of each stream's volume they held. Its
// size depends on the kinds of reason, never on the rows of the file.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wellrun {

class BadRowReport {
 public:
  static constexpr std::size_t LinesShown = 5;

  // A row of line `line` not taken for `reason` ("gas is not a number"); the
  // value it is about ("\"38,889x\""), said for the reason's first row.
  void Add(int line, std::string_view reason, std::string_view example = {});

  // The volume of a stream (gas, oil, water) in the rows taken, and in a row
  // left out; a left-out row whose volume cannot be read.
  void Taken(std::size_t stream, double volume) { taken_[stream] += volume; }
  void LeftOut(std::size_t stream, double volume) { left_[stream] += volume; }
  void Unreadable(std::size_t stream) { ++unreadable_[stream]; }

  std::size_t Rows() const { return rows_; }

  // One line per reason: "2827 rows: gas is not a number ("38,889x" on line
  // 5); lines 5, 9, 12, 30, 31 and 2822 more", or for one row "line 5: gas is
  // not a number: "38,889x"".
  std::vector<std::string> Lines() const;

  // The streams (of those whose `present` is set) of which more than 1 % of
  // the volume, or a volume that could not be read, was left out: "the gas
  // and the water"; empty when none.
  std::string LeftOutTooMuch(const std::array<bool, 3>& present) const;
  // "0.4 % of the gas, 1.2 % of the oil and 0 % of the water", with the rows
  // whose volume could not be read.
  std::string SharesLeftOut(const std::array<bool, 3>& present) const;

 private:
  struct Reason {
    std::string text;
    std::string example;
    std::size_t rows = 0;
    std::vector<int> lines;
  };

  std::vector<Reason> reasons_;
  std::size_t rows_ = 0;
  std::array<double, 3> taken_{};
  std::array<double, 3> left_{};
  std::array<std::size_t, 3> unreadable_{};
};

}  // namespace wellrun

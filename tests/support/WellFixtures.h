// Small well files and screens for the well-data tests: the sample well,
// generated wells of any length, and a line builder for expected listings.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace wellrun::testing {

// The two-record sample well, as the program writes it.
inline constexpr std::string_view SampleWell =
    "\"1/01/1988\",2500,15000,300,20\r\n\"2/1988\",2450,14800,290,25\r\n";

// A well of n monthly records: month/yyyy dates from 1/1990 on, readings
// that change with the row, each line ended by lineEnd.
std::string GeneratedWell(int records, std::string_view lineEnd = "\r\n");

// A line with each text placed at its 1-based column, blanks between.
std::string Columns(std::initializer_list<std::pair<int, std::string_view>> items);

}  // namespace wellrun::testing

// Compares a picture with its reference PNG kept in the repository, pixel for
// pixel and colour for colour: the decoded size, palette and palette index of
// every pixel, never the file's bytes (another PNG encoder may compress the
// same picture differently). On a mismatch the picture is written beside the
// reference as <name>.actual.png for a person to look at; with
// WELLRUN_UPDATE_REFERENCES=1 in the environment it becomes the reference.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

namespace wellrun::testing {

// The variable that turns a comparison into writing the reference.
inline constexpr const char* UpdateReferencesVariable = "WELLRUN_UPDATE_REFERENCES";

// Success when the PNG bytes show the same picture as the reference file
// (or were written as the new reference); else what differs.
::testing::AssertionResult MatchesReferencePicture(const std::filesystem::path& reference,
                                                   std::string_view png);

}  // namespace wellrun::testing

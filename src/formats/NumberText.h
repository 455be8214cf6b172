// The number text: the digits in which a value is printed, turned into text and
// written to a file, rounded on the exact decimal value of the stored binary number.
#pragma once

#include <string>

namespace wellrun {

// Significant digits of the number text and the letter of its exponent form.
constexpr int SinglePrecisionDigits = 7;
constexpr int DoublePrecisionDigits = 16;

// Appends an exponent: the letter, its sign and two digits (three from 100 on).
void AppendExponent(std::string& out, char letter, int exponent);

// Appends the number text of a magnitude (the sign is the caller's business).
void AppendNumberText(std::string& out, double magnitude, int precision, char exponentLetter);

// The number text of the magnitude: 7 significant digits for a float (exponent
// letter E), 16 for a double (exponent letter D).
std::string NumberText(float value);
std::string NumberText(double value);

// Printing on screen or printer: a blank or "-", the number text, one blank.
std::string PrintForm(float value);
// Conversion of a number to text: a blank or "-", then the number text.
std::string StrForm(float value);
std::string StrForm(double value);
// A number item of a file record: "-" for a negative value, then the number text.
std::string RecordForm(float value);

}  // namespace wellrun

/*
 * Holds the exact value of a non-negative double as base-10^9 limbs times a power of ten, so that
 * rounding and digit reads work on decimal places. The constructor builds the limbs with repeated
 * small multiplications. RoundAtPower then cuts digits in place without changing scale_.
 * LeadPower, TailPower, DigitAt and AppendDigits read the result, and they should be called after
 * rounding, since a carry can add a leading digit.
 */
#include "formats/ExactDecimal.h"

#include <bit>
#include <cmath>

namespace wellrun {

namespace {

constexpr std::uint32_t LimbBase = 1'000'000'000;
constexpr int LimbDigits = 9;
constexpr std::uint32_t PowersOfTen[LimbDigits + 1] = {
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};
// Powers of 5 and 2 small enough that a limb times one, plus a carry, fits in 64 bits.
constexpr std::uint32_t FivePow13 = 1'220'703'125;
constexpr int TwoPowStep = 30;

// Counts the decimal digits of one limb, 1 to 9; a limb of 0 counts as one digit.
int DigitCount(std::uint32_t limb) {
  int digits = 1;
  while (digits < LimbDigits && limb >= PowersOfTen[digits]) ++digits;
  return digits;
}

}  // namespace

ExactDecimal::ExactDecimal(double magnitude) {
  if (!std::isfinite(magnitude) || magnitude == 0) return;
  const auto bits = std::bit_cast<std::uint64_t>(std::fabs(magnitude));
  const auto biased = static_cast<int>(bits >> 52);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  // A biased exponent of 0 marks a subnormal, which has no hidden leading bit and the same scale
  // as biased 1.
  int exponent = biased == 0 ? -1074 : biased - 1075;
  if (biased != 0) mantissa |= std::uint64_t{1} << 52;
  // Stripping trailing zero bits keeps the power of five needed below as small as possible: 0.25
  // becomes mantissa 1, exponent -2.
  const int zeros = std::countr_zero(mantissa);
  mantissa >>= zeros;
  exponent += zeros;

  // The value is mantissa * 2^exponent: a whole number when exponent >= 0,
  // otherwise mantissa * 5^-exponent * 10^exponent.
  while (mantissa != 0) {
    limbs_[count_++] = static_cast<std::uint32_t>(mantissa % LimbBase);
    mantissa /= LimbBase;
  }
  if (exponent >= 0) {
    for (; exponent >= TwoPowStep; exponent -= TwoPowStep) MultiplyBy(1u << TwoPowStep);
    if (exponent > 0) MultiplyBy(1u << exponent);
  } else {
    // For 0.25 this gives limbs [1] and scale -2, and the multiplication by 25 makes 25 × 10^-2.
    scale_ = exponent;
    int fives = -exponent;
    for (; fives >= 13; fives -= 13) MultiplyBy(FivePow13);
    std::uint32_t rest = 1;
    while (fives-- > 0) rest *= 5;
    if (rest > 1) MultiplyBy(rest);
  }
}

void ExactDecimal::MultiplyBy(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (int i = 0; i < count_; ++i) {
    const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
    limbs_[i] = static_cast<std::uint32_t>(product % LimbBase);
    carry = product / LimbBase;
  }
  while (carry != 0) {
    limbs_[count_++] = static_cast<std::uint32_t>(carry % LimbBase);
    carry /= LimbBase;
  }
}

void ExactDecimal::Trim() {
  while (count_ > 0 && limbs_[count_ - 1] == 0) --count_;
}

int ExactDecimal::LeadPower() const {
  if (count_ == 0) return 0;
  // For 25 at scale -2 this is 0 × 9 + 2 - 1 - 2 = -1.
  return (count_ - 1) * LimbDigits + DigitCount(limbs_[count_ - 1]) - 1 + scale_;
}

int ExactDecimal::TailPower() const {
  if (count_ == 0) return 0;
  int i = 0;
  while (limbs_[i] == 0) ++i;
  int zeros = 0;
  while (limbs_[i] % PowersOfTen[zeros + 1] == 0) ++zeros;
  // For 2500 at scale 0, limb 0 has two trailing zeros, giving 2.
  return i * LimbDigits + zeros + scale_;
}

int ExactDecimal::DigitAt(int power) const {
  const int place = power - scale_;
  if (place < 0 || place >= count_ * LimbDigits) return 0;
  return static_cast<int>(limbs_[place / LimbDigits] / PowersOfTen[place % LimbDigits] % 10);
}

void ExactDecimal::AppendDigits(std::string& out, int fromPower, int toPower) const {
  for (int power = fromPower; power >= toPower; --power)
    out += static_cast<char>('0' + DigitAt(power));
}

void ExactDecimal::RoundAtPower(int lowest) {
  if (count_ == 0) return;
  const int dropped = lowest - scale_;  // places of the limbs that go
  if (dropped <= 0) return;
  if (dropped > count_ * LimbDigits) {  // even the first dropped digit lies above the value
    count_ = 0;
    return;
  }
  // Only the first dropped digit decides, and the value is never negative, so rounding up goes
  // away from zero. A stored 0.15 lies just below 0.15 and rounds to 0.1 at one decimal.
  const bool up = DigitAt(lowest - 1) >= 5;
  const int keepLimb = dropped / LimbDigits;
  const std::uint32_t unit = PowersOfTen[dropped % LimbDigits];
  for (int i = 0; i < keepLimb && i < count_; ++i) limbs_[i] = 0;
  // When dropped is exactly count_ × 9, keepLimb equals count_, and that limb starts at zero so
  // the carry below can land there.
  for (int i = count_; i <= keepLimb && i < MaxLimbs; ++i) limbs_[i] = 0;
  if (keepLimb < count_) limbs_[keepLimb] -= limbs_[keepLimb] % unit;
  if (up) {
    if (keepLimb >= count_) count_ = keepLimb + 1;
    std::uint32_t carry = unit;
    // For 0.96 (limbs [96], scale -2) rounded at power 0, limb 0 is cut to 0 and gains a unit of
    // 100, so the value is 100 × 10^-2 = 1.
    for (int i = keepLimb; carry != 0; ++i) {
      if (i == count_) limbs_[count_++] = 0;
      const std::uint32_t sum = limbs_[i] + carry;
      limbs_[i] = sum % LimbBase;
      carry = sum / LimbBase;
    }
  }
  // Drops top limbs left at zero, so a value that rounds away entirely reports IsZero.
  Trim();
}

}  // namespace wellrun

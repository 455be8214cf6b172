#include "imports/WellFileNames.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <string_view>

namespace wellrun {

namespace {

constexpr std::size_t LongestBase = 8;
constexpr std::size_t KeptOfLongNames = 5;
constexpr std::string_view Base36 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string LettersAndDigits(std::string_view name) {
  std::string kept;
  for (const char c : name) {
    if (c >= 'a' && c <= 'z') kept.push_back(static_cast<char>(c - 'a' + 'A'));
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) kept.push_back(c);
  }
  return kept;
}

// Names that DOS and Windows keep for devices, in any extension.
bool IsDeviceName(std::string_view base) {
  for (const std::string_view device : {"CON", "PRN", "AUX", "NUL"}) {
    if (base == device) return true;
  }
  return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) &&
         base[3] >= '1' && base[3] <= '9';
}

// FNV-1a of the name and a counter, as `count` base-36 characters.
std::string HashLetters(std::string_view name, int salt, int count) {
  std::uint64_t hash = 14695981039346656037ULL;
  const auto mix = [&hash](unsigned char byte) {
    hash ^= byte;
    hash *= 1099511628211ULL;
  };
  for (const char c : name) mix(static_cast<unsigned char>(c));
  for (int shift = 0; shift < 32; shift += 8) mix(static_cast<unsigned char>(salt >> shift));
  std::string letters;
  for (int i = 0; i < count; ++i) {
    letters.push_back(Base36[hash % 36]);
    hash /= 36;
  }
  return letters;
}

}  // namespace

std::vector<std::string> WellFileNames(const std::vector<std::string>& wells) {
  std::vector<std::string> bases(wells.size());
  std::map<std::string, int> spellings;
  for (const std::string& well : wells) ++spellings[LettersAndDigits(well)];
  std::set<std::string> taken;
  for (std::size_t i = 0; i < wells.size(); ++i) {
    const std::string kept = LettersAndDigits(wells[i]);
    if (!kept.empty() && kept.size() <= LongestBase && spellings[kept] == 1 &&
        !IsDeviceName(kept)) {
      bases[i] = kept;
      taken.insert(kept);
    }
  }
  // The others in the order of their names, so that the order of the rows
  // never changes a file's name.
  std::vector<std::size_t> order(wells.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&wells](std::size_t a, std::size_t b) { return wells[a] < wells[b]; });
  for (const std::size_t i : order) {
    if (!bases[i].empty()) continue;
    std::string prefix = LettersAndDigits(wells[i]).substr(0, KeptOfLongNames);
    if (prefix.empty()) prefix = "WELL";
    // Past a thousand tries (some 46,000 wells of one prefix) the whole
    // name is hashed.
    for (int salt = 0;; ++salt) {
      std::string base =
          salt < 1000 ? prefix + HashLetters(wells[i], salt, 3) : HashLetters(wells[i], salt, 8);
      if (taken.insert(base).second) {
        bases[i] = std::move(base);
        break;
      }
    }
  }
  for (std::string& base : bases) base += ".TXT";
  return bases;
}

}  // namespace wellrun

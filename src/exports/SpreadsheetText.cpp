#include "exports/SpreadsheetText.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace wellrun {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// The buffer holds the longest line and one read more.
constexpr std::size_t ReadSize = 64 * 1024;
constexpr std::size_t BufferSize = LongestSheetLine + ReadSize;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text without the blanks around it (a tab is a blank unless it is the
// delimiter).
std::string_view Trimmed(std::string_view text, char delimiter) {
  const auto blank = [delimiter](char c) { return IsBlank(c) && c != delimiter; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool HoldsNothing(const SheetLine& line) {
  return line.problem.empty() &&
         std::all_of(line.fields.begin(), line.fields.end(),
                     [](const std::string& field) { return field.empty(); });
}

}  // namespace

char FindDelimiter(std::string_view line) {
  // In order of preference on a tie.
  constexpr std::array<char, 3> Candidates = {'\t', ';', ','};
  std::array<int, 3> counts{};
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    for (std::size_t i = 0; i < Candidates.size(); ++i) counts[i] += c == Candidates[i];
  }
  std::size_t best = Candidates.size() - 1;  // a comma when there is none
  int most = 0;
  for (std::size_t i = 0; i < Candidates.size(); ++i) {
    if (counts[i] > most) {
      most = counts[i];
      best = i;
    }
  }
  return Candidates[best];
}

void SplitLine(std::string_view line, char delimiter, int number, SheetLine& into) {
  into.number = number;
  into.problem.clear();
  std::size_t count = 0;
  const char* at = line.data();
  const char* const end = at + line.size();
  const auto isBlank = [delimiter](char c) { return IsBlank(c) && c != delimiter; };
  for (;;) {
    if (count == into.fields.size()) into.fields.emplace_back();
    std::string& field = into.fields[count++];
    // Blanks before a field belong to no field.
    while (at < end && isBlank(*at)) ++at;
    const char* stop = at;
    if (at < end && *at == '"') {
      field.clear();
      const char* p = at + 1;
      bool closed = false;
      while (p < end) {
        const char* quote = p;
        while (quote < end && *quote != '"') ++quote;
        field.append(p, quote);
        if (quote == end) break;
        if (quote + 1 < end && quote[1] == '"') {
          field.push_back('"');
          p = quote + 2;
          continue;
        }
        closed = true;
        p = quote + 1;
        break;
      }
      if (!closed) {
        into.fields.clear();
        into.problem = "a quote is not closed";
        return;
      }
      // Anything after the closing quote up to the delimiter is kept too.
      stop = p;
      while (stop < end && *stop != delimiter) ++stop;
      field.append(Trimmed(std::string_view(p, static_cast<std::size_t>(stop - p)), delimiter));
    } else {
      while (stop < end && *stop != delimiter) ++stop;
      const char* last = stop;
      while (last > at && isBlank(last[-1])) --last;
      field.assign(at, last);
    }
    if (stop >= end) break;
    at = stop + 1;  // past the delimiter
  }
  into.fields.resize(count);
}

SheetReader::SheetReader(ByteSource& source)
    : source_(source), buffer_(std::make_unique<char[]>(BufferSize)) {}

bool SheetReader::ReadMore() {
  if (sourceDone_) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  const std::size_t got = source_.Read(buffer_.get() + end_, std::min(ReadSize, BufferSize - end_));
  if (got == 0) {
    sourceDone_ = true;
    return false;
  }
  end_ += got;
  bytesRead_ += got;
  return true;
}

bool SheetReader::NextText(std::string_view& text, bool& tooLong) {
  if (!started_) {
    started_ = true;
    while (end_ - begin_ < ByteOrderMark.size() && ReadMore()) {
    }
    if (std::string_view(buffer_.get() + begin_, end_ - begin_).starts_with(ByteOrderMark)) {
      begin_ += ByteOrderMark.size();
    }
  }
  tooLong = false;
  std::size_t scanned = begin_;
  for (;;) {
    if (afterCr_) {
      if (begin_ == end_ && !ReadMore()) return false;
      if (buffer_[begin_] == '\n') ++begin_;
      afterCr_ = false;
      scanned = begin_;
    }
    const char* data = buffer_.get();
    std::size_t stop = scanned;
    while (stop < end_ && data[stop] != '\n' && data[stop] != '\r') ++stop;
    if (stop < end_) {
      ++number_;
      tooLong = tooLong || stop - begin_ > LongestSheetLine;
      text = tooLong ? std::string_view() : std::string_view(data + begin_, stop - begin_);
      afterCr_ = data[stop] == '\r';
      begin_ = stop + 1;
      return true;
    }
    if (stop - begin_ >= LongestSheetLine) {
      // Too long to be a row: read past it to its end.
      tooLong = true;
      begin_ = end_;
    }
    const std::size_t held = end_ - begin_;
    if (!ReadMore()) {
      if (held == 0 && !tooLong) return false;
      ++number_;  // the last line, without its line end
      text = tooLong ? std::string_view() : std::string_view(data + begin_, held);
      begin_ = end_;
      return true;
    }
    scanned = begin_ + held;
  }
}

bool SheetReader::Next(SheetLine& line) {
  std::string_view text;
  bool tooLong = false;
  while (NextText(text, tooLong)) {
    if (tooLong) {
      line.number = number_;
      line.fields.clear();
      line.problem = "longer than " + std::to_string(LongestSheetLine) + " bytes";
      return true;
    }
    if (Trimmed(text, '\0').empty()) continue;
    if (!delimiterFound_) {
      delimiter_ = FindDelimiter(text);
      delimiterFound_ = true;
    }
    SplitLine(text, delimiter_, number_, line);
    if (!HoldsNothing(line)) return true;
  }
  return false;
}

}  // namespace wellrun

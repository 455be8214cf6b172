#include "formats/FileItemReader.h"

#include "base/Failure.h"
#include "formats/NumberReading.h"

namespace wellrun {

// Finds the next item and moves past it and its separator. Blanks, tabs and
// bare line feeds before an item are skipped.
FileItemReader::Item FileItemReader::NextItem(bool endsAtBlank) {
  while (!EndAt(pos_) && (data_[pos_] == ' ' || data_[pos_] == '\t' || data_[pos_] == '\n')) ++pos_;
  if (EndAt(pos_)) throw Failure{FailureCode::InputPastEnd};

  if (data_[pos_] == '"') {
    const std::size_t start = pos_ + 1;
    std::size_t stop = start;
    while (!EndAt(stop) && data_[stop] != '"') ++stop;
    pos_ = EndAt(stop) ? stop : stop + 1;
    EndItem();
    return {data_.substr(start, stop - start), true};
  }
  const std::size_t start = pos_;
  std::size_t stop = start;
  while (!EndAt(stop)) {
    const char c = data_[stop];
    if (c == ',' || c == '\r' || (endsAtBlank && c == ' ')) break;
    ++stop;
  }
  pos_ = stop;
  EndItem();
  return {data_.substr(start, stop - start), false};
}

// Skips blanks after an item and takes the "," or line end that separates it
// from the next one; anything else is left for the next item. A line end right
// after a "," belongs to that separator, so a record may go on on the next line
// after a trailing comma.
void FileItemReader::EndItem() {
  SkipBlanks();
  if (EndAt(pos_)) return;
  if (data_[pos_] == ',') {
    ++pos_;
    SkipBlanks();
  }
  if (!EndAt(pos_) && data_[pos_] == '\r') {
    ++pos_;
    if (!EndAt(pos_) && data_[pos_] == '\n') ++pos_;
  }
}

void FileItemReader::SkipBlanks() {
  while (!EndAt(pos_) && data_[pos_] == ' ') ++pos_;
}

std::string FileItemReader::ReadText() {
  const Item item = NextItem(false);
  if (item.quoted) return std::string(item.text);
  // A bare line feed outside quotes is no part of the text.
  std::size_t length = item.text.size();
  while (length > 0 && (item.text[length - 1] == ' ' || item.text[length - 1] == '\n')) --length;
  const std::string_view kept = item.text.substr(0, length);
  if (kept.find('\n') == std::string_view::npos) return std::string(kept);
  std::string text;
  text.reserve(kept.size());
  for (char c : kept) {
    if (c != '\n') text += c;
  }
  return text;
}

float FileItemReader::ReadNumber() {
  // Line feeds inside the item are ignored by the number reading itself.
  const double value = ScanNumber(NextItem(true).text).value;
  if (OverflowsFloat(value)) throw Failure{FailureCode::Overflow};
  return static_cast<float>(value);
}

}  // namespace wellrun

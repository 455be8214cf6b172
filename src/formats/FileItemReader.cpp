#include "formats/FileItemReader.h"

#include <utility>

#include "base/Failure.h"
#include "formats/NumberReading.h"

namespace wellrun {

namespace {

// How much of a source is read at a time.
constexpr std::size_t ReadChunk = 64 * 1024;

// An item as a failure shows it: quoted, cut short when long.
std::string Shown(std::string_view text) {
  constexpr std::size_t Longest = 24;
  std::string shown = "\"";
  shown.append(text.substr(0, Longest));
  if (text.size() > Longest) shown += "...";
  shown += '"';
  return shown;
}

}  // namespace

FileItemReader::FileItemReader(std::string_view data, std::string name)
    : name_(std::move(name)), data_(data.data()), size_(data.size()) {}

FileItemReader::FileItemReader(ByteSource& source, std::string name)
    : name_(std::move(name)), source_(&source), sourceDone_(false) {
  buffer_.reserve(ReadChunk + MaxItemLength + 2);
}

// Reads more of the source so that the byte at pos is in the window, first
// dropping what lies before the item being read (pos_), so the window never
// holds more than a piece and the longest item.
int FileItemReader::Refill(std::size_t pos) {
  while (!sourceDone_ && pos - base_ >= size_) {
    if (pos_ > base_) {
      buffer_.erase(0, pos_ - base_);
      base_ = pos_;
    }
    const std::size_t kept = buffer_.size();
    buffer_.resize(kept + ReadChunk);
    const std::size_t got = source_->Read(buffer_.data() + kept, ReadChunk);
    buffer_.resize(kept + got);
    sourceDone_ = got == 0;
    data_ = buffer_.data();
    size_ = buffer_.size();
  }
  if (pos - base_ >= size_) return -1;
  const auto byte = static_cast<unsigned char>(data_[pos - base_]);
  return byte == 0x1A ? -1 : byte;
}

std::string FileItemReader::Where() const {
  std::string where = name_.empty() ? "" : name_ + " ";
  return where + "line " + std::to_string(itemLine_) + ", item " + std::to_string(itemOnLine_);
}

void FileItemReader::Fail(int code, const std::string& what) const {
  throw Failure{code, Where() + ": " + what};
}

bool FileItemReader::TakeLineEnd() {
  const int byte = At(pos_);
  if (byte == '\r') {
    ++pos_;
    if (At(pos_) == '\n') ++pos_;
  } else if (byte == '\n') {
    ++pos_;
  } else {
    return false;
  }
  ++line_;
  itemsOnLine_ = 0;
  return true;
}

void FileItemReader::SkipBlanks() {
  while (At(pos_) == ' ') ++pos_;
}

void FileItemReader::SkipEmptyLines() {
  for (;;) {
    while (At(pos_) == ' ' || At(pos_) == '\t') ++pos_;
    if (!TakeLineEnd()) return;
  }
}

// Finds the next item and moves past it and its separator. Blanks and tabs
// before an item are skipped.
FileItemReader::Item FileItemReader::NextItem(bool endsAtBlank) {
  while (At(pos_) == ' ' || At(pos_) == '\t') ++pos_;
  itemLine_ = line_;
  itemOnLine_ = ++itemsOnLine_;
  if (EndAt(pos_)) {
    Fail(FailureCode::InputPastEnd, "the file ends where an item should stand");
  }

  const std::size_t limit = pos_ + MaxItemLength + 2;
  Item item{};
  std::size_t stop = pos_;
  if (At(pos_) == '"') {
    const std::size_t start = pos_ + 1;
    stop = start;
    int linesInside = 0;
    for (int byte = At(stop); byte >= 0 && byte != '"' && stop < limit; byte = At(++stop)) {
      linesInside += byte == '\n' || (byte == '\r' && At(stop + 1) != '\n');
    }
    if (stop >= limit) Fail(FailureCode::OutOfMemory, "an item of more than 4096 characters");
    const bool closed = !EndAt(stop);
    if (!closed) unclosedQuoteLine_ = itemLine_;
    item = {Span(start, stop), true};
    line_ += linesInside;
    quoteSpannedLines_ = linesInside > 0;
    pos_ = closed ? stop + 1 : stop;
  } else {
    for (int byte = At(stop); byte >= 0 && stop < limit; byte = At(++stop)) {
      if (byte == ',' || byte == '\r' || byte == '\n' || (endsAtBlank && byte == ' ')) break;
    }
    if (stop >= limit) Fail(FailureCode::OutOfMemory, "an item of more than 4096 characters");
    item = {Span(pos_, stop), false};
    pos_ = stop;
  }
  return item;
}

// Skips blanks after an item and takes the "," or line end that separates it
// from the next one; anything else is left for the next item. A line end
// right after a "," belongs to that separator, so a record may go on on the
// next line after a trailing comma.
void FileItemReader::EndItem() {
  SkipBlanks();
  endedLine_ = true;
  if (EndAt(pos_)) return;
  if (At(pos_) == ',') {
    ++pos_;
    SkipBlanks();
    endedLine_ = false;
  }
  if (TakeLineEnd()) endedLine_ = true;
}

std::string FileItemReader::ReadText() {
  const Item item = NextItem(false);
  std::string_view text = item.text;
  if (!item.quoted) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  }
  std::string result(text);
  EndItem();
  return result;
}

void FileItemReader::RequireItem(int itemsRead, int itemsInRecord) {
  if (!AtEnd()) return;
  const std::string name = name_.empty() ? "" : name_ + " ";
  if (unclosedQuoteLine_ != 0) {
    throw Failure{FailureCode::InputPastEnd, name + "line " + std::to_string(unclosedQuoteLine_) +
                                                 ": a quote that is never closed"};
  }
  if (itemsRead == 0) throw Failure{FailureCode::InputPastEnd, name_ + ": the file is empty"};
  throw Failure{FailureCode::InputPastEnd, name + "line " + std::to_string(itemLine_) +
                                               ": the record stops after " +
                                               std::to_string(itemsRead) + " of its " +
                                               std::to_string(itemsInRecord) + " items"};
}

float FileItemReader::ReadNumber() {
  const Item item = NextItem(true);
  const NumberScan scan = ScanNumber(item.text);
  if (!scan.any) {
    Fail(FailureCode::TypeMismatch, item.text.empty() ? "a number is missing (the item is empty)"
                                                      : Shown(item.text) + " is not a number");
  }
  if (OverflowsFloat(scan.value)) {
    Fail(FailureCode::Overflow, Shown(item.text) + " is too large for a reading");
  }
  EndItem();
  return static_cast<float>(scan.value);
}

}  // namespace wellrun

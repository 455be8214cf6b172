#include "formats/FileItemReader.h"

#include <cstring>
#include <memory>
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

FileItemReader::FileItemReader(std::string_view data, std::string name) : name_(std::move(name)) {
  Reserve(data.size() + 1);
  std::memcpy(window_.get(), data.data(), data.size());
  size_ = data.size();
  window_[size_] = EndMark;
}

FileItemReader::FileItemReader(ByteSource& source, std::string name)
    : name_(std::move(name)), source_(&source), sourceDone_(false) {
  Reserve(ReadChunk + MaxItemLength + 64);
  window_[0] = EndMark;
}

// Room for the window and its mark; what it holds is kept. The new room is
// not cleared: the source's bytes fill it.
void FileItemReader::Reserve(std::size_t capacity) {
  if (capacity <= capacity_) return;
  std::unique_ptr<char[]> larger(new char[capacity]);
  if (window_) std::memcpy(larger.get(), window_.get(), size_ + 1);
  window_ = std::move(larger);
  capacity_ = capacity;
  data_ = window_.get();
}

int FileItemReader::AtMark(std::size_t pos) {
  while (pos - base_ >= size_ && ReadMore()) {
  }
  if (pos - base_ >= size_) return -1;
  const auto byte = static_cast<unsigned char>(data_[pos - base_]);
  return byte == EndMark ? -1 : byte;
}

// Drops what lies before the item being read (pos_), so the window never
// holds more than a piece and the longest item, then appends the next piece.
bool FileItemReader::ReadMore() {
  if (sourceDone_) return false;
  if (pos_ > base_) {
    size_ -= pos_ - base_;
    std::memmove(window_.get(), window_.get() + (pos_ - base_), size_);
    base_ = pos_;
  }
  Reserve(size_ + ReadChunk + 1);
  const std::size_t got = source_->Read(window_.get() + size_, ReadChunk);
  size_ += got;
  window_[size_] = EndMark;
  sourceDone_ = got == 0;
  return got > 0;
}

std::size_t FileItemReader::QuotedItemEnd(std::size_t start, int& linesInside) {
  std::size_t stop = start;
  for (;;) {
    const char* p = data_ + (stop - base_);
    while (*p != '"' && *p != '\r' && *p != '\n' && *p != EndMark) ++p;
    stop = base_ + static_cast<std::size_t>(p - data_);
    if (stop - start > MaxItemLength) {
      Fail(FailureCode::OutOfMemory, "an item of more than 4096 characters");
    }
    if (*p == '"') return stop;
    if (*p == EndMark) {
      // The window's own mark: the item may go on in the next piece.
      if (stop - base_ < size_ || !ReadMore()) return stop;
      continue;
    }
    // A line end inside the quotes (CR LF counts once) is part of the text.
    linesInside += *p == '\n' || At(stop + 1) != '\n';
    ++stop;
  }
}

std::size_t FileItemReader::PlainItemEnd(bool endsAtBlank) {
  std::size_t stop = pos_;
  for (;;) {
    const char* p = data_ + (stop - base_);
    const char* const start = p;
    if (endsAtBlank) {
      while (*p != ',' && *p != '\r' && *p != '\n' && *p != ' ' && *p != EndMark) ++p;
    } else {
      while (*p != ',' && *p != '\r' && *p != '\n' && *p != EndMark) ++p;
    }
    stop += static_cast<std::size_t>(p - start);
    if (stop - pos_ > MaxItemLength) {
      Fail(FailureCode::OutOfMemory, "an item of more than 4096 characters");
    }
    // Stopped at the window's own mark: the item may go on in the next piece.
    if (*p != EndMark || stop - base_ < size_ || !ReadMore()) return stop;
  }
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

void FileItemReader::SkipEmptyLines() {
  for (;;) {
    while (At(pos_) == ' ' || At(pos_) == '\t') ++pos_;
    if (!TakeLineEnd()) return;
  }
}

// Finds the next item and moves past it and its separator. Blanks and tabs
// before an item are skipped.
FileItemReader::Item FileItemReader::NextItem(bool endsAtBlank) {
  int byte = At(pos_);
  while (byte == ' ' || byte == '\t') byte = At(++pos_);
  itemLine_ = line_;
  itemOnLine_ = ++itemsOnLine_;
  if (byte < 0) Fail(FailureCode::InputPastEnd, "the file ends where an item should stand");

  Item item{};
  if (byte == '"') {
    const std::size_t start = pos_ + 1;
    int linesInside = 0;
    const std::size_t stop = QuotedItemEnd(start, linesInside);
    const bool closed = !EndAt(stop);
    if (!closed) unclosedQuoteLine_ = itemLine_;
    item = {Span(start, stop), true};
    line_ += linesInside;
    quoteSpannedLines_ = linesInside > 0;
    pos_ = closed ? stop + 1 : stop;
  } else {
    const std::size_t stop = PlainItemEnd(endsAtBlank);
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
  int byte = At(pos_);
  while (byte == ' ') byte = At(++pos_);
  endedLine_ = true;
  if (byte < 0) return;
  if (byte == ',') {
    byte = At(++pos_);
    while (byte == ' ') byte = At(++pos_);
    endedLine_ = false;
  }
  if ((byte == '\r' || byte == '\n') && TakeLineEnd()) endedLine_ = true;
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

void FileItemReader::FailShortRecord(int itemsRead, int itemsInRecord) const {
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
  // The common item, a plain number and its separator, read straight from
  // the window (which ends in a mark, so the number always stops).
  const char* p = data_ + (pos_ - base_);
  while (*p == ' ' || *p == '\t') ++p;
  double plain = 0;
  if (const char* end = ReadPlainNumber(p, plain)) {
    const bool endsItem = *end == ',' || *end == '\r' || *end == '\n' || *end == ' ' ||
                          (*end == EndMark && (end != data_ + size_ || sourceDone_));
    if (endsItem) {
      itemLine_ = line_;
      itemOnLine_ = ++itemsOnLine_;
      // The usual separators straight away: "," before the next item on the
      // line, CR LF at its end; anything else the long way.
      if (end[0] == ',' && end[1] != ' ' && end[1] != '\r' && end[1] != '\n' && end[1] != EndMark) {
        pos_ = base_ + static_cast<std::size_t>(end + 1 - data_);
        endedLine_ = false;
      } else if (end[0] == '\r' && end[1] == '\n') {
        pos_ = base_ + static_cast<std::size_t>(end + 2 - data_);
        ++line_;
        itemsOnLine_ = 0;
        endedLine_ = true;
      } else {
        pos_ = base_ + static_cast<std::size_t>(end - data_);
        EndItem();
      }
      return static_cast<float>(plain);  // at most 15 digits: never beyond single precision
    }
  }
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

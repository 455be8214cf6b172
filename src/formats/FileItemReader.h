// Reading the items of a text file of records in one pass over its bytes:
// quoted and plain text items, number items, line ends, the end of the file,
// with the line and item of every failure told in words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/ByteSource.h"

namespace wellrun {

// Reads items one after the other, from bytes in memory (which must outlive
// the reader) or from a source read a piece at a time while it is parsed, so
// a file is never held in memory whole. Items are separated by "," or a line
// end (CR, CR LF or LF), a line end right after a "," counting with it. A
// byte 0x1A ends the file.
//
// Failures name the file (the name given to the reader), the line and the
// item on that line: reading an item when nothing is left is 62, a number
// item with no digits is 13, a number beyond single precision 6, an item of
// more than MaxItemLength bytes (no file of records holds one) 7.
class FileItemReader {
 public:
  static constexpr std::size_t MaxItemLength = 4096;

  explicit FileItemReader(std::string_view data, std::string name = {});
  explicit FileItemReader(ByteSource& source, std::string name = {});
  FileItemReader(const FileItemReader&) = delete;
  FileItemReader& operator=(const FileItemReader&) = delete;

  // True at the end of the data or at a byte 0x1A.
  bool AtEnd() { return EndAt(pos_); }

  // Skips blanks and whole empty lines, so that AtEnd tells whether another
  // record follows. For use between records only.
  void SkipEmptyLines();

  // A text item: the text between double quotes, taken exactly; otherwise the
  // text up to the next "," or line end, without trailing blanks.
  std::string ReadText();

  // A number item, read as a double and stored in single precision.
  float ReadNumber();

  // Before an item of a record of itemsInRecord items, itemsRead of them
  // read: when the file ends here, Failure{62} saying so ("WELL7.TXT line 3:
  // the record stops after 3 of its 5 items", or where a quote was left open).
  void RequireItem(int itemsRead, int itemsInRecord) {
    if (AtEnd()) FailShortRecord(itemsRead, itemsInRecord);
  }

  // Whether the last item read was the last on its line: a line end (or the
  // end of the file) came after it, not a ",".
  bool EndedLine() const { return endedLine_; }

  // Where the reader stands, for the words of a failure: the 1-based line of
  // the last item read and its 1-based place on that line.
  int Line() const { return itemLine_; }
  int ItemOnLine() const { return itemOnLine_; }
  // "NAME line L, item I" for the last item read (or "line L, item I" when
  // the reader has no name).
  std::string Where() const;
  // The line where a quoted item began that the end of the file cut short;
  // 0 when every quote was closed.
  int UnclosedQuoteLine() const { return unclosedQuoteLine_; }
  // Whether the last quoted item read ran over a line end (a quote left
  // open by mistake swallows the line end and the next line's first item).
  bool QuoteSpannedLines() const { return quoteSpannedLines_; }
  const std::string& Name() const { return name_; }

 private:
  struct Item {
    std::string_view text;
    bool quoted;
  };

  // The byte at an absolute offset, reading more of the source when needed;
  // -1 at the end of the data or at a byte 0x1A. The window always ends in a
  // 0x1A of its own, so the common case is one load and one comparison.
  int At(std::size_t pos) {
    const auto byte = static_cast<unsigned char>(data_[pos - base_]);
    return byte != EndMark ? byte : AtMark(pos);
  }
  bool EndAt(std::size_t pos) { return At(pos) < 0; }
  // At a 0x1A: a real one in the data, or the window's own after its last
  // byte, behind which the source may hold more.
  int AtMark(std::size_t pos);
  // Reads the next piece of the source into the window; false at its end.
  bool ReadMore();
  void Reserve(std::size_t capacity);
  std::string_view Span(std::size_t from, std::size_t to) const {
    return {data_ + (from - base_), to - from};
  }
  // The end of an unquoted item starting at pos_: the first "," or line end
  // (or blank, for a number) or the end of the data.
  std::size_t PlainItemEnd(bool endsAtBlank);
  // The end of a quoted item's text starting at start: the closing quote or
  // the end of the data; line ends inside it are counted.
  std::size_t QuotedItemEnd(std::size_t start, int& linesInside);

  static constexpr char EndMark = '\x1A';

  Item NextItem(bool endsAtBlank);
  void EndItem();
  // Takes a line end (CR, CR LF or LF) at pos_ when there is one.
  bool TakeLineEnd();
  [[noreturn]] void Fail(int code, const std::string& what) const;
  [[noreturn]] void FailShortRecord(int itemsRead, int itemsInRecord) const;

  std::string name_;
  ByteSource* source_ = nullptr;
  std::unique_ptr<char[]> window_;  // bytes from offset base_ on, then EndMark
  std::size_t capacity_ = 0;
  const char* data_ = nullptr;  // window_.get()
  std::size_t size_ = 0;        // bytes in the window, EndMark not counted
  std::size_t base_ = 0;        // absolute offset of data_[0]
  bool sourceDone_ = true;
  std::size_t pos_ = 0;  // absolute offset of the next byte

  int line_ = 1;
  int itemsOnLine_ = 0;
  int itemLine_ = 1;
  int itemOnLine_ = 0;
  bool endedLine_ = false;
  int unclosedQuoteLine_ = 0;
  bool quoteSpannedLines_ = false;
};

}  // namespace wellrun

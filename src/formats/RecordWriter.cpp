/*
 * Appends each item to the record line; every item calls Separate first, so a comma comes before
 * each item except the first.
 */
#include "formats/RecordWriter.h"

#include "formats/NumberText.h"

namespace wellrun {

void RecordWriter::Separate() {
  if (!line_.empty()) line_ += ',';
}

RecordWriter& RecordWriter::Text(std::string_view text) {
  Separate();
  line_ += '"';
  for (char c : text) line_ += c == '"' ? '\'' : c;
  line_ += '"';
  return *this;
}

RecordWriter& RecordWriter::Number(float value) {
  Separate();
  line_ += RecordForm(value);
  return *this;
}

}  // namespace wellrun

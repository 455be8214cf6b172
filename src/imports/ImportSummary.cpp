// The summary of an import: one line per item with its column and unit,
// then how dates and numbers were read and what was counted.
#include <limits>

#include "formats/NumberText.h"
#include "imports/SheetImportPasses.h"

namespace wellrun::sheetimport {

void SheetImport::SayColumns() {
  std::vector<std::string>& notes = out_.notes;
  // Cuts or pads each name to exactly 10 characters so the values line up in one column.
  const auto padded = [](std::string name) {
    name.resize(10, ' ');
    return name;
  };
  // One note per well item in WellItem order; the index i doubles as the item's enum value.
  for (std::size_t i = 0; i < map_.items.size(); ++i) {
    const auto item = static_cast<WellItem>(i);
    const ItemColumn& slot = map_.items[i];
    std::string line = padded(ItemName(item));
    if (!slot.column) {
      // byHand separates an item deliberately given no column from one for which no column was
      // found; both are written as 0.
      line += slot.byHand ? "none (given as -): written as 0" : "no column: written as 0";
      notes.push_back(line);
      continue;
    }
    line += ColumnName(*slot.column);
    if (item != WellItem::Date) {
      const ColumnMeaning& meaning = meanings_[i];
      if (meaning.unit != Unit::None) {
        line += ", " + std::string(UnitName(meaning.unit)) + (meaning.rates ? " a day" : "");
        // A second unit is named only when conversion changes the header's unit.
        if (units_[i].to != meaning.unit) {
          line += ", written in " + std::string(UnitName(units_[i].to));
        }
      }
      // Pressure is never a stream, so only volume columns of rates get the fit hint. For those
      // columns, --per-day would add nothing.
      if (item != WellItem::Pressure && meaning.rates) {
        line += "; rates, fitted with fit --readings rates";
        if (request_.perDay) line += " (--per-day is not needed)";
      }
    }
    // others lists further header columns that also matched this item, so the user can pick one
    // with --columns.
    if (!slot.others.empty()) {
      line += "; also ";
      for (std::size_t k = 0; k < slot.others.size(); ++k) {
        line += (k == 0 ? "" : ", ") + Escaped(header_[slot.others[k]]);
      }
      line += " (--columns " + ItemName(item) + "=NAME takes another)";
    }
    notes.push_back(line);
  }
  if (map_.uptime) {
    notes.push_back(padded("uptime") + ColumnName(*map_.uptime) +
                    (uptimeHours_ ? ", hours" : ", days"));
  }
  if (map_.well) {
    notes.push_back(padded("wells") + ColumnName(*map_.well) + ": " +
                    Plural(wellNames_.size(), "well", "wells"));
  }
}

void SheetImport::SayHowRead() {
  std::vector<std::string>& notes = out_.notes;
  // firstDate is noted by TakeRow for the first row taken, along with its reading in words.
  if (firstDate) {
    notes.push_back(
        "dates     " + Quoted(firstDate.text) + " on line " + std::to_string(firstDate.line) +
        " is " + firstDateRead_ +
        (monthRows_ ? "; every date is a month or its first day: monthly readings" : ""));
  }
  // depends holds a date whose reading changes with the order. The note says whether that order
  // came from a date that shows it, from --date-order, or from neither; in the last case it names
  // the flag that reads the dates the other way.
  if (survey_.depends) {
    const std::string example = Quoted(survey_.depends.text);
    const bool dayFirst = OrderReadIn(survey_.depends.text, order_) == DateOrder::DayFirst;
    std::string line =
        std::string("dates     day and month read ") + (dayFirst ? "day first" : "month first");
    if (survey_.dayFirst || survey_.monthFirst) {
      const Seen& shown = survey_.dayFirst ? survey_.dayFirst : survey_.monthFirst;
      line += ", as " + Quoted(shown.text) + " on line " + std::to_string(shown.line) + " shows";
    } else if (request_.dateOrder != DateOrder::Unknown) {
      line += dayFirst ? " (--date-order dmy)" : " (--date-order mdy)";
    } else {
      line += std::string(": no day above 12 shows the order (") + example + " on line " +
              std::to_string(survey_.depends.line) + "); --date-order " +
              (dayFirst ? "mdy" : "dmy") + " reads them " + (dayFirst ? "month" : "day") + " first";
    }
    notes.push_back(line);
  }
  // resolvedByMark_ is the first number whose reading depended on the decimal mark. It is read
  // again here to show the value it got.
  if (resolvedByMark_) {
    const bool comma = mark_ == DecimalMark::Comma;
    double value = 0;
    ReadSheetNumber(resolvedByMark_.text, mark_, value);
    std::string line = "numbers   " + Quoted(resolvedByMark_.text) + " on line " +
                       std::to_string(resolvedByMark_.line) + " is " +
                       NumberText(static_cast<float>(value)) + ": the decimal mark is a " +
                       (comma ? "comma" : "point");
    const Seen& shown = comma ? survey_.comma : survey_.point;
    if (request_.decimal != DecimalMark::Unknown) {
      line += comma ? " (--decimal comma)" : " (--decimal point)";
    } else if (shown) {
      line += ", as " + Quoted(shown.text) + " on line " + std::to_string(shown.line) + " shows";
    } else {
      // With no flag and no number showing the mark, Decide only chooses the point when commas
      // delimit the file.
      line += ", as in every file delimited by commas";
    }
    notes.push_back(line);
  }
  // Starts at 1 to skip the date; an empty date leaves its row out instead of being counted here.
  for (std::size_t i = 1; i < empty_.size(); ++i) {
    if (empty_[i] == 0) continue;
    notes.push_back(ItemName(static_cast<WellItem>(i)) + " empty on " +
                    Plural(empty_[i], "row", "rows") + ": written as 0");
  }
  for (std::size_t s = 0; s < StreamCount; ++s) {
    if (negative_[s] == 0) continue;
    std::string line = ItemName(StreamItem(s)) + " negative on " +
                       Plural(negative_[s], "row", "rows") + ", kept: ";
    for (std::size_t k = 0; k < negativeDates_[s].size(); ++k) {
      line += (k == 0 ? "" : ", ") + negativeDates_[s][k];
    }
    // Only the first NegativesShown dates are kept per stream; an ellipsis stands for the rest.
    if (negative_[s] > negativeDates_[s].size()) line += ", ...";
    notes.push_back(line);
  }
  if (request_.monthly) {
    notes.push_back(
        "monthly   one row a month: volumes summed, pressure the average of the month's "
        "pressures other than 0");
  }
  if (request_.perDay) {
    notes.push_back(map_.uptime ? "per day   volumes divided by the days on production: daily "
                                  "rates, fitted with fit --readings rates"
                                : "per day   volumes divided by their calendar days: daily rates, "
                                  "fitted with fit --readings rates");
  }
}

}  // namespace wellrun::sheetimport

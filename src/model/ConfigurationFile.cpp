// WELLRUN.CNF: one record of the company name, the well-file directory and
// the graphics card, read at start-up and saved from the configuration screen.
#include "model/ConfigurationFile.h"

#include "files/FileReader.h"
#include "files/HostFiles.h"
#include "formats/FileItemReader.h"
#include "formats/RecordWriter.h"
#include "model/ProgramState.h"

namespace wellrun {

namespace {

// The three items in order; each is stored as soon as it has been read, so
// a short file keeps what came before the failure. The file is read only as
// far as the three items, however long it is.
void ReadItems(FileItemReader& reader, Configuration& configuration) {
  constexpr int Items = 3;
  reader.RequireItem(0, Items);
  configuration.CompanyName = reader.ReadText();
  reader.RequireItem(1, Items);
  configuration.WellPath = reader.ReadText();
  reader.RequireItem(2, Items);
  configuration.GraphicsCard = reader.ReadNumber();
}

}  // namespace

void ReadConfiguration(Configuration& configuration) {
  FileReader file(FileName{.directory = "", .name = ConfigurationFileName});
  FileItemReader reader(file, ConfigurationFileName);
  ReadItems(reader, configuration);
}

void ReadConfiguration(ProgramState& state) { ReadConfiguration(state.Configuration); }

void ParseConfiguration(std::string_view bytes, ProgramState& state) {
  FileItemReader reader(bytes, ConfigurationFileName);
  ReadItems(reader, state.Configuration);
}

std::string ConfigurationRecord(const Configuration& configuration) {
  RecordWriter record;
  record.Text(configuration.CompanyName)
      .Text(configuration.WellPath)
      .Number(configuration.GraphicsCard);
  return record.Line();
}

void SaveConfiguration(const ProgramState& state) {
  // Written beside the old file and renamed over it, so a failed save keeps
  // the earlier configuration whole.
  ReplaceFile({.directory = "", .name = ConfigurationFileName},
              ConfigurationRecord(state.Configuration));
}

}  // namespace wellrun

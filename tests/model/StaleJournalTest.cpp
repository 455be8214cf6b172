// An append journal that does not belong to the well as it stands (left by a
// crash before other rows were added, written for another file, crafted,
// linked, damaged) never cuts, pads or empties the well. A read (what `list`,
// `chart` and `fit` do) writes nothing at all; an append leaves what stands
// in the well, sets the journal aside and says so; a directory where the
// journal cannot be set aside, removed or made refuses the append and names
// the journal and the directory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Failure.h"
#include "files/FileSteps.h"
#include "files/HostFiles.h"
#include "model/WellFile.h"
#include "support/KilledAppend.h"
#include "support/OrdinaryUser.h"
#include "support/TempDir.h"

namespace wellrun::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TwoRows = "\"1/2000\",1,100,1,1\r\n\"2/2000\",1,90,1,1\r\n";
constexpr std::string_view RowOfKilledAppend = "\"3/2000\",1,80,1,1\r\n";
constexpr std::string_view NewRow = "\"4/2000\",1,70,1,1\r\n";

std::string TenRows() {
  std::string rows;
  for (int month = 1; month <= 10; ++month) {
    rows += "\"" + std::to_string(month) + "/2001\",2,50,2,2\r\n";
  }
  return rows;
}

// The journal as the program wrote it before, which any read applied.
std::string EarlierJournal(long long length, long long cut) {
  return "WELLRUN APPEND JOURNAL\n" + std::to_string(length) + " " + std::to_string(cut) + "\n";
}

void AddInPlace(const std::string& name, std::string_view bytes) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}

void KillAppendAt(FileStep step, const std::string& name) {
  testing::KillAppendAt(step, name, RowOfKilledAppend);
}

// Every entry of the current directory: a file's bytes, a link's target, or
// the kind of anything else (a named pipe is never read).
std::map<std::string, std::string> Entries() {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    const fs::file_status status = entry.symlink_status();
    if (fs::is_symlink(status)) {
      entries[name] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (fs::is_regular_file(status) && fs::file_size(entry.path()) < 8 * 1024 * 1024) {
      entries[name] = ReadFileBytes(entry.path());
    } else {
      entries[name] = "something else";
    }
  }
  return entries;
}

std::vector<std::string> HiddenNames() {
  std::vector<std::string> names;
  for (const auto& [name, content] : Entries()) {
    if (name.starts_with('.')) names.push_back(name);
  }
  return names;
}

// What an append of NewRow says: its notice, or the failure's number and detail.
std::string AppendNewRow() {
  try {
    return AppendRecords({"", "A.TXT"}, NewRow).notice;
  } catch (const Failure& failure) {
    return "refused (" + std::to_string(failure.code) + "): " + failure.detail;
  }
}

// The same as an ordinary user, for whom the permissions bind.
std::string AppendNewRowAsOrdinaryUser() {
  int told[2];
  if (::pipe(told) != 0) return "no pipe";
  AsOrdinaryUser([&told] {
    const std::string said = AppendNewRow();
    return ::write(told[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()) ? 0 : 1;
  });
  ::close(told[1]);
  std::string said;
  char chunk[4096];
  for (ssize_t got; (got = ::read(told[0], chunk, sizeof chunk)) > 0;) said.append(chunk, got);
  ::close(told[0]);
  return said;
}

struct StaleJournal {
  const char* name;
  std::function<void()> layDown;  // A.TXT and what stands beside it
  bool readOnlyDirectory;
  std::string said;  // the append's notice, or its failure
  std::vector<std::string> hiddenAfter;
};

TEST(StaleJournal, NeverCutsPadsOrEmptiesTheWell) {
  const std::string aside = "A.TXT left as it is; ";
  const std::string asideName = " set aside as .WR-A.TXT.ASIDE";
  const StaleJournal cases[] = {
      {"a journal of the earlier form, then a row added in place",
       [] {
         WriteFileBytes("A.TXT", TwoRows);
         WriteFileBytes(".WR-A.TXT.JNL", EarlierJournal(TwoRows.size(), TwoRows.size()));
         AddInPlace("A.TXT", RowOfKilledAppend);
       },
       false,
       aside + "a damaged journal" + asideName,
       {".WR-A.TXT.ASIDE"}},
      {"an append killed before its rows, then ten rows added in place",
       [] {
         WriteFileBytes("A.TXT", TwoRows);
         KillAppendAt(FileStep::CutToAppendPoint, "A.TXT");
         AddInPlace("A.TXT", TenRows());
       },
       false,
       aside + "an outdated journal" + asideName,
       {".WR-A.TXT.ASIDE"}},
      {"a whole append killed before its journal went, then ten rows added in place",
       [] {
         WriteFileBytes("A.TXT", TwoRows);
         KillAppendAt(FileStep::AppendFlushed, "A.TXT");
         AddInPlace("A.TXT", TenRows());
       },
       false,
       aside + "an outdated journal" + asideName,
       {".WR-A.TXT.ASIDE"}},
      {"an append killed, then the well written anew and renamed over it",
       [] {
         WriteFileBytes("A.TXT", TwoRows);
         KillAppendAt(FileStep::Appended, "A.TXT");
         WriteFileBytes("A.NEW", std::string(TwoRows) + TenRows());
         fs::rename("A.NEW", "A.TXT");
       },
       false,
       aside + "another file's journal" + asideName,
       {".WR-A.TXT.ASIDE"}},
      {"an append killed, then the well rewritten shorter in place",
       [] {
         WriteFileBytes("A.TXT", TwoRows);
         KillAppendAt(FileStep::Appended, "A.TXT");
         WriteFileBytes("A.TXT",
                        "\"1/2000\",1,100,1,1\r\n");  // truncated and written: the same file
       },
       false,
       aside + "an outdated journal" + asideName,
       {".WR-A.TXT.ASIDE"}},
      {"a journal of the earlier form for a longer well (it padded with NULs)",
       [] {
         WriteFileBytes("A.TXT", TwoRows);
         WriteFileBytes(".WR-A.TXT.JNL", EarlierJournal(300, 300));
       },
       false,
       aside + "a damaged journal" + asideName,
       {".WR-A.TXT.ASIDE"}},
      {"a crafted 0 0 (it emptied the well)",
       [] {
         WriteFileBytes("A.TXT", TwoRows);
         WriteFileBytes(".WR-A.TXT.JNL", EarlierJournal(0, 0));
       },
       false,
       aside + "a damaged journal" + asideName,
       {".WR-A.TXT.ASIDE"}},
      {"crafted huge lengths (a 100 GB sparse file)",
       [] {
         WriteFileBytes("A.TXT", TwoRows);
         WriteFileBytes(".WR-A.TXT.JNL", EarlierJournal(100000000000, 100000000000));
       },
       false,
       aside + "a damaged journal" + asideName,
       {".WR-A.TXT.ASIDE"}},
      {"a link to another well's journal (it cut the well to that well's length)",
       [] {
         WriteFileBytes("A.TXT", std::string(TwoRows) + TenRows());
         WriteFileBytes("B.TXT", TwoRows);
         KillAppendAt(FileStep::CutToAppendPoint, "B.TXT");
         fs::create_symlink(".WR-B.TXT.JNL", ".WR-A.TXT.JNL");
       },
       false,
       aside + "a linked journal" + asideName,
       {".WR-A.TXT.ASIDE", ".WR-B.TXT.JNL"}},
      {"a journal with one byte changed",
       [] {
         WriteFileBytes("A.TXT", TwoRows);
         KillAppendAt(FileStep::CutToAppendPoint, "A.TXT");
         std::string journal = ReadFileBytes(".WR-A.TXT.JNL");
         journal[journal.size() / 2] ^= 1;
         WriteFileBytes(".WR-A.TXT.JNL", journal);
       },
       false,
       aside + "a damaged journal" + asideName,
       {".WR-A.TXT.ASIDE"}},
      {"a named pipe for a journal",
       [] {
         WriteFileBytes("A.TXT", TwoRows);
         ::mkfifo(".WR-A.TXT.JNL", 0644);
       },
       false,
       aside + "a journal that is not a plain file" + asideName,
       {".WR-A.TXT.ASIDE"}},
      {"a journal larger than any journal",
       [] {
         WriteFileBytes("A.TXT", TwoRows);
         WriteFileBytes(".WR-A.TXT.JNL", "WELLRUN APPEND JOURNAL 2\n" + std::string(4 << 20, '0'));
       },
       false,
       aside + "a damaged journal" + asideName,
       {".WR-A.TXT.ASIDE"}},
      {"a read-only directory, a whole append's journal, ten rows added since",
       [] {
         WriteFileBytes("A.TXT", TwoRows);
         KillAppendAt(FileStep::AppendFlushed, "A.TXT");
         AddInPlace("A.TXT", TenRows());
       },
       true,
       "refused (75): " + aside +
           "cannot set aside an outdated journal .WR-A.TXT.JNL in the current directory: "
           "permission denied; the rows were not saved",
       {".WR-A.TXT.JNL"}},
      {"a read-only directory, a whole append's journal",
       [] {
         WriteFileBytes("A.TXT", TwoRows);
         KillAppendAt(FileStep::AppendFlushed, "A.TXT");
       },
       true,
       "refused (75): cannot remove journal .WR-A.TXT.JNL from the current directory: "
       "permission denied; the rows were not saved",
       {".WR-A.TXT.JNL"}},
      {"a read-only directory without a journal",
       [] { WriteFileBytes("A.TXT", TwoRows); },
       true,
       "refused (70): cannot make journal .WR-A.TXT.JNL in the current directory: "
       "permission denied",
       {}},
  };
  for (const StaleJournal& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    c.layDown();
    const auto before = Entries();
    const std::string well = before.at("A.TXT");

    // A read, by path and by name, writes nothing.
    auto content = std::make_unique<WellFileContent>();
    try {
      ReadWellFileAt((dir.Path() / "A.TXT").string(), *content);
      ReadWellFile({"", "A.TXT"}, *content);
    } catch (const Failure&) {
      // A half-written row may not read; what matters is that nothing changed.
    }
    EXPECT_EQ(Entries(), before) << "a read changed the directory";

    // An append keeps every byte of the well and adds its row, or refuses.
    std::string said;
    if (c.readOnlyDirectory) {
      ::chmod("A.TXT", 0666);
      for (const std::string& name : c.hiddenAfter) ::chmod(name.c_str(), 0666);
      ::chmod(".", 0555);
      said = AppendNewRowAsOrdinaryUser();
      ::chmod(".", 0755);
    } else {
      said = AppendNewRow();
    }
    EXPECT_EQ(said, c.said);
    const bool refused = said.starts_with("refused");
    EXPECT_EQ(Entries().at("A.TXT"), refused ? well : well + std::string(NewRow));
    EXPECT_EQ(HiddenNames(), c.hiddenAfter);
    if (c.hiddenAfter.size() == 2) {
      EXPECT_EQ(Entries().at(".WR-B.TXT.JNL"), before.at(".WR-B.TXT.JNL"))
          << "another well's journal is left alone";
    }
  }
}

}  // namespace
}  // namespace wellrun::testing

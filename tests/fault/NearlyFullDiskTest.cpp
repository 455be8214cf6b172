// An append needs no room for a second copy of the well: on a disk with a
// few kilobytes left, one more row goes onto a 39 KB well; on a disk with
// none left, the append fails and the well stays as it was.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "files/HostFiles.h"
#include "model/WellFile.h"
#include "support/FailureCodeOf.h"
#include "support/PrivateMounts.h"
#include "support/TempDir.h"
#include "support/WellFixtures.h"

namespace wellrun::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view OneRow = "\"4/2098\",2400,14000,270,30\r\n";

// A 256 KB disk at DISK holding a well of `rows` rows and a filler that
// leaves `room` bytes (rounded to pages) free.
class SmallDisk {
 public:
  SmallDisk(int rows, long room) : path_(fs::current_path() / "DISK") {
    fs::create_directory(path_);
    if (!InPrivateMountNamespace() ||
        ::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=256k") != 0) {
      return;
    }
    mounted_ = true;
    well_ = GeneratedWell(rows);
    WriteFileBytes(path_ / "WELL1.TXT", well_);
    std::FILE* filler = std::fopen((path_ / "FILL.DAT").c_str(), "wb");
    const std::string page(4096, 'F');
    while (std::fwrite(page.data(), 1, page.size(), filler) == page.size() &&
           std::fflush(filler) == 0) {
    }
    std::fclose(filler);
    const auto filled = static_cast<long>(fs::file_size(path_ / "FILL.DAT"));
    fs::resize_file(path_ / "FILL.DAT", static_cast<std::uintmax_t>(std::max(0L, filled - room)));
    ready_ = true;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }

  bool Ready() const { return ready_; }
  std::string Directory() const { return "DISK\\"; }
  const std::string& Well() const { return well_; }

 private:
  fs::path path_;
  std::string well_;
  bool mounted_ = false;
  bool ready_ = false;
};

TEST(NearlyFullDisk, OneMoreRowNeedsOnlyItsOwnRoom) {
  const TempDir dir;
  const SmallDisk disk(1500, 8192);
  if (!disk.Ready()) GTEST_SKIP() << "no right to mount a small disk";
  ASSERT_GT(disk.Well().size(), 39000U);
  AppendRecords({disk.Directory(), "WELL1.TXT"}, OneRow);
  EXPECT_EQ(ReadFileBytes("DISK/WELL1.TXT"), disk.Well() + std::string(OneRow));
  auto content = std::make_unique<WellFileContent>();
  ReadWellFile({disk.Directory(), "WELL1.TXT"}, *content);
  EXPECT_EQ(content->recordCount, 1501);
}

TEST(NearlyFullDisk, AFullDiskAddsNothing) {
  const TempDir dir;
  const SmallDisk disk(1200, 0);
  if (!disk.Ready()) GTEST_SKIP() << "no right to mount a small disk";
  std::string rows;
  for (int i = 0; i < 200; ++i) rows += OneRow;  // more than any partly used page holds
  EXPECT_EQ(FailureCodeOf([&] { AppendRecords({disk.Directory(), "WELL1.TXT"}, rows); }), 61);
  EXPECT_EQ(ReadFileBytes("DISK/WELL1.TXT"), disk.Well());
  for (const auto& entry : fs::directory_iterator("DISK")) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "WELL1.TXT" || name == "FILL.DAT") << name << " left behind";
  }
}

}  // namespace
}  // namespace wellrun::testing

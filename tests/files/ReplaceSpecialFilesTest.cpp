// A file the program writes whole (an image, an imported well, a backup) is
// renamed into place only where a plain file stands or nothing: a pipe or a
// character device under the name is written into and stays what it was, a
// link keeps leading where it led, and a directory, block device or socket
// is refused. Never a device node replaced by a plain file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "files/HostFiles.h"
#include "support/TempDir.h"

namespace wellrun {
namespace {

using testing::TempDir;

mode_t KindAt(const std::string& path) {
  struct stat entry {};
  return ::lstat(path.c_str(), &entry) == 0 ? (entry.st_mode & S_IFMT) : 0;
}

// Everything a pipe receives until its writer closes it, read by a thread.
class PipeReader {
 public:
  explicit PipeReader(const std::string& path)
      : thread_([this, path] {
          const int fd = ::open(path.c_str(), O_RDONLY);
          char buffer[4096];
          for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
            received_.append(buffer, got);
          ::close(fd);
        }) {}
  std::string Received() {
    thread_.join();
    return received_;
  }

 private:
  std::string received_;
  std::thread thread_;
};

TEST(ReplaceSpecialFiles, WhatStandsUnderTheNameDecides) {
  TempDir dir(TempDir::Aside);
  const std::string content = "new content\r\n";
  const struct Case {
    const char* name;
    std::function<void(const std::string& path)> layDown;
    int failure;         // 0: written
    mode_t kindAfter;    // what stands under the name afterwards
    std::string reason;  // the failure's detail after the name
  } cases[] = {
      {"nothing", [](const std::string&) {}, 0, S_IFREG, ""},
      {"a plain file", [&dir](const std::string& path) { dir.Write(path, "old"); }, 0, S_IFREG, ""},
      {"a pipe that nobody reads",
       [&dir](const std::string& path) { ::mkfifo((dir.Host() + path).c_str(), 0644); }, 68,
       S_IFIFO, ": nothing reads from it"},
      {"a directory", [&dir](const std::string& path) { dir.MakeDirectory(path); }, 75, S_IFDIR,
       ": a directory, not a file"},
      {"a socket",
       [&dir](const std::string& path) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const std::string full = dir.Host() + path;
         std::strncpy(address.sun_path, full.c_str(), sizeof address.sun_path - 1);
         ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
         ::close(fd);
       },
       75, S_IFSOCK, ": a device or socket, not a plain file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = std::string("OUT") + std::to_string(&c - cases) + ".PNG";
    c.layDown(name);
    const Failure failure = ReplaceFileAtHostPath(dir.Host() + name, content, Durability::Flushed);
    EXPECT_EQ(failure.code, c.failure);
    if (c.failure != 0) {
      EXPECT_EQ(failure.detail, dir.Host() + name + c.reason);
    }
    EXPECT_EQ(KindAt(dir.Host() + name), c.kindAfter);
    if (c.kindAfter == S_IFREG) {
      EXPECT_EQ(dir.Read(name), content);
    }
  }
  // Nothing of a temporary file is left beside them.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    EXPECT_EQ(entry.path().filename().string().find(".WR"), std::string::npos);
  }
}

TEST(ReplaceSpecialFiles, APipeWithAReaderGetsTheContent) {
  TempDir dir(TempDir::Aside);
  const std::string path = dir.Host() + "PIPE.PNG";
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  PipeReader reader(path);
  // The reader may not have opened its end yet: the write waits for it.
  Failure failure{68};
  for (int tries = 0; tries < 500 && failure.code == 68; ++tries) {
    failure = ReplaceFileAtHostPath(path, "through the pipe", Durability::Flushed);
    if (failure.code == 68) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(failure.code, 0) << failure.detail;
  EXPECT_EQ(reader.Received(), "through the pipe");
  EXPECT_EQ(KindAt(path), S_IFIFO);
}

// A character device made for the test (as /dev/null is made): written
// into, still a device afterwards. Making device nodes needs root.
TEST(ReplaceSpecialFiles, ACharacterDeviceStaysADevice) {
  TempDir dir(TempDir::Aside);
  const std::string path = dir.Host() + "NULL.PNG";
  if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
    GTEST_SKIP() << "device nodes cannot be made here: " << std::strerror(errno);
  }
  const Failure failure = ReplaceFileAtHostPath(path, "into the device", Durability::Flushed);
  EXPECT_EQ(failure.code, 0) << failure.detail;
  EXPECT_EQ(KindAt(path), S_IFCHR);
}

// A link to a file elsewhere keeps leading there; the file it leads to takes
// the content, and its temporary file was made beside it.
TEST(ReplaceSpecialFiles, ALinkKeepsLeadingWhereItLed) {
  TempDir dir(TempDir::Aside);
  dir.MakeDirectory("kept");
  dir.Write("kept/REAL.PNG", "old");
  std::filesystem::create_symlink("kept/REAL.PNG", dir.Path() / "LINK.PNG");
  const Failure failure =
      ReplaceFileAtHostPath(dir.Host() + "LINK.PNG", "new", Durability::Flushed);
  EXPECT_EQ(failure.code, 0) << failure.detail;
  EXPECT_EQ(KindAt(dir.Host() + "LINK.PNG"), S_IFLNK);
  EXPECT_EQ(dir.Read("kept/REAL.PNG"), "new");
}

}  // namespace
}  // namespace wellrun

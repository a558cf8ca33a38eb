// Reading a birth file whole only when it is a plain file of bounded size.
#include "birthfiles/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace orvano::birthfiles {
namespace {

class FileBytes : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("orvano-file-bytes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Path(const char* name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
};

TEST_F(FileBytes, ReadsAPlainFileOrItsStart) {
  std::ofstream(Path("a.jhd")) << "10\n16\n";
  std::string error;
  EXPECT_EQ(ReadFileBytes(Path("a.jhd"), kChartFileLimit, error), "10\n16\n");
  EXPECT_EQ(ReadFileBytes(Path("a.jhd"), 3, error, BeyondLimit::kReadTheStart), "10\n");
}

TEST_F(FileBytes, RefusesWhatIsNotAPlainFileOfBoundedSize) {
  std::ofstream(Path("big.csv")) << std::string(2000, 'x');
  ASSERT_EQ(::mkfifo(Path("pipe.jhd").c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(ReadFileBytes(Path("big.csv"), 1000, error));
  EXPECT_EQ(error, "'" + Path("big.csv") + "' is larger than 1000 bytes");
  EXPECT_FALSE(ReadFileBytes(folder_.string(), kChartFileLimit, error));
  EXPECT_EQ(error, "'" + folder_.string() + "' is not a plain file");
  EXPECT_FALSE(ReadFileBytes(Path("pipe.jhd"), kChartFileLimit, error));  // returns at once
  EXPECT_EQ(error, "'" + Path("pipe.jhd") + "' is not a plain file");
  EXPECT_FALSE(ReadFileBytes("/dev/zero", kChartFileLimit, error));
  EXPECT_FALSE(ReadFileBytes(Path("missing.orv"), kChartFileLimit, error));
  EXPECT_EQ(error, "cannot open '" + Path("missing.orv") + "': No such file or directory");
}

}  // namespace
}  // namespace orvano::birthfiles

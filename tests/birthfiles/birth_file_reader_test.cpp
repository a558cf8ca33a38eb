// Reading birth files of every kind by their extension, and a folder of them.
#include "birthfiles/birth_file_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "birthfiles/orv_format.h"

namespace orvano::birthfiles {
namespace {

TEST(OrvFormat, ReadsTheElevenBoxesInAnyLineEndingAndEncoding) {
  const BirthBoxes crlf = ParseOrvText("Ana\r\nPune\r\n18.5\r\n73.8\r\n1990\r\n3\r\n21\r\n6\r\n45\r\n5.5\r\n0\r\nextra\r\n");
  EXPECT_EQ(crlf.name, "Ana");
  EXPECT_EQ(crlf.minute, "45");
  EXPECT_EQ(crlf.correction, "0");
  EXPECT_EQ(ParseOrvText("Ana\nPune\r18.5\n").latitude, "18.5");
  EXPECT_EQ(ParseOrvText("Jos\xE9\r\n").name, "Jos\xC3\xA9");                 // Windows-1252
  EXPECT_EQ(ParseOrvText("Jos\xC3\xA9\r\n").name, "Jos\xC3\xA9");             // UTF-8 without a mark
  EXPECT_EQ(ParseOrvText("\xEF\xBB\xBFJos\xE9\r\n").name, "Jos\xEF\xBF\xBD");  // a mark, then a bad byte
  const BirthBoxes short_ = ParseOrvText("Ana\r\n");
  EXPECT_EQ(short_.address, "");
  EXPECT_EQ(short_.correction, "");
}

class BirthFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("orvano-birth-folder-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  void Write(const char* name, const std::string& text) const { std::ofstream(folder_ / name) << text; }

  std::filesystem::path folder_;
};

TEST_F(BirthFolder, ListsEveryChartOfItsBirthFilesByName) {
  Write("b.jhd", "8\n15\n1947\n0.0\n-5.30\n-77.12\n28.36\n");
  Write("a.orv", "Ana\r\nPune\r\n18.5\r\n73.8\r\n1990\r\n3\r\n21\r\n6\r\n45\r\n5.5\r\n0\r\n");
  Write("c.csv", "Name,Year,Month,Day,Hour,Minute,Latitude,Longitude,Zone\nC1,2000,1,1,0,0,0,0,0\nC2,2000,1\n");
  Write("notes.txt", "not a birth file");
  std::vector<std::string> names;
  std::vector<std::string> errors;
  const bool allGood = ForEachBirthFileChart(folder_.string(), [&](BirthFileEntry entry) {
    if (entry.chart) {
      names.push_back(entry.chart->boxes.name);
    } else {
      errors.push_back(entry.error);
    }
    return true;
  });
  EXPECT_FALSE(allGood);
  EXPECT_EQ(names, (std::vector<std::string>{"Ana", "b", "C1"}));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], (folder_ / "c.csv").string() + ":3: 3 fields where the header has 9");
}

TEST(BirthFileKind, IsTheExtensionInAnyLetterCase) {
  EXPECT_EQ(BirthFileKindOf("x.JHD"), FileKind::kJhd);
  EXPECT_EQ(BirthFileKindOf("dir.csv/x.orv"), FileKind::kOrv);
  EXPECT_EQ(BirthFileKindOf("x.csv"), FileKind::kCsv);
  EXPECT_FALSE(BirthFileKindOf("x.txt"));
  EXPECT_FALSE(BirthFileKindOf("jhd"));
}

}  // namespace
}  // namespace orvano::birthfiles

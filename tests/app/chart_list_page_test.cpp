// The "Charts list" page on its own: a folder of birth files listed, searched
// by any of its words, and each row giving back the chart it shows, also
// after sorting; unreadable files are named in the status line.
#include "app/pages/chart_list/chart_list_page.h"

#include "chart/rashi.h"
#include "form_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace orvano::app {
namespace {

class ChartListPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("orvano-chart-list-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "nehru.jhd") << "11\n14\n1889\n23.0300\n-5.30\n-81.51\n25.27\n0\nAllahabad\nIndia\n";
    std::ofstream(folder_ / "more.csv") << "Name,Address,Year,Month,Day,Hour,Minute,Latitude,Longitude,Zone\n"
                                           "Ana,Pune,1990,3,21,6,45,18.52,73.85,5.5\n"
                                           "Ben,Oslo,1975,12,1,23,5,59.9,10.75,1\n";
    std::ofstream(folder_ / "broken.jhd") << "13\n";
    page_ = FillChartListPage(widget_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  int VisibleRows() const {
    int shown = 0;
    for (int row = 0; row < page_.TableCharts->rowCount(); ++row) shown += page_.TableCharts->isRowHidden(row) ? 0 : 1;
    return shown;
  }

  std::filesystem::path folder_;
  QWidget widget_;
  ChartListPage page_;
};

TEST_F(ChartListPageTest, ListsTheFoldersChartsAndNamesWhatItCannotRead) {
  ListCharts(page_, QString::fromStdString(folder_.string()));
  EXPECT_EQ(page_.TableCharts->rowCount(), 3);
  const QString status = page_.LabelStatus->text();
  EXPECT_TRUE(status.startsWith("3 chart(s) from")) << status.toStdString();
  EXPECT_TRUE(status.contains("broken.jhd: the file ends after line 1")) << status.toStdString();
  EXPECT_EQ(page_.LabelStatus->accessibleName(), status);
}

TEST_F(ChartListPageTest, SearchesByNameDateAndPlace) {
  ListCharts(page_, QString::fromStdString(folder_.string()));
  const std::pair<const char*, int> searches[] = {
      {"", 3}, {"ana", 1}, {"1889", 1}, {"allahabad india", 1}, {"oslo 1975-12-01", 1}, {"pune oslo", 0}};
  for (const auto& [words, rows] : searches) {
    page_.EditFilter->setText(QString::fromLatin1(words));
    FilterChartList(page_);
    EXPECT_EQ(VisibleRows(), rows) << words;
  }
}

TEST_F(ChartListPageTest, EachRowGivesBackItsChartAfterSorting) {
  ListCharts(page_, QString::fromStdString(folder_.string()));
  page_.TableCharts->sortItems(1);  // by date: 1889, 1975, 1990
  ASSERT_NE(ChartOfRow(page_, 0), nullptr);
  EXPECT_EQ(ChartOfRow(page_, 0)->name, "nehru");
  EXPECT_EQ(ChartOfRow(page_, 0)->longitude, "81.85");
  EXPECT_EQ(ChartOfRow(page_, 1)->name, "Ben");
  EXPECT_EQ(ChartOfRow(page_, 2)->address, "Pune");
  EXPECT_EQ(ChartOfRow(page_, 3), nullptr);
  EXPECT_EQ(ChartOfRow(page_, -1), nullptr);
}

// In the window a click on a listed chart opens it on the Data page and
// calculates it, as opening its file and pressing GO would.
class ChartListInWindow : public testing_support::FormTest {};

TEST_F(ChartListInWindow, AClickOpensTheChartAndCalculatesIt) {
  const auto folder = std::filesystem::temp_directory_path() / ("orvano-chart-list-window-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "nehru.jhd") << "11\n14\n1889\n23.0300\n-5.30\n-81.51\n25.27\n0\nAllahabad\n";
  if (!form->Data.cbAgree->isChecked()) form->Data.cbAgree->click();
  ListCharts(form->ChartList, QString::fromStdString(folder.string()));
  form->OpenListedChart(0);
  std::filesystem::remove_all(folder);
  EXPECT_EQ(form->Data.EditYear->text(), "1889");
  EXPECT_EQ(form->Data.EditLng->text(), "81.85");
  const auto& natal = form->Charts.Main().Horoscope();
  ASSERT_TRUE(natal && natal->Calculated);
  EXPECT_EQ(natal->Input().Year, 1889);
  EXPECT_EQ(natal->Input().Hour, 23);
  EXPECT_EQ(natal->Input().Minute, 3);
}

}  // namespace
}  // namespace orvano::app

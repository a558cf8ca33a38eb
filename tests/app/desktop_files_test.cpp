// Birth-data files from the desktop: the file named on the command line and
// a file dropped on the window fill the boxes as "Open..." does.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "app/window/desktop_files.h"
#include "app/pages/data/orv_file/orv_file.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

const OrvBoxTexts kAnn{"Ann", "Delhi, India", "28.6519", "77.2315", "1990", "6", "1",
                       "6",   "0",            "5.5",     "0.0"};

class DesktopFilesTest : public FormTest {
 protected:
  QString SavedAnn() {
    const QString path = dir.filePath(QStringLiteral("ann.orv"));
    SaveOrvFile(path, kAnn);
    return path;
  }

  // Drags the URLs over the control and drops them there; true when accepted.
  bool DropOn(QWidget* target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
  }

  OrvBoxTexts Boxes() const {
    return {form->Data.EditName->text(), form->Data.EditAddress->text(), form->Data.EditLat->text(),
            form->Data.EditLng->text(),  form->Data.EditYear->text(),    form->Data.EditMonth->text(),
            form->Data.EditDay->text(),  form->Data.EditHour->text(),    form->Data.EditMin->text(),
            form->Data.EditTZ->text(),   form->Data.EditCorr->text()};
  }

  QTemporaryDir dir;
};

TEST(FileArgument, FirstArgumentThatIsNotAnOption) {
  const struct {
    QStringList arguments;
    std::optional<QString> file;
  } cases[] = {
      {{"orvano"}, std::nullopt},
      {{"orvano", "/home/a/ann.orv"}, "/home/a/ann.orv"},
      {{"orvano", "--verbose", "ann.orv", "bob.orv"}, "ann.orv"},
      {{"orvano", "-x"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FileArgument(c.arguments), c.file) << c.arguments.join(' ').toStdString();
}

TEST(DroppedBirthFile, OnlyLocalBirthFiles) {
  QMimeData data;
  data.setUrls({QUrl(QStringLiteral("https://example.org/a.orv")), QUrl::fromLocalFile("/tmp/b.txt"),
                QUrl::fromLocalFile("/tmp/c.ORV"), QUrl::fromLocalFile("/tmp/d.orv")});
  EXPECT_EQ(DroppedBirthFile(data), QStringLiteral("/tmp/c.ORV"));
  QMimeData other;
  other.setUrls({QUrl::fromLocalFile("/tmp/b.txt"), QUrl::fromLocalFile("/tmp/e.jhd")});
  EXPECT_EQ(DroppedBirthFile(other), QStringLiteral("/tmp/e.jhd"));
  QMimeData text;
  text.setText(QStringLiteral("/tmp/d.orv"));
  EXPECT_EQ(DroppedBirthFile(text), std::nullopt);
}

TEST_F(DesktopFilesTest, FileArgumentFillsTheBoxesOnly) {
  const QString caption = form->windowTitle();
  OpenBirthFileInForm(*form, SavedAnn());
  EXPECT_EQ(Boxes(), kAnn);
  EXPECT_EQ(form->windowTitle(), caption);
  EXPECT_THROW(OpenBirthFileInForm(*form, dir.filePath(QStringLiteral("none.orv"))), OrvFileError);
}

// The same birth from another program's file fills the boxes as the .orv does.
TEST_F(DesktopFilesTest, OtherProgramsFilesFillTheBoxes) {
  const QString jhd = dir.filePath(QStringLiteral("ann.jhd"));
  QFile file(jhd);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("4\n5\n1990\n6.07\n-5.30\n-72.5\n19.1\n0\nMumbai\n");
  file.close();
  OpenBirthFileInForm(*form, jhd);
  EXPECT_EQ(form->Data.EditMonth->text(), "4");
  EXPECT_EQ(form->Data.EditMin->text(), "7");
  EXPECT_EQ(form->Data.EditLng->text(), "72.833333");
  EXPECT_EQ(form->Data.EditTZ->text(), "5.5");
  EXPECT_EQ(form->Data.EditAddress->text(), "Mumbai");
  const QString bad = dir.filePath(QStringLiteral("bad.jhd"));
  QFile badFile(bad);
  ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
  badFile.write("4\n5\n1990\n6.75\n-5.30\n-72.5\n19.1\n");
  badFile.close();
  try {
    OpenBirthFileInForm(*form, bad);
    ADD_FAILURE() << "a bad file opened";
  } catch (const OrvFileError& e) {
    EXPECT_NE(std::string(e.what()).find("bad.jhd:4: '6.75' is not a time H.MMSS (75 minutes)"), std::string::npos) << e.what();
  }
}

TEST_F(DesktopFilesTest, DroppedFileFillsTheBoxesWhereverItLands) {
  for (QWidget* target : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(form->Data.EditName),
                          form->TabSheetData}) {
    form->Data.EditName->clear();
    EXPECT_TRUE(DropOn(target, {QUrl::fromLocalFile(SavedAnn())}));
    EXPECT_EQ(Boxes(), kAnn);
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DesktopFilesTest, OtherDropsAreRefusedAndUnreadableFilesReported) {
  const OrvBoxTexts before = Boxes();
  EXPECT_FALSE(DropOn(form.get(), {QUrl::fromLocalFile(dir.filePath(QStringLiteral("a.txt")))}));
  EXPECT_EQ(Boxes(), before);

  EXPECT_TRUE(DropOn(form.get(), {QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.orv")))}));
  ASSERT_EQ(messages.shown.size(), 1U);
  EXPECT_EQ(messages.shown.front().kind, MessageKind::Error);
  EXPECT_EQ(Boxes(), before);
}

}  // namespace
}  // namespace orvano::app::testing_support

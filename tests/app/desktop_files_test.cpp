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

TEST(DroppedOrvFile, OnlyLocalOrvFiles) {
  QMimeData data;
  data.setUrls({QUrl(QStringLiteral("https://example.org/a.orv")), QUrl::fromLocalFile("/tmp/b.txt"),
                QUrl::fromLocalFile("/tmp/c.ORV"), QUrl::fromLocalFile("/tmp/d.orv")});
  EXPECT_EQ(DroppedOrvFile(data), QStringLiteral("/tmp/c.ORV"));
  QMimeData text;
  text.setText(QStringLiteral("/tmp/d.orv"));
  EXPECT_EQ(DroppedOrvFile(text), std::nullopt);
}

TEST_F(DesktopFilesTest, FileArgumentFillsTheBoxesOnly) {
  const QString caption = form->windowTitle();
  OpenOrvFileInForm(*form, SavedAnn());
  EXPECT_EQ(Boxes(), kAnn);
  EXPECT_EQ(form->windowTitle(), caption);
  EXPECT_THROW(OpenOrvFileInForm(*form, dir.filePath(QStringLiteral("none.orv"))), OrvFileError);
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

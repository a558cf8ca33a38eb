// Birth-data files: the exact bytes of the format, round trips through real
// files, files made by hand or by other programs, and failing saves.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <initializer_list>
#include <ostream>
#include <csignal>
#include <sys/resource.h>

#include "app/pages/data/orv_file/orv_file.h"
#include "app/pages/data/orv_file/orv_file_dialogs.h"
#include "fakes.h"

namespace orvano::app {
namespace {

// The boxes of the file's first lines in order; the rest stay empty.
OrvBoxTexts Boxes(std::initializer_list<QString> lines) {
  OrvBoxTexts boxes;
  std::size_t line = 0;
  for (const QString& text : lines) boxes.*kOrvLineOrder.at(line++) = text;
  return boxes;
}

// The boxes right after start on 15 August 2012 at 09:05.
OrvBoxTexts StartUpBoxes() {
  return Boxes({"", "", "40.68", "-73.95", "2012", "8", "15", "9", "5", "-5.0", "0.0"});
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

class OrvFileTest : public testing::Test {
 protected:
  QString PathOf(const QString& name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
};

TEST(OrvFileFormat, StartUpBoxesGiveElevenCrLfLines) {
  EXPECT_EQ(EncodeOrvFile(StartUpBoxes()),
            QByteArray("\r\n\r\n40.68\r\n-73.95\r\n2012\r\n8\r\n15\r\n9\r\n5\r\n-5.0\r\n0.0\r\n"));
}

TEST(OrvFileFormat, WindowsTextIsOneBytePerCharacter) {
  OrvBoxTexts boxes;
  boxes.Name = QString::fromUtf8("Zoë “Müller” €5 ™");
  boxes.Address = QString::fromUtf8("Ålesund, Norge");
  EXPECT_EQ(EncodeOrvFile(boxes),
            QByteArray("Zo\xEB \x93M\xFCller\x94 \x80"
                       "5 \x99\r\n\xC5lesund, Norge\r\n") +
                QByteArray("\r\n").repeated(9));
}

TEST(OrvFileFormat, TextBeyondWindows1252IsWrittenAsUtf8WithByteOrderMark) {
  OrvBoxTexts boxes;
  boxes.Name = QString::fromUtf8("Дмитрий");
  boxes.Address = QString::fromUtf8("Zürich");
  const QByteArray file = EncodeOrvFile(boxes);
  EXPECT_EQ(file, "\xEF\xBB\xBF" + QString::fromUtf8("Дмитрий\r\nZürich\r\n").toUtf8() +
                      QByteArray("\r\n").repeated(9));
  EXPECT_EQ(DecodeOrvFile(file), boxes);
}

TEST(OrvFileFormat, WindowsTextThatReadsAsUtf8IsWrittenAsUtf8WithByteOrderMark) {
  // "Ã«" in Windows-1252 is C3 AB, the UTF-8 of "ë".
  EXPECT_EQ(EncodeOrvFile(Boxes({QString::fromUtf8("ZoÃ«")})),
            "\xEF\xBB\xBFZo\xC3\x83\xC2\xAB\r\n" + QByteArray("\r\n").repeated(10));
  // Bytes that are not valid UTF-8 keep the one-byte form.
  EXPECT_EQ(EncodeOrvFile(Boxes({QString::fromUtf8("ZoÃ« ë")})),
            "Zo\xC3\xAB \xEB\r\n" + QByteArray("\r\n").repeated(10));
}

TEST(OrvFileFormat, LineBreakInsideABoxBecomesABlank) {
  OrvBoxTexts boxes;
  boxes.Name = "two\r\nlines";
  boxes.Corr = "0.0";
  const OrvBoxTexts read = DecodeOrvFile(EncodeOrvFile(boxes));
  EXPECT_EQ(read.Name, "two  lines");
  EXPECT_EQ(read.Corr, "0.0");
}

TEST(OrvFileFormat, EveryByteSurvivesAReadAndWrite) {
  // A name line holding every byte but the line ends: the five bytes that
  // Windows-1252 leaves unassigned included.
  QByteArray name;
  for (int b = 0; b < 256; ++b) {
    if (b != '\r' && b != '\n') name.append(static_cast<char>(b));
  }
  const QByteArray file = name + QByteArray("\r\n").repeated(11);
  EXPECT_EQ(EncodeOrvFile(DecodeOrvFile(file)), file);
}

struct DecodeCase {
  const char* what;
  QByteArray file;
  OrvBoxTexts boxes;
};
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.what; }

class OrvFileDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(OrvFileDecode, GivesTheBoxes) { EXPECT_EQ(DecodeOrvFile(GetParam().file), GetParam().boxes); }

INSTANTIATE_TEST_SUITE_P(
    Files, OrvFileDecode,
    testing::Values(
        DecodeCase{"HandMadeCrLf",
                   "Ann Lee\r\nPune, India\r\n18.52\r\n73.86\r\n1984\r\n07\r\n21\r\n14\r\n35\r\n"
                   "+5.5\r\n0\r\n",
                   Boxes({"Ann Lee", "Pune, India", "18.52", "73.86", "1984", "07", "21", "14",
                          "35", "+5.5", "0"})},
        DecodeCase{"ThreeLinesEmptyTheOtherBoxes", "Ann\r\nPune\r\n18.52\r\n",
                   Boxes({"Ann", "Pune", "18.52"})},
        DecodeCase{"LinesAfterTheEleventhAreIgnored",
                   QByteArray("x\r\n").repeated(11) + "twelfth\r\nthirteenth\r\n",
                   Boxes({"x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x"})},
        DecodeCase{"LastLineWithoutLineEnd", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\nk",
                   Boxes({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"})},
        DecodeCase{"UnixAndOldMacLineEnds", "a\nb\rc\r\n\nyear\n", Boxes({"a", "b", "c", "", "year"})},
        DecodeCase{"BlanksAreKept", "  Ann  \r\n \r\n", Boxes({"  Ann  ", " "})},
        DecodeCase{"TextInTheYearLineLoadsAsIs", "\r\n\r\n1\r\n2\r\nnineteen\r\n",
                   Boxes({"", "", "1", "2", "nineteen"})},
        DecodeCase{"EmptyFile", "", {}},
        // What an editor on Linux writes: UTF-8 without a byte-order mark.
        DecodeCase{"Utf8WithoutByteOrderMark", "Zo\xC3\xAB Bront\xC3\xAB\nK\xC3\xB8ge\n",
                   Boxes({QString::fromUtf8("Zoë Brontë"), QString::fromUtf8("Køge")})},
        DecodeCase{"Windows1252StaysWindows1252", "Zo\xEB Bront\xEB\r\nK\xF8ge\r\n",
                   Boxes({QString::fromUtf8("Zoë Brontë"), QString::fromUtf8("Køge")})},
        // One byte that UTF-8 cannot hold makes the whole file Windows-1252.
        DecodeCase{"NotQuiteUtf8IsWindows1252", "Zo\xC3\xAB\r\nK\xF8ge\r\n",
                   Boxes({QString::fromUtf8("ZoÃ«"), QString::fromUtf8("Køge")})}),
    [](const testing::TestParamInfo<DecodeCase>& c) { return c.param.what; });

struct RoundTripCase {
  const char* what;
  OrvBoxTexts boxes;
};
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.what; }

class OrvFileRoundTrip : public OrvFileTest, public testing::WithParamInterface<RoundTripCase> {};

TEST_P(OrvFileRoundTrip, SavingAndOpeningRestoresEveryBox) {
  const QString path = PathOf("person.orv");
  SaveOrvFile(path, GetParam().boxes);
  EXPECT_EQ(LoadOrvFile(path), GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, OrvFileRoundTrip,
    testing::Values(
        RoundTripCase{"StartUp", StartUpBoxes()},
        RoundTripCase{"AllEmpty", {}},
        RoundTripCase{"Blanks", Boxes({" ", "  Pune ", " 18.52", "73.86 ", "1984", "7", "21",
                                       "14", "35", "5.5", " "})},
        RoundTripCase{"WindowsLatin",
                      Boxes({QString::fromUtf8("Zoë Œuvre ‰ …"), QString::fromUtf8("Göteborg"),
                             "57.7", "11.97", "1990", "1", "1", "0", "0", "1.0", "0.0"})},
        RoundTripCase{"NonLatin",
                      Boxes({QString::fromUtf8("श्रीनिवास रामानुजन्"), QString::fromUtf8("Ερόδ, 東京 😀"),
                             "13.08", "80.27", "1887", "12", "22", "18", "0", "5.5", "0.0"})},
        RoundTripCase{"Long", Boxes({QString(5000, u'N'), QString(20000, u'A'), "1", "2", "3",
                                     "4", "5", "6", "7", "8", "9"})},
        // Names that begin like a byte-order mark: the character itself, and
        // the three Windows-1252 characters of its bytes.
        RoundTripCase{"LooksLikeAByteOrderMark",
                      Boxes({QString::fromUtf8("ï»¿Asha"), "Pune", "18.52", "73.86", "1984", "7",
                             "21", "14", "35", "5.5", "0"})},
        // Windows-1252 text whose bytes are also valid UTF-8.
        RoundTripCase{"WindowsTextThatReadsAsUtf8",
                      Boxes({QString::fromUtf8("ZoÃ« BrontÃ«"), QString::fromUtf8("Ã…lesund")})},
        RoundTripCase{"LeadingByteOrderMark", Boxes({QString(u'\uFEFF') + "Asha", "Pune", "18.52",
                                                     "73.86", "1984", "7", "21", "14", "35",
                                                     "5.5", "0"})}),
    [](const testing::TestParamInfo<RoundTripCase>& c) { return c.param.what; });

TEST_F(OrvFileTest, SavingReplacesAnExistingFile) {
  const QString path = PathOf("person.orv");
  WriteAll(path, QByteArray(4096, 'z'));
  SaveOrvFile(path, StartUpBoxes());
  EXPECT_EQ(ReadAll(path), EncodeOrvFile(StartUpBoxes()));
}

TEST_F(OrvFileTest, AnyFileLoadsWithoutHarm) {
  const QString path = PathOf("noise.bin");
  QByteArray noise(3 * kOrvReadLimit, Qt::Uninitialized);
  QRandomGenerator generator(20120815);
  for (char& c : noise) c = static_cast<char>(generator.bounded(256));
  WriteAll(path, noise);
  const OrvBoxTexts boxes = LoadOrvFile(path);
  EXPECT_LE(boxes.Name.size(), kOrvReadLimit);

  WriteAll(path, QByteArray(2 * kOrvReadLimit, 'x'));
  EXPECT_EQ(LoadOrvFile(path).Name.size(), kOrvReadLimit);
}

TEST_F(OrvFileTest, FailingOpenNamesTheFile) {
  const QString missing = PathOf("missing.orv");
  try {
    LoadOrvFile(missing);
    FAIL() << "no error";
  } catch (const OrvFileError& error) {
    EXPECT_TRUE(QString::fromStdString(error.what()).contains(missing)) << error.what();
  }
  EXPECT_THROW(LoadOrvFile(dir_.path()), OrvFileError);
  EXPECT_THROW(LoadOrvFile(QStringLiteral("/dev/zero")), OrvFileError);
}

TEST_F(OrvFileTest, SavingIntoAMissingFolderFails) {
  EXPECT_THROW(SaveOrvFile(PathOf("no/such/folder/person.orv"), StartUpBoxes()), OrvFileError);
}

// A save that fails must leave the file it would replace as it was.
class FailingSaveTest : public OrvFileTest {
 protected:
  const QByteArray kOld = EncodeOrvFile(Boxes({"Old Name", "Old Place"}));
};

TEST_F(FailingSaveTest, WhenTheNewFileCannotTakeTheName) {
  // A name one short of the file system's limit: the file itself can exist,
  // but no temporary name beside it fits, so the finished file cannot be
  // put in its place.
  const QString path = PathOf(QString(251, u'a') + QStringLiteral(".orv"));
  WriteAll(path, kOld);
  EXPECT_THROW(SaveOrvFile(path, StartUpBoxes()), OrvFileError);
  EXPECT_EQ(ReadAll(path), kOld);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(FailingSaveTest, WhenTheDiskFillsUpHalfway) {
  // A file-size limit makes every write past its first bytes fail, as a
  // full disk does (and root is not exempt).
  const QString path = PathOf("person.orv");
  WriteAll(path, kOld);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit tiny = previous;
  tiny.rlim_cur = 8;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  bool failed = false;
  try {
    SaveOrvFile(path, StartUpBoxes());
  } catch (const OrvFileError&) {
    failed = true;
  }
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_TRUE(failed);
  EXPECT_EQ(ReadAll(path), kOld);
}

TEST(OrvFileDialogs, FilterAndDefaultExtension) {
  for (const auto mode : {QFileDialog::AcceptSave, QFileDialog::AcceptOpen}) {
    QFileDialog dialog;
    ConfigureOrvFileDialog(dialog, mode);
    const QStringList own = {"Orvano Files (*.orv)", "All Files (*)"};
    EXPECT_EQ(dialog.nameFilters(),
              mode == QFileDialog::AcceptSave ? own : QStringList({"Birth files (*.orv *.jhd *.csv)"}) + own);
    EXPECT_EQ(dialog.defaultSuffix(), "orv");
    EXPECT_EQ(dialog.acceptMode(), mode);
  }
}

TEST_F(OrvFileTest, CancelledDialogsDoNothing) {
  testing_support::FixedFileChooser cancelled;
  SaveBoxesToChosenFile(cancelled, StartUpBoxes());
  EXPECT_FALSE(LoadBoxesFromChosenFile(cancelled).has_value());
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

TEST_F(OrvFileTest, ChosenFileIsSavedAndOpened) {
  testing_support::FixedFileChooser chooser;
  chooser.fileName = PathOf("chosen.orv");
  SaveBoxesToChosenFile(chooser, StartUpBoxes());
  EXPECT_TRUE(chooser.askedToReplace.isEmpty()) << "a new file needs no question";
  EXPECT_EQ(LoadBoxesFromChosenFile(chooser), StartUpBoxes());
}

TEST_F(OrvFileTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  const QString path = PathOf("person.orv");
  const QByteArray old = EncodeOrvFile(Boxes({"Old Name", "Old Place"}));
  WriteAll(path, old);
  testing_support::FixedFileChooser chooser;
  chooser.fileName = path;

  chooser.replace = false;
  SaveBoxesToChosenFile(chooser, StartUpBoxes());
  EXPECT_EQ(chooser.askedToReplace, QStringList{path});
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"person.orv"});

  chooser.replace = true;
  SaveBoxesToChosenFile(chooser, StartUpBoxes());
  EXPECT_EQ(ReadAll(path), EncodeOrvFile(StartUpBoxes()));
}

// The desktop's question: it names the file and answers as the button pressed.
TEST_F(OrvFileTest, ReplaceQuestionNamesTheFileAndDefaultsToNo) {
  const QString path = PathOf("person.orv");
  QtOrvFileChooser chooser(nullptr);
  for (const auto button : {QMessageBox::No, QMessageBox::Yes}) {
    QString shownText;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      shownText = box->text();
      defaultButton = box->standardButton(box->defaultButton());
      box->button(button)->click();
    });
    EXPECT_EQ(chooser.ConfirmReplace(path), button == QMessageBox::Yes);
    EXPECT_TRUE(shownText.contains("\"person.orv\" already exists")) << shownText.toStdString();
    EXPECT_EQ(defaultButton, QMessageBox::No);
  }
}

}  // namespace
}  // namespace orvano::app

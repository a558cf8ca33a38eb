// Test doubles for the window's platform adapters.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <vector>

#include "chart/clock.h"
#include "app/platform/http_fetcher.h"
#include "app/platform/message_box.h"
#include "app/birth_data/orv_file_dialogs.h"
#include "app/platform/turl_opener.h"

namespace orvano::app::testing_support {

// A clock that stands still at the instant the test sets.
class FakeClock final : public chart::Clock {
 public:
  chart::UtcInstant NowUtc() const override { return now; }
  chart::UtcInstant now{};
};

struct ShownMessage {
  QString text;
  MessageKind kind;
};

// Records every message instead of waiting for a person to press OK.
class RecordingMessageBox final : public MessageBox {
 public:
  void Show(const QString& text, MessageKind kind) override { shown.push_back({text, kind}); }
  std::vector<ShownMessage> shown;
};

class RecordingLinkOpener final : public LinkOpener {
 public:
  void Open(const QString& address) override { opened << address; }
  QStringList opened;
};

// Answers the file dialogs with the name the test chose, and the question
// before replacing a file with the test's answer.
class FixedFileChooser final : public OrvFileChooser {
 public:
  std::optional<QString> ChooseFileToSave() override { return fileName; }
  std::optional<QString> ChooseFileToOpen() override { return fileName; }
  bool ConfirmReplace(const QString& path) override {
    askedToReplace << path;
    return replace;
  }
  std::optional<QString> fileName;
  bool replace = true;
  QStringList askedToReplace;
};

// Gives one canned reply to every request, or lets every request time out.
class CannedHttp final : public HttpFetcher {
 public:
  QByteArray FetchUrl(const QUrl& url) override {
    requested << url;
    if (timeLimit) throw FetchTimeout("no reply in time", *timeLimit);
    return reply;
  }
  QByteArray reply;
  // When set, no reply comes within this time limit.
  std::optional<std::chrono::milliseconds> timeLimit;
  QList<QUrl> requested;
};

}  // namespace orvano::app::testing_support

// Test doubles for the window's platform adapters.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <vector>

#include "app/clock.h"
#include "app/geocode_fetcher.h"
#include "app/message_box.h"
#include "app/orv_file_dialogs.h"
#include "app/turl_opener.h"

namespace orvano::app::testing_support {

// A clock that stands still at the instant the test sets.
class FakeClock final : public Clock {
 public:
  UtcInstant NowUtc() const override { return now; }
  UtcInstant now{};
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

// Answers the file dialogs with the name the test chose.
class FixedFileChooser final : public OrvFileChooser {
 public:
  std::optional<QString> ChooseFileToSave() override { return fileName; }
  std::optional<QString> ChooseFileToOpen() override { return fileName; }
  std::optional<QString> fileName;
};

// Gives one canned reply to every request.
class CannedHttp final : public HttpFetcher {
 public:
  QByteArray FetchUrl(const QUrl& url) override {
    requested << url;
    return reply;
  }
  QByteArray reply;
  QList<QUrl> requested;
};

}  // namespace orvano::app::testing_support

// The engine's single-byte Windows-1252 texts as Qt strings and back, for the
// chart drawing and the window.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <string_view>

namespace orvano::chart {

QString FromWindows1252(std::string_view text);

// The Windows-1252 bytes of a text, or nothing when a character has no byte
// in the code page.
std::optional<QByteArray> ToWindows1252(QStringView text);

}  // namespace orvano::chart

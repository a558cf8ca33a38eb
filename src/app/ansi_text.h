// The engine's texts are single-byte Windows-1252; the window shows QString.
#pragma once

#include <QString>
#include <string_view>

namespace orvano::app {

QString FromAnsi(std::string_view text);

}  // namespace orvano::app

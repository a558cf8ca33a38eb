// The window caption and the application title.
#pragma once

#include <QString>

namespace orvano::app {

inline const QString MainTitle = QStringLiteral("Orvano for Windows");

}  // namespace orvano::app

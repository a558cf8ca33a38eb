// Tables whose long cells wrap instead of widening their page: columns
// wider than a limit are narrowed to it, and each row takes the lines its
// cells need at the width they are drawn at, again whenever the table's
// width changes (a stretched last column included).
#pragma once

class QTableWidget;

namespace orvano::app {

// After each filling and FitToContents (fitted_table.h).
void WrapWideColumns(QTableWidget& table, int maxWidth);

}  // namespace orvano::app

// The Match printout: the page's results laid out as a text document, so
// that the printed file keeps its words (searchable, read aloud) and the
// printer's own fonts draw them.
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QTableWidget>
#include <QTextDocument>

#include "app/pages/match/match_page.h"

namespace orvano::app {
namespace {

constexpr double kPrintPointSize = 8.5;

// The texts of this file, in the "MatchPage" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(MatchPage)
};

QString Paragraph(const QLabel& label) { return QStringLiteral("<p>%1</p>").arg(label.text().toHtmlEscaped()); }

QString Cell(const QString& tag, const QString& text) {
  return QStringLiteral("<%1>%2</%1>").arg(tag, text.toHtmlEscaped());
}

QString Table(const QTableWidget& table) {
  QString html = QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\"><tr>")
                     .arg(table.accessibleName().toHtmlEscaped());
  for (int column = 0; column < table.columnCount(); ++column) {
    const QTableWidgetItem* heading = table.horizontalHeaderItem(column);
    html += Cell(QStringLiteral("th"), heading ? heading->text() : QString());
  }
  html += QStringLiteral("</tr>");
  for (int row = 0; row < table.rowCount(); ++row) {
    html += QStringLiteral("<tr>");
    for (int column = 0; column < table.columnCount(); ++column) {
      const QTableWidgetItem* item = table.item(row, column);
      html += Cell(QStringLiteral("td"), item ? item->text() : QString());
    }
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

}  // namespace

void PrintMatch(const MatchPage& page, QPagedPaintDevice& device) {
  const QString html = QStringLiteral("<h2>%1</h2>").arg(PageText::tr("Horoscope match").toHtmlEscaped()) +
                       Paragraph(*page.LabelHeading) + Table(*page.TablePersons) + Table(*page.TableKutas) +
                       Paragraph(*page.LabelTotal) +
                       // The poruthams beside the Mars check, as on the page.
                       QStringLiteral("<table width=\"100%\"><tr><td valign=\"top\" width=\"35%\">") +
                       Table(*page.TablePoruthams) + QStringLiteral("</td><td valign=\"top\">") +
                       Table(*page.TableMars) + QStringLiteral("</td></tr></table>") +
                       Paragraph(*page.LabelVerdict);
  QTextDocument document;
  // Small enough that a match fills one page.
  QFont font = document.defaultFont();
  font.setPointSizeF(kPrintPointSize);
  document.setDefaultFont(font);
  document.setHtml(html);
  document.print(&device);
}

}  // namespace orvano::app

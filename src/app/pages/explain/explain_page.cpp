// Building the "Explain" page and filling it with the fit of the pasted values.
#include "app/pages/explain/explain_page.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "analysis/explain/given_values.h"
#include "analysis/explain/settings_fit.h"
#include "horoscope/name_tables.h"

namespace orvano::app {
namespace {

namespace explain = analysis::explain;

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ExplainPage)
};

QString BodyName(int body) {
  const std::string_view name = horoscope::names::kBodyName[static_cast<std::size_t>(body)];
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())).trimmed();
}

void ShowAnswer(ExplainPage& page, const QString& answer) {
  page.LabelAnswer->setText(answer);
  page.LabelAnswer->setAccessibleName(answer);
}

}  // namespace

ExplainPage FillExplainPage(QWidget& page) {
  ExplainPage explainPage;
  auto* layout = new QVBoxLayout(&page);
  explainPage.LabelValues = new QLabel(
      Texts::tr("Paste the longitudes another program shows for this birth, one body a line, such as "
                "“Sun 252.5823”, “Moon Sg 12°34′56″” or “Lagna 12 Sag 34”:"),
      &page);
  explainPage.LabelValues->setWordWrap(true);
  explainPage.MemoValues = new QPlainTextEdit(&page);
  explainPage.MemoValues->setTabChangesFocus(true);
  explainPage.MemoValues->setAccessibleName(Texts::tr("Values of the other program"));
  explainPage.LabelValues->setBuddy(explainPage.MemoValues);
  explainPage.BtnExplain = new QPushButton(Texts::tr("&Explain the differences"), &page);
  explainPage.LabelAnswer = new QLabel(&page);
  explainPage.LabelAnswer->setWordWrap(true);
  explainPage.LabelAnswer->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  explainPage.LabelAnswer->setFocusPolicy(Qt::TabFocus);
  explainPage.TableResiduals = new QTableWidget(0, 2, &page);
  explainPage.TableResiduals->setHorizontalHeaderLabels({Texts::tr("Body"), Texts::tr("Left over")});
  explainPage.TableResiduals->setAccessibleName(Texts::tr("What is left over per body, in arc seconds"));
  explainPage.TableResiduals->setEditTriggers(QAbstractItemView::NoEditTriggers);
  explainPage.TableResiduals->setTabKeyNavigation(false);
  explainPage.TableResiduals->verticalHeader()->hide();
  explainPage.TableResiduals->horizontalHeader()->setStretchLastSection(true);

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(explainPage.LabelValues);
  left->addWidget(explainPage.MemoValues, 1);
  left->addWidget(explainPage.BtnExplain, 0, Qt::AlignLeft);
  columns->addLayout(left, 3);
  columns->addWidget(explainPage.TableResiduals, 2);
  layout->addLayout(columns, 1);
  layout->addWidget(explainPage.LabelAnswer);
  return explainPage;
}

void ShowExplanation(ExplainPage& page, const horoscope::THorosVCL& natal) {
  const explain::GivenValues given = explain::ParseGivenValues(page.MemoValues->toPlainText().toStdString());
  page.TableResiduals->setRowCount(0);
  if (!given.errors.empty()) {
    QString answer = Texts::tr("These lines cannot be read:");
    for (const std::string& error : given.errors) answer += QLatin1Char('\n') + QString::fromStdString(error);
    ShowAnswer(page, answer);
    return;
  }
  if (given.longitudes.empty() && given.dasaStarts.empty()) {
    ShowAnswer(page, Texts::tr("Paste the values first: one body a line, such as \"Sun 252.5823\"."));
    return;
  }
  if (!natal.Calculated) {
    ShowAnswer(page, Texts::tr("Press GO on the Data page first: the values are explained against its chart."));
    return;
  }
  const explain::Explanation found =
      explain::ExplainValues(natal.Input(), natal.Settings(), given.longitudes, given.dasaStarts);
  QString answer;
  for (const std::string& sentence : found.sentences)
    answer += (answer.isEmpty() ? QString() : QStringLiteral(" ")) + QString::fromStdString(sentence);
  ShowAnswer(page, answer);
  page.TableResiduals->setRowCount(static_cast<int>(found.residuals.size() + found.dasaResiduals.size()));
  int row = 0;
  const auto addRow = [&page, &row](const QString& what, const QString& leftOver) {
    page.TableResiduals->setItem(row, 0, new QTableWidgetItem(what));
    auto* value = new QTableWidgetItem(leftOver);
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    page.TableResiduals->setItem(row++, 1, value);
  };
  for (const explain::BodyResidual& residual : found.residuals)
    addRow(BodyName(residual.body), QString::number(residual.arcSeconds, 'f', 1) + QStringLiteral("\u2033"));
  for (const explain::DasaResidual& residual : found.dasaResiduals)
    addRow(Texts::tr("%1 dasa start").arg(BodyName(residual.lord)),
           Texts::tr("%1 days").arg(QString::number(residual.days, 'f', 1)));
}

}  // namespace orvano::app

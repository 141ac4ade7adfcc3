#include "report/ConfigReport.h"

#include "images/ConfigCompare.h"
#include "images/Accessors.h"

#include <QCoreApplication>
#include <QLocale>

#include <vector>

namespace vr8 {
namespace {

QString Html(const QString &text) { return text.toHtmlEscaped(); }

// The report's own texts in the program's language.
QString Tr(const char *polish) { return QCoreApplication::translate("Report", polish); }

// A value, and for a pending edit the star, the changed colour and what the
// device holds beneath it. An empty setting reads "—"; an empty grid cell stays blank.
// A grid's cells keep their value on one line (an input's name, a code).
QString Cell(const ReportCell &cell, bool setting) {
  QString value = cell.value.isEmpty() && setting ? QStringLiteral("—") : Html(cell.value);
  const QString td = setting ? QStringLiteral("<td") : QStringLiteral("<td nowrap");
  if (!cell.pending) return td + QStringLiteral(">%1</td>").arg(value);
  const QString device = Tr(QT_TRANSLATE_NOOP("Report", "w urządzeniu: %1"))
                             .arg(cell.deviceValue.isEmpty() ? QStringLiteral("—") : Html(cell.deviceValue));
  value += QStringLiteral(" <b>*</b><br><i>%1</i>").arg(device);
  return td + QStringLiteral(" bgcolor=\"#%1\">%2</td>")
      .arg(kChangedColourRgb, 6, 16, QLatin1Char('0'))
      .arg(value);
}

// A grid's columns share the page by what they hold: the longest value or
// header word of each, so that a name is not broken while a mark column
// takes a letter's room.
std::vector<int> ColumnWidths(const ReportTable &table) {
  std::vector<int> longest;
  for (const QString &header : table.headers) {
    int word = 1;
    // A heading is bold: its letters take about a third more room.
    for (const QString &part : header.split(u' ')) word = qMax(word, int(part.size()) * 4 / 3 + 1);
    longest.push_back(word);
  }
  for (const ReportRow &row : table.rows) {
    longest[0] = qMax(longest[0], int(row.label.size()));
    for (std::size_t c = 0; c < row.cells.size(); ++c)
      longest[c + 1] = qMax(longest[c + 1], int(row.cells[c].value.size()));
  }
  int sum = 0;
  for (int n : longest) sum += n + 1;  // a blank's room beside each
  std::vector<int> widths;
  for (int n : longest) widths.push_back(qMax(1, 100 * (n + 1) / sum));
  return widths;
}

// A record table's title is left out where the page has the same name ("Wejścia").
QString Table(const ReportTable &table, const QString &page) {
  const bool settings = table.title.isEmpty();
  QString html;
  if (!settings && table.title != page) html += QStringLiteral("<h4>%1</h4>\n").arg(Html(table.title));
  html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\" width=\"100%\">\n<tr>");
  const std::vector<int> widths = ColumnWidths(table);
  for (int c = 0; c < table.headers.size(); ++c)
    html += settings ? QStringLiteral("<th>%1</th>").arg(Html(table.headers[c]))
                     : QStringLiteral("<th width=\"%1%\">%2</th>").arg(widths[c]).arg(Html(table.headers[c]));
  html += QStringLiteral("</tr>\n");
  for (const ReportRow &row : table.rows) {
    html += QStringLiteral("<tr><td>%1</td>").arg(Html(row.label));
    for (const ReportCell &cell : row.cells) html += Cell(cell, settings);
    html += QStringLiteral("</tr>\n");
  }
  return html + QStringLiteral("</table>\n");
}

}  // namespace

QString ReportTitle() { return Tr(QT_TRANSLATE_NOOP("Report", "Konfiguracja VR8Q2")); }

QString ConfigurationReportHtml(const DeviceModel &model, const QString &source,
                                const QDateTime &when, const ReportOptions &options) {
  const int pending = int(PendingEdits(model).size());
  const QString title = Html(ReportTitle());
  QString html = QStringLiteral(
      "<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n"
      "<h1>%1</h1>\n<p>").arg(title);
  html += Html(Tr(QT_TRANSLATE_NOOP("Report", "Konfiguracja: %1")))
              .arg(Html(source.isEmpty() ? Tr(QT_TRANSLATE_NOOP("Report", "(nie zapisana)")) : source)) +
          QStringLiteral("<br>\n");
  html += Html(Tr(QT_TRANSLATE_NOOP("Report", "Sporządzono: %1")))
              .arg(QLocale(QLocale::Polish).toString(when, QStringLiteral("yyyy-MM-dd HH:mm"))) +
          QStringLiteral("<br>\n");
  html += pending ? Html(Tr(QT_TRANSLATE_NOOP("Report", "Zmiany nie zapisane w urządzeniach: %1, "
                                                        "oznaczone * i kolorem; pod wartością ta, "
                                                        "którą ma urządzenie.")))
                        .arg(pending)
                  : Html(Tr(QT_TRANSLATE_NOOP("Report", "Brak zmian nie zapisanych w urządzeniach.")));
  if (!options.showSecrets)
    html += QStringLiteral("<br>\n") +
            Html(Tr(QT_TRANSLATE_NOOP("Report", "Hasła, kody PIN i klucze są ukryte (%1).")))
                .arg(QString::fromUtf16(kMaskedSecret));
  html += QStringLiteral("<br>\n") +
          Html(Tr(QT_TRANSLATE_NOOP("Report", "Pominięto puste pozycje: zdarzenia SMS bez kodu, "
                                              "telefony bez numeru, użytkowników bez nazwy i hasła, "
                                              "zdarzenia bez kodów, komendy SMS bez treści.")));
  html += QStringLiteral("</p>\n");
  Device shown = Device::Module;
  bool first = true;
  for (const ReportPage &page : BuildReport(model, options)) {
    if (first || page.device != shown)
      html += QStringLiteral("<h2>%1</h2>\n")
                  .arg(Html(page.device == Device::Panel ? Tr(QT_TRANSLATE_NOOP("Report", "Centrala VR8+"))
                                                         : Tr(QT_TRANSLATE_NOOP("Report", "Moduł Q2+"))));
    first = false;
    shown = page.device;
    html += QStringLiteral("<h3>%1</h3>\n").arg(Html(page.name));
    for (const ReportTable &table : page.tables) html += Table(table, page.name);
  }
  return html + QStringLiteral("</body></html>\n");
}

}  // namespace vr8

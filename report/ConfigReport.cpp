#include "report/ConfigReport.h"

#include "images/Accessors.h"
#include "images/ConfigCompare.h"
#include "images/Field.h"

#include <QLocale>
#include <QStringList>

namespace vr8 {
namespace {

QString Html(const QString &text) { return text.toHtmlEscaped(); }

// The pages of one device in the order their first field comes in the table.
QStringList PagesOf(Device device) {
  QStringList pages;
  for (const Field &f : AllFields())
    if (f.device == device && !pages.contains(FieldPage(f))) pages << FieldPage(f);
  return pages;
}

QString Row(const DeviceModel &model, const Field &f) {
  const bool pending = FieldDiffers(model, f);
  QString value = Html(ReadableValue(f, ShowField(model, f)));
  if (pending)
    value += QStringLiteral("<br><i>w urządzeniu: %1</i>")
                 .arg(Html(ReadableValue(f, ShowField(model, f, true))));
  const QString colour =
      pending ? QStringLiteral(" bgcolor=\"#%1\"").arg(kChangedColourRgb, 6, 16, QLatin1Char('0'))
              : QString();
  return QStringLiteral("<tr%1><td>%2%3</td><td>%4</td><td><small>%5</small></td></tr>\n")
      .arg(colour, Html(f.caption), pending ? QStringLiteral(" <b>*</b>") : QString(), value,
           Html(f.key));
}

}  // namespace

QString ConfigurationReportHtml(const DeviceModel &model, const QString &source,
                                const QDateTime &when) {
  const int pending = int(PendingEdits(model).size());
  QString html = QStringLiteral(
      "<html><head><meta charset=\"utf-8\"><title>Konfiguracja VR8Q2</title></head><body>\n"
      "<h1>Konfiguracja VR8Q2</h1>\n<p>");
  html += QStringLiteral("Konfiguracja: %1<br>\n").arg(Html(source.isEmpty() ? QStringLiteral("(nie zapisana)") : source));
  html += QStringLiteral("Sporządzono: %1<br>\n")
              .arg(QLocale(QLocale::Polish).toString(when, QStringLiteral("yyyy-MM-dd HH:mm")));
  html += pending ? QStringLiteral("Zmiany nie zapisane w urządzeniach: %1, oznaczone * i kolorem; "
                                   "pod wartością ta, którą ma urządzenie.")
                        .arg(pending)
                  : QStringLiteral("Brak zmian nie zapisanych w urządzeniach.");
  html += QStringLiteral("</p>\n");
  for (Device device : {Device::Panel, Device::Module}) {
    html += QStringLiteral("<h2>%1</h2>\n").arg(device == Device::Panel ? QStringLiteral("Centrala VR8+")
                                                                          : QStringLiteral("Moduł Q2+"));
    for (const QString &page : PagesOf(device)) {
      html += QStringLiteral("<h3>%1</h3>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                             "width=\"100%\">\n<tr><th>Ustawienie</th><th>Wartość</th><th>Klucz</th></tr>\n")
                  .arg(Html(page));
      for (const Field &f : AllFields())
        if (f.device == device && FieldPage(f) == page) html += Row(model, f);
      html += QStringLiteral("</table>\n");
    }
  }
  return html + QStringLiteral("</body></html>\n");
}

}  // namespace vr8

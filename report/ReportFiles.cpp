#include "report/ReportFiles.h"

#include "report/ConfigReport.h"

#include <QDateTime>
#include <QDir>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace vr8 {

QString WriteReport(const DeviceModel &model, const QString &source, const QString &path,
                    ReportFormat format, const ReportOptions &options) {
  const QString html =
      ConfigurationReportHtml(model, source, QDateTime::currentDateTime(), options);
  const QString failed = QStringLiteral("Nie można zapisać raportu %1").arg(QDir::toNativeSeparators(path));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failed + QStringLiteral(": ") + file.errorString();
  if (format == ReportFormat::Html) {
    file.write(html.toUtf8());
  } else {
    QPdfWriter pdf(&file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setTitle(QStringLiteral("Konfiguracja VR8Q2"));
    pdf.setCreator(QStringLiteral("VR8Q2"));
    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPointSizeF(8.5);
    document.setDefaultFont(font);
    document.setHtml(html);
    document.print(&pdf);
  }
  if (!file.commit()) return failed + QStringLiteral(": ") + file.errorString();
  return {};
}

}  // namespace vr8

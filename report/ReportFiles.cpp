/*
 * Renders the configuration report to HTML once, stamped with the current time, then either keeps
 * it as UTF-8 bytes or prints it through QTextDocument into an in-memory A4 PDF, and passes the
 * bytes to SaveFileSafely. An empty return means the report was saved.
 */
#include "report/ReportFiles.h"

#include "images/SafeSave.h"
#include "report/ConfigReport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace vr8 {

QString WriteReport(const DeviceModel &model, const QString &source, const QString &path,
                    ReportFormat format, const ReportOptions &options) {
  const QString html =
      ConfigurationReportHtml(model, source, QDateTime::currentDateTime(), options);
  QByteArray bytes;
  if (format == ReportFormat::Html) {
    bytes = html.toUtf8();
  } else {
    // The PDF is built in memory, so nothing is written to the path until the layout has finished
    // and the save below runs.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setTitle(ReportTitle());
    pdf.setCreator(QStringLiteral("VR8Q2"));
    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPointSizeF(8.5);
    document.setDefaultFont(font);
    document.setHtml(html);
    document.print(&pdf);
  }
  if (const FileResult saved = SaveFileSafely(path, bytes); !saved)
    return QCoreApplication::translate("Report", "Nie można zapisać raportu %1: %2")
        .arg(QDir::toNativeSeparators(path), saved.error);
  return {};
}

}  // namespace vr8

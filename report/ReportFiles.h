#pragma once
#include "images/DeviceModel.h"
#include "report/ReportRows.h"

#include <QString>

namespace vr8 {

enum class ReportFormat { Html, Pdf };

// Writes the configuration report (ConfigurationReportHtml) to `path`: an
// HTML file in UTF-8, or an A4 PDF laid out by QTextDocument (which needs a
// QGuiApplication). Empty when written, otherwise why not, in Polish.
QString WriteReport(const DeviceModel &model, const QString &source, const QString &path,
                    ReportFormat format, const ReportOptions &options = {});

}  // namespace vr8

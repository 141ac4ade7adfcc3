#pragma once
#include "images/DeviceModel.h"
#include "report/ReportRows.h"

#include <QDateTime>
#include <QString>

namespace vr8 {

// The configuration as the installer hands it to the customer (BuildReport):
// by device and page, every row labelled, no empty slot, secrets masked
// unless `options` shows them; a pending edit is marked and shows the value
// the device holds beneath it. `source` names the configuration (its file).
// The texts are in the program's language: Polish where no translator is
// installed (the command-line tool without --lang).
QString ConfigurationReportHtml(const DeviceModel &model, const QString &source,
                                const QDateTime &when, const ReportOptions &options = {});

// The report's title, in the program's language.
QString ReportTitle();

}  // namespace vr8

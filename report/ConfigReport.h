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
QString ConfigurationReportHtml(const DeviceModel &model, const QString &source,
                                const QDateTime &when, const ReportOptions &options = {});

}  // namespace vr8

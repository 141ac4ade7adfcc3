#pragma once
#include "images/DeviceModel.h"

#include <QDateTime>
#include <QString>

namespace vr8 {

// The whole configuration for the installer's records: every setting of both
// devices with its caption and shown value, grouped by device and page in
// the order of the field tables; a pending edit is marked and shows the value
// the device holds beside it. `source` names the configuration (its file).
QString ConfigurationReportHtml(const DeviceModel &model, const QString &source,
                                const QDateTime &when);

}  // namespace vr8

#pragma once
#include "images/Field.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace vr8 {

// What the installer chose for the report.
struct ReportOptions {
  bool showSecrets = false;  // passwords, PINs and keys in clear ("Pokaż hasła w raporcie")
};

// One value of the report: as the page shows it and, for a pending edit,
// as the device holds it.
struct ReportCell {
  QString value;
  QString deviceValue;
  bool pending = false;
};

// A labelled row: a setting ("Stacja 1: Port") with one value, or a record
// of a table ("3" in "Zdarzenia SMS") with a value per column.
struct ReportRow {
  QString label;
  std::vector<ReportCell> cells;
};

// A table of a report page, its texts in the program's language. The page's
// own settings come in a table with no title and the headers "Ustawienie",
// "Wartość"; the records of a grid (inputs,
// SMS events, codes...) in a table of their own, one row per record that
// holds something.
struct ReportTable {
  QString title;
  QStringList headers;
  std::vector<ReportRow> rows;
};

struct ReportPage {
  Device device = Device::Panel;
  QString name;  // the page's name in the tree
  std::vector<ReportTable> tables;
};

// The configuration as the installer hands it over: pages in the order of
// the field tables, each setting labelled with its station, output, slot or
// input so that no two rows read alike, values as the pages show them
// (tak/nie, item texts, the grids' marks), no empty slot (an SMS event
// without a code, a telephone slot without a number, a user with neither
// name nor password, a code table row with no code, an SMS command without
// its text), no setting the pages keep hidden, and secrets masked unless
// `options` shows them.
std::vector<ReportPage> BuildReport(const DeviceModel &model, const ReportOptions &options);

// Passwords, PINs, the station and GPRS keys, the SMS that starts remote
// programming: what a report masks by default.
bool IsSecretField(const Field &field);

// What a masked secret reads as.
inline constexpr char16_t kMaskedSecret[] = u"••••••";

}  // namespace vr8

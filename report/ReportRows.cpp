#include "report/ReportRows.h"

#include "images/ConfigCompare.h"
#include "images/ShownTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <map>
#include <set>

namespace vr8 {
namespace {

// A numbered record of the field tables (an input, a station, an SMS
// event...) and how the report lists it.
struct RecordKind {
  Device device;
  QRegularExpression pattern;  // matches a key's start; group 1 tells the records apart
  // The texts below are translated where the report shows them (context "Report").
  const char *table;   // a table of its own, one row per record; null: rows among the page's settings
  const char *column;  // that table's first header
  const char *label;   // "Stacja %1" (%1: group 1 in capitals); null: what the caption says
  const char *present;  // the record is reported when a field whose key matches holds a value; null: always
};

const std::vector<RecordKind> &RecordKinds() {
  const auto re = [](const char *pattern) { return QRegularExpression(QLatin1String(pattern)); };
  static const std::vector<RecordKind> kinds = {
      {Device::Panel, re(R"(^panel\.input(\d+)\.)"), QT_TRANSLATE_NOOP("Report", "Wejścia"),
       QT_TRANSLATE_NOOP("Report", "Nr"), "%1", nullptr},
      {Device::Panel, re(R"(^panel\.(user\w+|service)\.)"),
       QT_TRANSLATE_NOOP("Report", "Użytkownicy i hasła"), QT_TRANSLATE_NOOP("Report", "Użytkownik"),
       nullptr, R"(\.(name|password)$)"},
      {Device::Panel, re(R"(^panel\.output(\d+)\.)"), nullptr, nullptr,
       QT_TRANSLATE_NOOP("Report", "Wyjście %1"), nullptr},
      {Device::Panel, re(R"(^panel\.station(\d+)\.)"), nullptr, nullptr,
       QT_TRANSLATE_NOOP("Report", "Stacja %1"), nullptr},
      {Device::Panel, re(R"(^panel\.code\.input(\d+)\.)"),
       QT_TRANSLATE_NOOP("Report", "Kody zdarzeń wejść"), QT_TRANSLATE_NOOP("Report", "Wejście"), "%1",
       "."},
      {Device::Panel, re(R"(^panel\.code\.(user\d+|master)\.)"),
       QT_TRANSLATE_NOOP("Report", "Kody użytkowników"), QT_TRANSLATE_NOOP("Report", "Użytkownik"),
       nullptr, "."},
      {Device::Panel, re(R"(^panel\.code\.(remoteuser\d+|remotemaster)\.)"),
       QT_TRANSLATE_NOOP("Report", "Kody użytkowników zdalnych"),
       QT_TRANSLATE_NOOP("Report", "Użytkownik"), nullptr, "."},
      {Device::Panel, re(R"(^panel\.code\.(\w+)\.)"),
       QT_TRANSLATE_NOOP("Report", "Kody pozostałych zdarzeń"), QT_TRANSLATE_NOOP("Report", "Zdarzenie"),
       nullptr, "."},
      {Device::Module, re(R"(^module\.station(\d+)\.)"), nullptr, nullptr,
       QT_TRANSLATE_NOOP("Report", "Stacja %1"), nullptr},
      {Device::Module, re(R"(^module\.(?:phone|smsconfirm)\.(\w+)$)"),
       QT_TRANSLATE_NOOP("Report", "Telefony do powiadamiania"), QT_TRANSLATE_NOOP("Report", "Telefon"),
       "%1", R"(^module\.phone\.)"},
      {Device::Module, re(R"(^module\.smsevent(\d+)\.)"), QT_TRANSLATE_NOOP("Report", "Zdarzenia SMS"),
       QT_TRANSLATE_NOOP("Report", "Nr"), "%1", R"(\.code$)"},
      {Device::Module, re(R"(^module\.smscontrol(\d+)\.)"), nullptr, nullptr, nullptr, R"(\.text$)"},
  };
  return kinds;
}

// The report's own texts in the program's language.
QString Tr(const char *polish) { return QCoreApplication::translate("Report", polish); }

struct RecordMatch {
  const RecordKind *kind = nullptr;
  QString id;      // group 1
  QString column;  // the key without group 1: what a field is within its record
};

RecordMatch MatchRecord(const Field &f) {
  for (const RecordKind &kind : RecordKinds()) {
    if (kind.device != f.device) continue;
    const QRegularExpressionMatch m = kind.pattern.match(f.key);
    if (!m.hasMatch()) continue;
    return {&kind, m.captured(1), f.key.left(m.capturedStart(1)) + f.key.mid(m.capturedEnd(1))};
  }
  return {};
}

// What the pages show: no control of its own, hidden, or shown only for
// old module firmware when this one is newer, it stays out.
bool Reported(const DeviceModel &model, const Field &f) {
  switch (f.editable) {
    case Editable::Never:
    case Editable::NoControl: return false;
    case Editable::WhenAdvancedPortsShown: return FieldEditable(model, f);
    default: return f.control != Control::None;
  }
}

// Captions that lean on their group box on the page ("Co:" under
// "Transmisje testowe") or name no setting ("Stacja 1:" over an SMS format).
QString CaptionInContext(const Field &f) {
  static const std::map<QString, const char *> kContext = {
      {QStringLiteral("panel.monitoring.testperiod"), QT_TRANSLATE_NOOP("Report", "Transmisje testowe: co")},
      {QStringLiteral("panel.monitoring.armedtestperiod"),
       QT_TRANSLATE_NOOP("Report", "Transmisje testowe: gdy czuwa")},
      {QStringLiteral("panel.monitoring.testtime"),
       QT_TRANSLATE_NOOP("Report", "Transmisje testowe: o godzinie")},
      {QStringLiteral("module.update.period"),
       QT_TRANSLATE_NOOP("Report", "Sprawdzaj aktualizację co (dni)")},
      {QStringLiteral("module.update.afterrestart"),
       QT_TRANSLATE_NOOP("Report", "Sprawdzaj aktualizację po każdym restarcie")},
  };
  if (f.key.endsWith(QLatin1String(".smsformat"))) return Tr(QT_TRANSLATE_NOOP("Report", "Format SMS"));
  const auto found = kContext.find(f.key);
  return found == kContext.end() ? QString() : Tr(found->second);
}

// A caption as a row's label, in the program's language: no trailing colon,
// no station number after it ("Format transmisji: 1:"), the group's words
// where the caption needs them.
QString SettingCaption(const Field &f) {
  if (const QString context = CaptionInContext(f); !context.isEmpty()) return context;
  static const QRegularExpression number(QStringLiteral(R"(:\s*\d+$)"));
  // The whole caption as the page shows it, else the caption without its number.
  if (const QString whole = ShownText(f.caption); whole != f.caption)
    return PlainCaption(PlainCaption(whole).remove(number));
  return ShownText(PlainCaption(PlainCaption(f.caption).remove(number)));
}

// "1: Nazwa wejścia", "U1 (zdal.): Zał.": the record's part and the setting's,
// each in the program's language as the grids show them.
std::pair<QString, QString> SplitCaption(const QString &caption) {
  const int at = caption.lastIndexOf(QLatin1String(": "));
  if (at < 0) return {QString(), PlainCaption(ShownText(caption))};
  return {ShownText(caption.left(at).trimmed()), PlainCaption(ShownText(PlainCaption(caption.mid(at + 2))))};
}

// The grids' check marks ("R", recipients, SMS confirmation) read as the grids draw them.
bool IsMark(const Field &f) {
  return f.control == Control::GridCell &&
         (EncodingText(f).startsWith(QLatin1String("bit:")) || QLatin1String(f.codec->name) == u"qualifier");
}

QString ReportValue(const Field &f, const QString &shown, const ReportOptions &options) {
  if (IsSecretField(f) && !options.showSecrets && !shown.trimmed().isEmpty())
    return QString::fromUtf16(kMaskedSecret);
  if (IsMark(f)) return shown == u"1" ? QStringLiteral("X") : QString();
  return ShownReadableValue(f, shown).trimmed();
}

ReportCell CellOf(const DeviceModel &model, const Field &f, const ReportOptions &options) {
  ReportCell cell;
  cell.value = ReportValue(f, ShowField(model, f), options);
  cell.pending = FieldDiffers(model, f);
  if (cell.pending) cell.deviceValue = ReportValue(f, ShowField(model, f, true), options);
  return cell;
}

using RecordId = std::pair<const RecordKind *, QString>;

// The records whose kind asks for a value and that hold none: empty slots.
std::set<RecordId> EmptyRecords(const DeviceModel &model) {
  std::set<RecordId> asked, held;
  for (const Field &f : AllFields()) {
    const RecordMatch m = MatchRecord(f);
    if (!m.kind || !m.kind->present) continue;
    const RecordId id{m.kind, m.id};
    asked.insert(id);
    const QRegularExpression present(QLatin1String(m.kind->present));
    if (present.match(f.key).hasMatch() && !ShowField(model, f).trimmed().isEmpty()) held.insert(id);
  }
  std::set<RecordId> empty;
  for (const RecordId &id : asked)
    if (!held.count(id)) empty.insert(id);
  return empty;
}

QString SettingLabel(const RecordMatch &m, const Field &f) {
  const QString caption = SettingCaption(f);
  if (!m.kind || !m.kind->label) return caption;
  // "Stacja monitorująca 1" names its station already.
  if (caption.endsWith(u' ' + m.id)) return caption;
  return Tr(m.kind->label).arg(m.id.toUpper()) + QStringLiteral(": ") + caption;
}

// Builds one page: its settings first, then its record tables.
class PageBuilder {
public:
  PageBuilder(const DeviceModel &model, const ReportOptions &options, const std::set<RecordId> &empty)
      : model_(model), options_(options), empty_(empty) {
    settings_.headers = QStringList{QCoreApplication::translate("Report", "Ustawienie"),
                                    QCoreApplication::translate("Report", "Wartość")};
  }

  void add(const Field &f) {
    if (!Reported(model_, f)) return;
    const RecordMatch m = MatchRecord(f);
    if (m.kind && empty_.count({m.kind, m.id})) return;
    if (m.kind && m.kind->table) {
      addToTable(m, f);
      return;
    }
    settings_.rows.push_back({SettingLabel(m, f), {CellOf(model_, f, options_)}});
  }

  std::vector<ReportTable> tables() {
    std::vector<ReportTable> all;
    if (!settings_.rows.empty()) all.push_back(settings_);
    for (Grid &grid : grids_) {
      for (ReportRow &row : grid.table.rows) row.cells.resize(grid.table.headers.size() - 1);
      all.push_back(grid.table);
    }
    return all;
  }

private:
  struct Grid {
    const RecordKind *kind;
    ReportTable table;
    std::map<QString, int> columns;  // a field's place in its record: its column
    std::map<QString, int> rows;     // a record: its row
  };

  void addToTable(const RecordMatch &m, const Field &f) {
    Grid &grid = gridOf(*m.kind);
    const auto [prefix, header] = SplitCaption(f.caption);
    auto column = grid.columns.find(m.column);
    if (column == grid.columns.end()) {
      column = grid.columns.emplace(m.column, int(grid.table.headers.size()) - 1).first;
      grid.table.headers << header;
    }
    auto row = grid.rows.find(m.id);
    if (row == grid.rows.end()) {
      const QString label = m.kind->label ? Tr(m.kind->label).arg(m.id.toUpper()) : prefix;
      row = grid.rows.emplace(m.id, int(grid.table.rows.size())).first;
      grid.table.rows.push_back({label, {}});
    }
    std::vector<ReportCell> &cells = grid.table.rows[row->second].cells;
    if (int(cells.size()) <= column->second) cells.resize(column->second + 1);
    cells[column->second] = CellOf(model_, f, options_);
  }

  Grid &gridOf(const RecordKind &kind) {
    for (Grid &grid : grids_)
      if (grid.kind == &kind) return grid;
    grids_.push_back({&kind, {Tr(kind.table), QStringList{Tr(kind.column)}, {}}, {}, {}});
    return grids_.back();
  }

  const DeviceModel &model_;
  const ReportOptions &options_;
  const std::set<RecordId> &empty_;
  ReportTable settings_;
  std::vector<Grid> grids_;
};

}  // namespace

bool IsSecretField(const Field &field) {
  static const QRegularExpression secret(
      QStringLiteral(R"((password|\.pin|\.key|\.gprskey|\.programmingsms)$)"));
  return secret.match(field.key).hasMatch();
}

std::vector<ReportPage> BuildReport(const DeviceModel &model, const ReportOptions &options) {
  const std::set<RecordId> empty = EmptyRecords(model);
  std::vector<ReportPage> pages;
  for (Device device : {Device::Panel, Device::Module}) {
    QStringList names;  // in the order of each page's first field
    for (const Field &f : AllFields())
      if (f.device == device && !names.contains(FieldPage(f))) names << FieldPage(f);
    for (const QString &name : names) {
      PageBuilder builder(model, options, empty);
      for (const Field &f : AllFields())
        if (f.device == device && FieldPage(f) == name) builder.add(f);
      pages.push_back({device, ShownText(name), builder.tables()});
    }
  }
  return pages;
}

}  // namespace vr8

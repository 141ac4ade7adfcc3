/*
 * Defines the three monitoring-code grids of the panel image, maps their cells to panel addresses
 * and converts code bytes to and from cell text. The layouts are built once, on the first
 * CodeGridLayoutOf call. CodeCellAddress and CodeRowLabels both read them. Each row carries a key,
 * a label or label prefix, and which kind of name follows it. CodeRowCaption uses these for the
 * fixed caption, and CodeRowLabels adds the input and user names loaded from the panel.
 */
#include "cid/MonitoringCodes.h"

#include "images/Accessors.h"
#include "images/ShownTexts.h"

namespace vr8 {
namespace {

// The mark of the remote users' rows, in Polish as the field captions (and so
// the files and the command-line tool) keep it.
const QString kRemoteMark = QStringLiteral(" (zdal.)");

// Only the first two cells are set; the others keep their zero value, kNoCodeCell.
CodeRow fixedRow(const char *key, const QString &label, PanelAddress first, PanelAddress second) {
  CodeRow row;
  row.key = QString::fromLatin1(key);
  row.label = label;
  row.cells = {first, second};
  return row;
}

CodeGridLayout inputCodes() {
  CodeGridLayout grid;
  grid.control = QStringLiteral("SG_KodyWe");
  grid.headers = {QStringLiteral("Kody zdarzeń wejść"), QStringLiteral("Alarm"), QStringLiteral("Koniec"),
                  QStringLiteral("Sabotaż "), QStringLiteral("Koniec"), QStringLiteral("Blok."),
                  QStringLiteral("Odblok.")};
  // One key per data column, six in all, matching the six cells of each row; the headers count the
  // label column too.
  grid.columnKeys = {"alarm", "alarmend", "tamper", "tamperend", "lock", "unlock"};
  for (int n = 1; n <= kInputCount; ++n) {
    CodeRow row;
    row.key = QStringLiteral("input%1").arg(n);
    row.label = QStringLiteral("%1: ").arg(n);
    row.name = CodeRowName::Input;
    row.nameIndex = n;
    const int i = n - 1;
    // Input n takes offset n-1 from each of the six bases, so input 3's alarm byte is at
    // kAlarmCodes + 2.
    row.cells = {PanelAddress(kAlarmCodes + i),     PanelAddress(kAlarmEndCodes + i),
                 PanelAddress(kTamperCodes + i),    PanelAddress(kTamperEndCodes + i),
                 PanelAddress(kInputLockCodes + i), PanelAddress(kInputUnlockCodes + i)};
    grid.rows.push_back(row);
  }
  return grid;
}

// Rows 1-6 (local arming) or 7-12 (remote): users U1..U5, then the master user A.
void addUserRows(CodeGridLayout &grid, bool remote, PanelAddress arm, PanelAddress disarm) {
  for (int n = 1; n <= kUserCount + 1; ++n) {
    const bool master = n > kUserCount;
    CodeRow row;
    // Keys run "user1".."userN" and then "master", each prefixed "remote" for the second set, e.g.
    // "remoteuser2".
    row.key = QString(remote ? "remote" : "") + (master ? QStringLiteral("master") : QStringLiteral("user%1").arg(n));
    row.label = master ? QStringLiteral("M : ") : QStringLiteral("U%1: ").arg(n);
    row.name = master ? CodeRowName::Master : CodeRowName::User;
    row.nameIndex = n;
    row.remote = remote;
    // Row n takes offset n-1 from both bases, so the master row uses arm + kUserCount.
    row.cells = {PanelAddress(arm + n - 1), PanelAddress(disarm + n - 1)};
    grid.rows.push_back(row);
  }
}

CodeGridLayout userCodes() {
  CodeGridLayout grid;
  grid.control = QStringLiteral("SG_KodySTR");
  grid.headers = {QStringLiteral("Kody czuwań/alarmów"), QStringLiteral("Zał."), QStringLiteral("Wył.")};
  grid.columnKeys = {"arm", "disarm"};
  addUserRows(grid, false, kArmCodes, kDisarmCodes);
  addUserRows(grid, true, kRemoteArmCodes, kRemoteDisarmCodes);
  grid.rows.push_back(fixedRow("keyswitch", QStringLiteral("Wejście zał./wył."), kKeyswitchArmCode, kKeyswitchDisarmCode));
  // A kNoCodeCell column means this event has no byte for that column.
  grid.rows.push_back(fixedRow("quickarm", QStringLiteral("Szybkie załączenie"), kQuickArmCode, kNoCodeCell));
  grid.rows.push_back(fixedRow("alarmreset", QStringLiteral("Kasowanie alarmu"), kNoCodeCell, kAlarmResetCode));
  grid.rows.push_back(fixedRow("panic", QStringLiteral("Alarm NAPAD"), kPanicCode, kNoCodeCell));
  grid.rows.push_back(fixedRow("fire", QStringLiteral("Alarm POŻAROWY"), kFireCode, kNoCodeCell));
  grid.rows.push_back(fixedRow("medical", QStringLiteral("Alarm MED."), kMedicalCode, kNoCodeCell));
  grid.rows.push_back(fixedRow("duress", QStringLiteral("Alarm PRZYMUS"), kDuressCode, kNoCodeCell));
  grid.rows.push_back(fixedRow("wrongpasswords", QStringLiteral("Alarm 3 bł. hasła"), kWrongPasswordsCode, kNoCodeCell));
  return grid;
}

CodeGridLayout systemCodes() {
  CodeGridLayout grid;
  grid.control = QStringLiteral("SG_KodySys");
  grid.headers = {QStringLiteral("Kody zdarzeń systemowych"), QStringLiteral("Zdarz."), QStringLiteral("Koniec")};
  grid.columnKeys = {"event", "end"};
  // Events 0x070.. in row order; only the first seven have an end code, at 0x080..
  const std::pair<const char *, QString> numbered[] = {
      {"acloss", QStringLiteral("Awaria zasilania AC")},
      {"battery", QStringLiteral("Nienaładowany akumulator")},
      {"fuse", QStringLiteral("Uszk. bezpiecznika")},
      {"siren", QStringLiteral("Uszk. syreny OUT1")},
      {"keypadbus", QStringLiteral("Uszk. szyny manip.")},
      {"transmission", QStringLiteral("Problemy z transm. do stacji")},
      {"clock", QStringLiteral("Problem z zegarem RTC")},
      {"restart", QStringLiteral("Restart centrali")},
      {"callback", QStringLiteral("Wyk. oddzwonienia")},
      {"downloadok", QStringLiteral("Pomyślny DWNL")},
      {"downloadfailed", QStringLiteral("Nieudany DWNL")},
      {"testtransmission", QStringLiteral("Test monitoringu")},
      {"servicestart", QStringLiteral("Start trybu serwisowego")},
      {"serviceend", QStringLiteral("Koniec trybu serwisowego")},
  };
  constexpr int kRowsWithEnd = 7;
  int i = 0;
  for (const auto &[key, label] : numbered) {
    // The index i is the row's offset from both bases: "restart", at i = 7, has its event byte at
    // kSystemEventCodes + 7 and no end byte.
    const PanelAddress end = i < kRowsWithEnd ? PanelAddress(kSystemEndCodes + i) : kNoCodeCell;
    grid.rows.push_back(fixedRow(key, label, PanelAddress(kSystemEventCodes + i), end));
    ++i;
  }
  grid.rows.push_back(fixedRow("keypadtamper", QStringLiteral("Sabotaż manipulatora"), kKeypadTamperCode, kKeypadTamperEndCode));
  grid.rows.push_back(fixedRow("gprsmissing", QStringLiteral("Brak modułu GPRS"), kGprsMissingCode, kGprsMissingEndCode));
  grid.rows.push_back(fixedRow("gprsmonitoring", QStringLiteral("Problem z monit. GPRS"), kGprsMonitoringCode, kGprsMonitoringEndCode));
  grid.rows.push_back(fixedRow("gprsswap", QStringLiteral("Podmiana modułu GPRS"), kGprsSwapCode, kNoCodeCell));
  return grid;
}

// Accepts only upper-case A-F, so callers upper-case first.
bool isHexDigit(QChar ch) { return (ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'F'); }

QString userName(const Image &panel, const CodeRow &row) {
  const QString name = row.name == CodeRowName::Master ? LoadName(panel, kUserAName, 1)
                                                       : LoadName(panel, kUserNames, row.nameIndex);
  // A name of blanks only gives an empty string, leaving the label as its bare prefix.
  return name.trimmed().isEmpty() ? QString() : name;
}

}  // namespace

const CodeGridLayout &CodeGridLayoutOf(int grid) {
  static const std::array<CodeGridLayout, kCodeGridCount> layouts = {inputCodes(), userCodes(), systemCodes()};
  // A grid number out of range falls back to the input grid's layout.
  return layouts[grid >= 0 && grid < kCodeGridCount ? grid : 0];
}

PanelAddress CodeCellAddress(int grid, int column, int row) {
  if (grid < 0 || grid >= kCodeGridCount) return kNoCodeCell;
  const CodeGridLayout &layout = CodeGridLayoutOf(grid);
  // Row 0 is the header and column 0 the labels, so row r and column c map to
  // rows[r-1].cells[c-1]. For example, grid 1, column 2, row 1 gives kDisarmCodes.
  if (row < 1 || row >= layout.rowCount() || column < 1 || column >= layout.columnCount()) return kNoCodeCell;
  return layout.rows[row - 1].cells[column - 1];
}

QString CodeText(quint8 byte) {
  QString text = ByteToHex(byte);
  // Each '0' digit becomes a blank: 0xA0 gives "A ", and 0x00 gives "  ", which the trim test
  // turns into an empty string.
  for (QChar &ch : text)
    if (ch == u'0') ch = u' ';
  return text.trimmed().isEmpty() ? QString() : text;
}

quint8 ParseCode(const QString &text) {
  QString digits;
  // A blank stands for a 0 digit and hex digits are kept; '#', '*' and every other character are
  // dropped. So "3 " gives "30", then "0030", then 0x30, and empty text gives 0.
  for (QChar ch : text.toUpper()) {
    if (ch == u' ')
      digits.append(u'0');
    else if (isHexDigit(ch))
      digits.append(ch);
  }
  // The quint8 cast keeps only the low byte of whatever HexToInt returns.
  return quint8(HexToInt(digits.rightJustified(4, u'0')));
}

bool IsCodeCharacter(QChar ch) {
  return isHexDigit(ch.toUpper());
}

QString CodeRowCaption(const CodeRow &row) {
  // Named rows lose the colon and trailing blanks, so "U1: " becomes "U1" and "M : " becomes "M".
  // The mark added here is the untranslated Polish one.
  const QString fixed = row.name == CodeRowName::None ? row.label : QString(row.label).remove(u':').trimmed();
  return row.remote ? fixed + kRemoteMark : fixed;
}

QStringList CodeRowLabels(int grid, const Image &panel) {
  QStringList labels;
  // Unlike CodeRowCaption, the page's labels use the mark in the program's language.
  const QString remoteMark = ShownText(kRemoteMark);
  for (const CodeRow &row : CodeGridLayoutOf(grid).rows) {
    const QString label = ShownText(row.label);
    switch (row.name) {
      case CodeRowName::None: labels.append(label); break;
      case CodeRowName::Input: labels.append(label + LoadName(panel, kInputNames, row.nameIndex)); break;
      // User and Master rows both land here, each with the loaded user name.
      default: labels.append(label + userName(panel, row) + (row.remote ? remoteMark : QString()));
    }
  }
  return labels;
}

}  // namespace vr8

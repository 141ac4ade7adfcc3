/*
 * Builds the "Monitorowanie" page: the station box and the options box side by side, with a tab
 * per code table beneath them. Each code table is a FieldTableModel built from
 * CodeGridLayoutOf(g), with a cell keyed "panel.code.<row>.<column>" wherever the layout holds a
 * code. Row labels depend on the panel image, so the constructor hands the binder showRowLabels as
 * its extra refresh to rebuild them from the image.
 */
#include "panel/MonitoringPage.h"

#include "cid/MonitoringCodes.h"
#include "binding/FieldGrid.h"
#include "images/ShownTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vr8 {

namespace {
// Unit suffix shared by both delay spin boxes.
const QString kMinutes = QStringLiteral("min.");
}

MonitoringPage::MonitoringPage(PageServices &services, QWidget *parent) : EditorPage(services, parent) {
  setObjectName(QStringLiteral("monitoringPage"));
  auto *page = new QGridLayout(this);
  page->setContentsMargins(6, 6, 6, 6);
  page->setSpacing(6);
  page->addWidget(buildStations(), 0, 0);
  page->addWidget(buildOptions(), 0, 1);
  // The three code tables, one tab each, under the settings.
  auto *codes = new QTabWidget(this);
  codes->setObjectName(QStringLiteral("codeTables"));
  // Grids are stored by index, so codeGrid(g) and showRowLabels find tab g's view at
  // codeGrids_[g].
  for (int g = 0; g < kCodeGridCount; ++g) {
    codeGrids_[size_t(g)] = buildCodeGrid(g);
    auto *tab = new QWidget(codes);
    auto *tabLayout = new QVBoxLayout(tab);
    tabLayout->setContentsMargins(4, 4, 4, 4);
    tabLayout->addWidget(codeGrids_[size_t(g)], 0, Qt::AlignLeft | Qt::AlignTop);
    // A tab is titled with its layout's first header, in the program's language.
    codes->addTab(tab, ShownText(CodeGridLayoutOf(g).headers.first()));
  }
  page->addWidget(codes, 1, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
  // Row 2 and column 2 hold nothing and take all spare space, which keeps the content at the top
  // left.
  page->setRowStretch(2, 1);
  page->setColumnStretch(2, 1);
  binder_->setExtraRefresh([this] { showRowLabels(); });
}

QWidget *MonitoringPage::buildStations() {
  auto *box = new QGroupBox(QCoreApplication::translate("MonitoringPage", "Stacje monitorujące"), this);
  auto *grid = new QGridLayout(box);
  grid->setVerticalSpacing(3);
  grid->addWidget(new QLabel(QCoreApplication::translate("MonitoringPage", "Numer telefonu:"), box), 0, 1);
  grid->addWidget(new QLabel(QCoreApplication::translate("MonitoringPage", "Format transmisji:"), box), 0, 2);
  for (int s = 1; s <= 2; ++s) {
    const QString station = QStringLiteral("panel.station%1.").arg(s);
    // Station s fills grid row s under the captions of row 0.
    grid->addWidget(new QLabel(QStringLiteral("%1:").arg(s), box), s, 0);
    QLineEdit *phone = lineEdit(station + "phone", s == 1 ? "TelS1" : "TelS2");
    // Wide enough for about 18 digits.
    phone->setMinimumWidth(phone->fontMetrics().horizontalAdvance(u'0') * 18);
    grid->addWidget(phone, s, 1);
    QComboBox *format = comboBox(station + "format", s == 1 ? "ComboBox_FS1" : "ComboBox_FS2");
    format->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    format->setMinimumContentsLength(24);  // the list shows the whole names
    // The drop-down list is wider than the closed box, about 44 'n' characters, so long format
    // names aren't cut in it.
    format->view()->setMinimumWidth(format->fontMetrics().horizontalAdvance(QString(44, u'n')));
    grid->addWidget(format, s, 2);
  }
  auto *form = new QFormLayout;
  QLineEdit *id = lineEdit("panel.monitoring.panelid", "Edit_id");
  id->setMaximumWidth(id->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW")) + 12);
  addRow(form, "panel.monitoring.panelid", id);
  addRow(form, "panel.monitoring.suspension", spinBox("panel.monitoring.suspension", "SE_OkrZaw", kMinutes));
  addRow(form, "panel.monitoring.aclossdelay", spinBox("panel.monitoring.aclossdelay", "SE_ACdel", kMinutes));
  // The identifier and delay rows span all three columns under the stations.
  grid->addLayout(form, 3, 0, 1, 3);

  auto *tests = new QGroupBox(QCoreApplication::translate("MonitoringPage", "Transmisje testowe"), box);
  auto *testForm = new QFormLayout(tests);
  addRow(testForm, "panel.monitoring.testperiod", lineEdit("panel.monitoring.testperiod", "ME_OMtest"));
  addRow(testForm, "panel.monitoring.armedtestperiod",
         lineEdit("panel.monitoring.armedtestperiod", "ME_OMtestCZ"));
  addRow(testForm, "panel.monitoring.testtime", lineEdit("panel.monitoring.testtime", "ME_TMtest"));
  // All three test edits share one width, taken from a translated sample of the longest text, so
  // it follows the language.
  for (QLineEdit *edit : tests->findChildren<QLineEdit *>())
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QCoreApplication::translate("MonitoringPage", "00 dni 00 godz. 00 min.")) + 16);
  grid->addWidget(tests, 4, 0, 1, 3);
  return box;
}

QWidget *MonitoringPage::buildOptions() {
  auto *box = new QGroupBox(QCoreApplication::translate("MonitoringPage", "Opcje monitorowania"), this);
  auto *layout = new QVBoxLayout(box);
  layout->addWidget(checkBox("panel.monitoring.enabled", "CB4_0b"));
  // These carry their caption on a panel beside them, which takes the check
  // box's colour.
  const std::pair<const char *, const char *> framed[] = {{"panel.monitoring.keepunacknowledged", "CB5_2"},
                                                          {"panel.monitoring.limitalarms", "CB6_4"},
                                                          {"panel.monitoring.limittestlog", "CheckBox2"}};
  for (const auto &[key, name] : framed) {
    auto *frame = new QFrame(box);
    // Named "<control>_panel", for example "CB5_2_panel".
    frame->setObjectName(QStringLiteral("%1_panel").arg(QLatin1String(name)));
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(2, 2, 2, 2);
    QCheckBox *check = checkBox(key, name, frame);
    // The caption moves from the check box into a word-wrapping label beside it; as the buddy, the
    // check box takes focus from the label's mnemonic.
    const QString caption = check->text();
    check->setText(QString());
    auto *label = new QLabel(caption, frame);
    label->setWordWrap(true);
    label->setBuddy(check);
    row->addWidget(check);
    row->addWidget(label, 1);
    layout->addWidget(frame);
  }
  layout->addStretch();
  // Caps the box at about 34 'n' characters, so long captions wrap instead of widening the column.
  box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QString(34, u'n')));
  return box;
}

FieldGridView *MonitoringPage::buildCodeGrid(int g) {
  const CodeGridLayout &layout = CodeGridLayoutOf(g);
  auto *model = new FieldTableModel(services_, layout.rowCount() - 1, layout.columnCount(), this);
  model->setColumnHeaders(layout.headers);
  for (size_t r = 0; r < layout.rows.size(); ++r) {
    const CodeRow &row = layout.rows[r];
    // Layout column c becomes model column c + 1, since column 0 holds the row label. A cell
    // marked kNoCodeCell gets no key.
    for (int c = 0; c < layout.columnKeys.size(); ++c)
      if (row.cells[size_t(c)] != kNoCodeCell)
        model->setKey(int(r), c + 1, QStringLiteral("panel.code.%1.%2").arg(row.key, layout.columnKeys[c]));
  }
  model->setRowLabels(CodeRowLabels(g, services_.model.PanelImage));
  FieldGridView *view = grid(model, qPrintable(layout.control));
  // The label column is 170 pixels for the input codes and 220 for the others, and each code
  // column is 52.
  view->setColumnWidth(0, g == kInputCodesGrid ? 170 : 220);
  for (int c = 1; c < layout.columnCount(); ++c) view->setColumnWidth(c, 52);
  // Rows are one font line plus 2 pixels, tighter than the default.
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 2);
  view->fitToContents();
  return view;
}

void MonitoringPage::showRowLabels() {
  // Every grid's labels are rebuilt from the image as it is now, so label text read from the panel
  // follows a loaded image.
  for (int g = 0; g < kCodeGridCount; ++g)
    codeGrids_[size_t(g)]->fieldModel()->setRowLabels(CodeRowLabels(g, services_.model.PanelImage));
}

}  // namespace vr8

/*
 * Builds the page of 32 SMS events as a FieldGridView, binding each row's code, qualifier,
 * recipient marks and text to "module.smsevent<k>.<item>" fields. The model's displayText callback
 * derives the description column from the code and qualifier through the CID code list. Only the
 * code and text columns are typed; the recipient marks are toggled through the binder. A "..."
 * button lives inside the grid's viewport. placeBrowseButton keeps it over the current row's
 * description whenever the current cell changes, the grid scrolls, or the viewport is resized or
 * shown. It opens browseCode, which writes the chosen code back.
 */
#include "module/SmsNotificationPage.h"

#include "images/ShownTexts.h"
#include "cid/CidBrowser.h"
#include "binding/FieldGrid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vr8 {

namespace {

constexpr int kEventCount = 32;
// Column 0 gets no field key, and column 3 is computed from the row's code. Columns 4..10 are the
// seven recipients, in the order of kRecipients.
constexpr int kCodeColumn = 1, kRestoreColumn = 2, kDescriptionColumn = 3, kFirstRecipientColumn = 4,
              kTextColumn = 11, kColumnCount = 12;
const char *const kRecipients[] = {"a", "u1", "u2", "u3", "u4", "u5", "s"};
// There is one width per column, 12 in all. Their sum also sets the grid's fixed width.
const std::vector<int> kColumnWidths{30, 38, 22, 246, 22, 22, 22, 22, 22, 22, 22, 190};

QString eventKey(int k, const char *item) {
  return QStringLiteral("module.smsevent%1.%2").arg(k).arg(QLatin1String(item));
}

// The value of the leading decimal digits of a code ("1A2" gives 1; none gives 0).
int leadingNumber(const QString &code) {
  int value = 0;
  for (QChar ch : code) {
    if (ch < u'0' || ch > u'9') break;
    // Example: "0123" gives 1, 12, then 123.
    value = value * 10 + (ch.unicode() - u'0');
  }
  return value;
}

}  // namespace

SmsNotificationPage::SmsNotificationPage(PageServices &services, QWidget *parent) : EditorPage(services, parent) {
  setObjectName(QStringLiteral("smsNotificationPage"));
  auto *model = new FieldTableModel(services_, kEventCount, kColumnCount, this);
  // These are the first four headers. The seven recipient headers follow from field captions, then
  // "SMS".
  QStringList headers{QString(), QStringLiteral("KOD"), QStringLiteral("R"), QStringLiteral("ZDARZENIE")};
  QStringList numbers;
  for (int k = 1; k <= kEventCount; ++k) {
    numbers << QString::number(k);
    model->setKey(k - 1, kCodeColumn, eventKey(k, "code"));
    model->setKey(k - 1, kRestoreColumn, eventKey(k, "qualifier"));
    for (int r = 0; r < int(std::size(kRecipients)); ++r)
      model->setKey(k - 1, kFirstRecipientColumn + r, eventKey(k, kRecipients[r]));
    model->setKey(k - 1, kTextColumn, eventKey(k, "text"));
  }
  for (int r = 0; r < int(std::size(kRecipients)); ++r)
    headers << ShownText(RequireField(eventKey(1, kRecipients[r])).caption);
  headers << QStringLiteral("SMS");
  model->setColumnHeaders(headers);
  model->setRowLabels(numbers);
  const DeviceModel &device = services_.model;
  const CodeList &codes = services_.cidCodes;
  // The callback keeps references to objects owned by the page services, which must outlive the
  // model.
  model->displayText = [&device, &codes](const QModelIndex &index, const QString &shown) {
    const int k = index.row() + 1;
    if (index.column() == kDescriptionColumn) {
      // An event without a code has nothing to describe.
      const QString code = ShowField(device, RequireField(eventKey(k, "code")));
      if (code.isEmpty()) return QString();
      // A qualifier of "1" means restore; any other value means event.
      const bool restore = ShowField(device, RequireField(eventKey(k, "qualifier"))) == u"1";
      // Example: code "1A2" with qualifier "1" shows the restore description of code 1.
      return CidDescription(codes, restore ? kCidRestore : kCidEvent, leadingNumber(code));
    }
    if (index.column() == kCodeColumn || index.column() == kTextColumn) return shown;
    // The recipient columns show their values through MarkText.
    return MarkText(shown);
  };
  // The code and the text are typed; the marks are toggled.
  model->editable = [](const QModelIndex &index) {
    return index.column() == kCodeColumn || index.column() == kTextColumn;
  };
  events_ = grid(model, "SG_SMS");
  events_->toggle = [this, model](const QModelIndex &index) {
    const Field *f = model->field(index);
    // Returns false for the typed columns and for cells with no field. Otherwise it returns the
    // binder's toggle result.
    return f && !model->editable(index) && binder_->toggle(*f);
  };
  events_->setColumnWidths(kColumnWidths);
  events_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  events_->verticalHeader()->setDefaultSectionSize(events_->fontMetrics().height() + 4);
  // The vertical scroll bar is included, so the 32 rows can scroll without covering a column and
  // no horizontal scrolling is needed.
  int width = 2 * events_->frameWidth() + events_->verticalScrollBar()->sizeHint().width();
  for (int w : kColumnWidths) width += w;
  events_->setFixedWidth(width);

  // As a child of the viewport, the button is placed in viewport coordinates, the same ones
  // visualRect returns. It stays hidden until placeBrowseButton shows it.
  browse_ = new QToolButton(events_->viewport());
  browse_->setObjectName(QStringLiteral("BT_cid"));
  browse_->setText(QStringLiteral("..."));
  browse_->setToolTip(QCoreApplication::translate("SmsNotificationPage", "Kod CID"));
  browse_->hide();
  connect(browse_, &QToolButton::clicked, this, [this] {
    // Rows are 0-based, while events are numbered from 1.
    if (events_->currentIndex().isValid()) browseCode(events_->currentIndex().row() + 1);
  });
  connect(events_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &SmsNotificationPage::placeBrowseButton);
  connect(events_->verticalScrollBar(), &QScrollBar::valueChanged, this, &SmsNotificationPage::placeBrowseButton);
  events_->viewport()->installEventFilter(this);  // laid out or resized: the button follows

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(4);
  layout->addWidget(heading(QCoreApplication::translate("SmsNotificationPage", "Powiadamianie SMS")));
  layout->addWidget(events_, 1, Qt::AlignLeft);
  layout->addWidget(checkBox("module.sms.notification", "CB_SMS"));
  layout->addWidget(checkBox("module.sms.addnumber", "CB_SMSnr"));
}

// Over the right end of the selected row's description, as long as the row is in view.
void SmsNotificationPage::placeBrowseButton() {
  const QModelIndex current = events_->currentIndex();
  if (!current.isValid()) {
    browse_->hide();
    return;
  }
  const QRect cell = events_->visualRect(events_->model()->index(current.row(), kDescriptionColumn));
  const int side = cell.height();
  // The button is a square with the row's height, against the right edge of the description cell.
  browse_->setGeometry(cell.right() - side + 1, cell.top(), side, side);
  // The button is hidden while the selected row is scrolled out of the viewport.
  browse_->setVisible(events_->viewport()->rect().intersects(cell));
}

bool SmsNotificationPage::eventFilter(QObject *watched, QEvent *event) {
  if (watched == events_->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
    placeBrowseButton();
  // The event is never consumed; the filter only watches.
  return EditorPage::eventFilter(watched, event);
}

void SmsNotificationPage::browseCode(int k) {
  const bool restore = ShowField(services_.model, RequireField(eventKey(k, "qualifier"))) == u"1";
  CidCode preset;
  preset.qualifier = restore ? kCidRestore : kCidEvent;
  preset.code = leadingNumber(ShowField(services_.model, RequireField(eventKey(k, "code"))));
  // The dialog is parented to the main window when the page services provide one.
  CidBrowser browser(services_.cidCodes, services_.mainWindow ? services_.mainWindow : this);
  browser.setCaptionText(QCoreApplication::translate("SmsNotificationPage", "Kod nr %1").arg(k));
  browser.setPreset(preset);
  if (browser.exec() != QDialog::Accepted) return;
  const CidCode chosen = browser.chosenCode();
  // The qualifier is stored before the code. Example: choosing restore code 130 stores "1" and
  // then "130".
  binder_->storeEdit(RequireField(eventKey(k, "qualifier")),
                     chosen.qualifier == kCidRestore ? QStringLiteral("1") : QStringLiteral("0"));
  binder_->storeEdit(RequireField(eventKey(k, "code")), QString::number(chosen.code));
}

}  // namespace vr8

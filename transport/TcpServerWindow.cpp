/*
 * Shows a TcpServerLink: its log, a port field, Start and Stop buttons and a status bar. What it
 * displays is refreshed by showState, which runs when the link emits stateChanged, when the window
 * is activated and after Start. Every change in the port field is stored through the link at once,
 * and leaving the field clamps it. The position store places the window on its first Show, and the
 * position is saved on close and on destruction under the plain caption.
 */
#include "transport/TcpServerWindow.h"

#include "link/LogView.h"
#include "transport/LinkTransports.h"
#include "transport/TcpServerLink.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include "link/LogView.h"
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

namespace vr8 {
namespace {

// The largest value the 16-bit stored port can hold. Field values are capped to it before they are
// stored or compared.
constexpr int kHighestPort = 65535;
constexpr int kMemoWidth = 460;
constexpr int kMemoHeight = 260;

}  // namespace

TcpServerWindow::TcpServerWindow(TcpServerLink &server, WindowPositionStore positions,
                                 QWidget *parent)
    // A fixed border: title, minimise and close, no maximise button.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      server_(server),
      positions_(std::move(positions)) {
  setObjectName(QStringLiteral("FormTCPserv"));
  setWindowTitle(server_.caption());

  Memo1 = CreateLogView(this);
  Memo1->setFixedSize(kMemoWidth, kMemoHeight);

  auto *portGroup = new QGroupBox(QCoreApplication::translate("TcpServerWindow", "Port serwera"), this);
  portGroup->setObjectName(QStringLiteral("GroupBox1"));
  SE_port = new QSpinBox(portGroup);
  SE_port->setObjectName(QStringLiteral("SE_port"));
  // The range starts at 0 and allows five digits so typing is not blocked; SE_portExit later
  // brings the value into 1..65535.
  SE_port->setRange(0, kPortFieldMaximum);
  // This is set before valueChanged is connected, so filling the field does not store a port.
  SE_port->setValue(server_.port());
  (new QHBoxLayout(portGroup))->addWidget(SE_port);

  BitBtn1 = new QPushButton(QCoreApplication::translate("TcpServerWindow", "Start"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn2 = new QPushButton(QCoreApplication::translate("TcpServerWindow", "Stop"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  for (QPushButton *button : {BitBtn1, BitBtn2}) button->setAutoDefault(false);

  auto *controls = new QHBoxLayout;
  controls->addWidget(portGroup);
  controls->addStretch();
  controls->addWidget(BitBtn1, 0, Qt::AlignBottom);
  controls->addWidget(BitBtn2, 0, Qt::AlignBottom);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  // There is no size grip because the frame is fixed.
  StatusBar1->setSizeGripEnabled(false);

  auto *column = new QVBoxLayout(this);
  column->setSizeConstraint(QLayout::SetFixedSize);
  // The bottom margin is 0 so the status bar sits on the frame's edge.
  column->setContentsMargins(6, 6, 6, 0);
  column->addWidget(Memo1);
  column->addLayout(controls);
  column->addWidget(StatusBar1);

  connect(BitBtn1, &QPushButton::clicked, this, &TcpServerWindow::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TcpServerWindow::BitBtn2Click);
  connect(SE_port, &QSpinBox::valueChanged, this, &TcpServerWindow::SE_portChange);
  connect(SE_port, &QSpinBox::editingFinished, this, &TcpServerWindow::SE_portExit);
  connect(&server_, &TcpServerLink::logLine, Memo1, &LogView::appendPlainText);
  connect(&server_, &TcpServerLink::logCleared, Memo1, &LogView::clear);
  connect(&server_, &TcpServerLink::stateChanged, this, &TcpServerWindow::showState);
  connect(&server_, &TcpServerLink::socketError, this, &TcpServerWindow::showSocketError);

  showState();
  adjustSize();
}

// A window that was placed but never closed still keeps its position.
TcpServerWindow::~TcpServerWindow() { savePosition(); }

void TcpServerWindow::connectTo(LinkTransports &transports) {
  connect(&transports, &LinkTransports::showServerWindow, this, [this] {
    show();
    raise();
  });
  // Hiding sends no close event, so the position is not saved here.
  connect(&transports, &LinkTransports::hideServerWindow, this, &QWidget::hide);
}

void TcpServerWindow::closeEvent(QCloseEvent *event) {
  savePosition();
  QWidget::closeEvent(event);
}

void TcpServerWindow::savePosition() {
  if (!placed_) return;  // never shown: the kept position stays as it is
  // The position is kept under the window's plain caption, whatever it shows now.
  const QString caption = windowTitle();
  setWindowTitle(QCoreApplication::translate("TcpServerWindow", "TCP/IP server"));
  if (positions_.save) positions_.save(*this);
  setWindowTitle(caption);
}

bool TcpServerWindow::event(QEvent *event) {
  // placed_ makes the restore run only on the first Show; later shows keep wherever the user moved
  // the window.
  if (event->type() == QEvent::Show && !placed_) {
    // Placed when first shown, beside a main window that is on screen by then.
    placed_ = true;
    if (positions_.restore) positions_.restore(*this);
  }
  if (event->type() == QEvent::Show) server_.loadStoredPort();  // calls showState
  if (event->type() == QEvent::WindowActivate) showState();
  return QWidget::event(event);
}

void TcpServerWindow::BitBtn1Click() {
  // If listening fails, the showState call below re-enables Start, because isListening is still
  // false.
  BitBtn1->setEnabled(false);
  // A port still being typed counts as entered.
  SE_portExit();
  server_.start();
  showState();
}

// stop emits stateChanged, so showState refreshes the window without a call here.
void TcpServerWindow::BitBtn2Click() { server_.stop(); }

void TcpServerWindow::SE_portChange(int port) {
  // Five digits may be typed; the configuration holds 16 bits, so a number
  // past 65535 is kept as 65535 rather than cut to its low bits.
  server_.setPort(qMin(port, kHighestPort));
}

void TcpServerWindow::SE_portExit() {
  // For example, 0 becomes 1 and 99999 becomes 65535. setValue runs only on a change, which avoids
  // a needless valueChanged.
  const int port = ClampServerPortEntry(SE_port->value());
  if (port != SE_port->value()) SE_port->setValue(port);
}

void TcpServerWindow::showState() {
  setWindowTitle(server_.caption());
  StatusBar1->showMessage(server_.statusText());
  const bool stopped = !server_.isListening();
  BitBtn1->setEnabled(stopped);
  SE_port->setEnabled(server_.portFieldEnabled());
  // The capped field value is compared, so a field showing 70000 while the link holds 65535 is
  // left alone. Any other mismatch, such as 3456 reloaded for a stored 0, is pushed into the
  // field.
  if (qMin(SE_port->value(), kHighestPort) != server_.port()) SE_port->setValue(server_.port());
}

void TcpServerWindow::showSocketError(const QString &message) {
  // The box is opened without blocking and is deleted once dismissed. It borrows the current
  // caption, which may name the port.
  auto *box = new QMessageBox(QMessageBox::Critical, windowTitle(), message, QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace vr8

/*
 * Builds the fixed main toolbar: eight icon-only command actions, a separator, a tool button
 * driving the connect action, the bold transport label and the node index label, which is visible
 * only in service mode. Buttons appear in the order they are added. setConnectionImage swaps the
 * connection icon only when the image actually changes.
 */
#include "app/MainToolbar.h"

#include "app/ShellPictures.h"

#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

namespace vr8 {
namespace {

QLabel *toolLabel(QWidget *parent, const char *name) {
  auto *label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setContentsMargins(6, 0, 6, 0);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

}  // namespace

MainToolbar::MainToolbar(bool serviceMode, QWidget *parent) : QToolBar(parent) {
  setObjectName(QStringLiteral("ToolBar1"));
  setMovable(false);
  setFloatable(false);
  setIconSize(QSize(32, 32));
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  // With no right-click menu, the toolbar cannot be hidden from one.
  setContextMenuPolicy(Qt::PreventContextMenu);

  load = command("TB_load", int(ToolIcon::Load), QCoreApplication::translate("MainToolbar", "Wczytaj konfigurację z pliku"));
  save = command("TB_save", int(ToolIcon::Save), QCoreApplication::translate("MainToolbar", "Zapisz konfigurację do pliku"));
  read = command("TB_RD", int(ToolIcon::Read), QCoreApplication::translate("MainToolbar", "Odczytaj ustawienia z urządzeń"));
  write = command("TB_WR", int(ToolIcon::Write), QCoreApplication::translate("MainToolbar", "Zapisz zmiany w urządzeniach"));
  clock = command("TB_RTC", int(ToolIcon::Clock), QCoreApplication::translate("MainToolbar", "Ustaw zegar centrali"));
  events = command("TB_EV", int(ToolIcon::Events), QCoreApplication::translate("MainToolbar", "Odczytaj zdarzenia centrali"));
  stop = command("TB_Stop", int(ToolIcon::Stop), QCoreApplication::translate("MainToolbar", "Przerwij operację"));
  ports = command("TB_konf", int(ToolIcon::Ports), QCoreApplication::translate("MainToolbar", "Ustawienia portów"));
  addSeparator();

  connectLink = new QAction(QCoreApplication::translate("MainToolbar", "Połącz / rozłącz"), this);
  connectLink->setObjectName(QStringLiteral("connectItem"));
  connectLink->setToolTip(QCoreApplication::translate("MainToolbar", "Połącz / rozłącz"));
  // A QToolButton with a default action is used instead of addAction, so the widget is exposed and
  // takes the action's icon, tooltip and enabled state.
  connection = new QToolButton(this);
  connection->setObjectName(QStringLiteral("TB_com"));
  connection->setDefaultAction(connectLink);
  connection->setToolButtonStyle(Qt::ToolButtonIconOnly);
  connection->setIconSize(iconSize());
  connection->setAutoRaise(true);
  addWidget(connection);
  // connectionImage_ starts as kConnectionSilent, so this first call passes the equality check and
  // sets an icon.
  setConnectionImage(kConnectionClosed);

  transport = toolLabel(this, "transportLabel");
  addWidget(transport);
  addSeparator();
  nodeIndex = toolLabel(this, "nodeIndexLabel");
  // addWidget returns the action that holds the label. Hiding that action removes the label from
  // the toolbar outside service mode.
  addWidget(nodeIndex)->setVisible(serviceMode);
}

QAction *MainToolbar::command(const char *name, int icon, const QString &hint) {
  QAction *action = addAction(LoadToolIcon(ToolIcon(icon)), hint);
  action->setObjectName(QLatin1String(name));
  action->setToolTip(hint);
  return action;
}

void MainToolbar::setConnectionImage(ConnectionImage image) {
  // Repeated calls with the same image, as from each idle pass, do not reload the icon.
  if (image == connectionImage_) return;
  connectionImage_ = image;
  connectLink->setIcon(LoadConnectionIcon(image));
}

}  // namespace vr8

#include "app/MainMenus.h"

#include "app/MainToolbar.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace vr8 {
namespace {

QMenu *menu(QMenuBar &bar, const char *name, const QString &title) {
  QMenu *m = bar.addMenu(title);
  m->setObjectName(QLatin1String(name));
  return m;
}

QAction *item(QMenu *menu, const char *name, const QString &caption,
              const QKeySequence &shortcut = {}) {
  QAction *action = menu->addAction(caption);
  action->setObjectName(QLatin1String(name));
  action->setShortcut(shortcut);
  return action;
}

// A toolbar action joins a menu under a caption of its own; its hint stays
// the button's tooltip.
QAction *shared(QMenu *menu, QAction *action, const QString &caption,
                const QKeySequence &shortcut = {}) {
  action->setText(caption);
  action->setShortcut(shortcut);
  menu->addAction(action);
  return action;
}

}  // namespace

MainMenus BuildMainMenus(QMenuBar &bar, MainToolbar &toolbar, QUndoStack &history) {
  MainMenus m;
  m.file = menu(bar, "File1", QStringLiteral("&Plik"));
  shared(m.file, toolbar.load, QStringLiteral("&Otwórz"), QKeySequence::Open);
  m.recent = m.file->addMenu(QStringLiteral("Ostatnie &pliki"));
  m.recent->setObjectName(QStringLiteral("recentFilesMenu"));
  shared(m.file, toolbar.save, QStringLiteral("&Zapisz"), QKeySequence::Save);
  m.saveAs = item(m.file, "Saveas1", QStringLiteral("Zapisz &jako..."),
                  QKeySequence(QStringLiteral("Ctrl+Shift+S")));
  m.file->addSeparator();
  m.backups = item(m.file, "backupsItem", QStringLiteral("&Kopie zapasowe…"));
  m.compare = item(m.file, "compareItem", QStringLiteral("Porówn&aj…"));
  m.report = item(m.file, "reportItem", QStringLiteral("&Raport…"));
  m.file->addSeparator();
  m.exit = item(m.file, "Exit1", QStringLiteral("&Wyjście"));

  m.edit = menu(bar, "editMenu", QStringLiteral("&Edycja"));
  m.undo = history.createUndoAction(m.edit, QStringLiteral("&Cofnij"));
  m.undo->setObjectName(QStringLiteral("undoItem"));
  m.undo->setShortcut(QKeySequence::Undo);
  m.redo = history.createRedoAction(m.edit, QStringLiteral("&Ponów"));
  m.redo->setObjectName(QStringLiteral("redoItem"));
  m.redo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Y")),
                        QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
  m.edit->addAction(m.undo);
  m.edit->addAction(m.redo);

  // The transfers in the order of a day's work, F5 to F9.
  m.devices = menu(bar, "devicesMenu", QStringLiteral("&Urządzenia"));
  shared(m.devices, toolbar.read, QStringLiteral("&Odczytaj z urządzeń"), Qt::Key_F5);
  shared(m.devices, toolbar.write, QStringLiteral("&Zapisz w urządzeniach"), Qt::Key_F6);
  shared(m.devices, toolbar.events, QStringLiteral("Odczytaj z&darzenia"), Qt::Key_F7);
  shared(m.devices, toolbar.clock, QStringLiteral("Ustaw ze&gar centrali"), Qt::Key_F8);
  shared(m.devices, toolbar.stop, QStringLiteral("&Przerwij"), Qt::Key_F9);
  m.devices->addSeparator();
  shared(m.devices, toolbar.connectLink, QStringLiteral("Połą&cz / rozłącz"),
         QKeySequence(QStringLiteral("Ctrl+L")));
  m.serverWindow = item(m.devices, "serverWindowItem", QStringLiteral("Okno &serwera TCP/IP"),
                        QKeySequence(QStringLiteral("Ctrl+Shift+T")));

  m.link = menu(bar, "Komunikacja1", QStringLiteral("&Konfiguracja"));
  m.tcp = item(m.link, "TCPIP1", QStringLiteral("&TCP/IP"));
  m.serial = item(m.link, "RS2321", QStringLiteral("&RS-232"));
  auto *transports = new QActionGroup(m.link);
  for (QAction *choice : {m.tcp, m.serial}) {
    choice->setCheckable(true);
    transports->addAction(choice);
  }
  m.tcp->setChecked(true);
  m.link->addSeparator();
  shared(m.link, toolbar.ports, QStringLiteral("&Konfiguracja"));
  m.link->addSeparator();
  m.factory = item(m.link, "Factory1", QStringLiteral("&Ust. fabryczne modułu REDE-Z2 Arev"));

  m.help = menu(bar, "Pomoc1", QStringLiteral("P&omoc"));
  m.helpPages = item(m.help, "helpItem", QStringLiteral("&Pomoc"), QKeySequence::HelpContents);
  m.about = item(m.help, "About1", QStringLiteral("&O programie..."));
  return m;
}

}  // namespace vr8

/*
 * Builds the menu bar's six menus in a fixed order and returns pointers to their menus and items
 * so the window can connect them. Items of its own are created with an object name and an optional
 * shortcut. The file, device and port commands reuse the toolbar's actions, so the caller must
 * pass a toolbar that is already built. Undo and redo come from the given QUndoStack, and the
 * transport and language choices each sit in an exclusive QActionGroup.
 */
#include "app/MainMenus.h"

#include "app/MainToolbar.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace vr8 {
namespace {

QMenu *menu(QMenuBar &bar, const char *name, const QString &title) {
  QMenu *m = bar.addMenu(title);
  // Object names stay fixed whatever language the titles are in, so lookups by name keep working.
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
  // Only the text changes. The toolbar set the tooltip explicitly, so the button keeps its longer
  // hint while the menu shows this caption.
  action->setText(caption);
  action->setShortcut(shortcut);
  menu->addAction(action);
  return action;
}

}  // namespace

MainMenus BuildMainMenus(QMenuBar &bar, MainToolbar &toolbar, QUndoStack &history,
                         bool englishRunning) {
  MainMenus m;
  m.file = menu(bar, "File1", QCoreApplication::translate("MainMenus", "&Plik"));
  shared(m.file, toolbar.load, QCoreApplication::translate("MainMenus", "&Otwórz"), QKeySequence::Open);
  // The submenu is left empty here; RecentFiles fills it later.
  m.recent = m.file->addMenu(QCoreApplication::translate("MainMenus", "Ostatnie &pliki"));
  m.recent->setObjectName(QStringLiteral("recentFilesMenu"));
  shared(m.file, toolbar.save, QCoreApplication::translate("MainMenus", "&Zapisz"), QKeySequence::Save);
  m.saveAs = item(m.file, "Saveas1", QCoreApplication::translate("MainMenus", "Zapisz &jako..."),
                  QKeySequence(QStringLiteral("Ctrl+Shift+S")));
  m.file->addSeparator();
  m.backups = item(m.file, "backupsItem", QCoreApplication::translate("MainMenus", "&Kopie zapasowe…"));
  m.compare = item(m.file, "compareItem", QCoreApplication::translate("MainMenus", "Porówn&aj…"));
  m.report = item(m.file, "reportItem", QCoreApplication::translate("MainMenus", "&Raport…"));
  m.file->addSeparator();
  m.exit = item(m.file, "Exit1", QCoreApplication::translate("MainMenus", "&Wyjście"));

  m.edit = menu(bar, "editMenu", QCoreApplication::translate("MainMenus", "&Edycja"));
  // The stack puts this caption before the text of the command to be undone and keeps the action
  // enabled only while there is something to undo.
  m.undo = history.createUndoAction(m.edit, QCoreApplication::translate("MainMenus", "&Cofnij"));
  m.undo->setObjectName(QStringLiteral("undoItem"));
  m.undo->setShortcut(QKeySequence::Undo);
  m.redo = history.createRedoAction(m.edit, QCoreApplication::translate("MainMenus", "&Ponów"));
  m.redo->setObjectName(QStringLiteral("redoItem"));
  // Two redo shortcuts, since conventions differ between Ctrl+Y and Ctrl+Shift+Z.
  m.redo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Y")),
                        QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
  m.edit->addAction(m.undo);
  m.edit->addAction(m.redo);

  // The transfers in the order of a day's work, F5 to F9.
  m.devices = menu(bar, "devicesMenu", QCoreApplication::translate("MainMenus", "&Urządzenia"));
  // Each F-key is bound to the toolbar action itself, so the key works while the menu is closed
  // and is disabled together with its button.
  shared(m.devices, toolbar.read, QCoreApplication::translate("MainMenus", "&Odczytaj z urządzeń"), Qt::Key_F5);
  shared(m.devices, toolbar.write, QCoreApplication::translate("MainMenus", "&Zapisz w urządzeniach"), Qt::Key_F6);
  shared(m.devices, toolbar.events, QCoreApplication::translate("MainMenus", "Odczytaj z&darzenia"), Qt::Key_F7);
  shared(m.devices, toolbar.clock, QCoreApplication::translate("MainMenus", "Ustaw ze&gar centrali"), Qt::Key_F8);
  shared(m.devices, toolbar.stop, QCoreApplication::translate("MainMenus", "&Przerwij"), Qt::Key_F9);
  m.devices->addSeparator();
  shared(m.devices, toolbar.connectLink, QCoreApplication::translate("MainMenus", "Połą&cz / rozłącz"),
         QKeySequence(QStringLiteral("Ctrl+L")));
  m.serverWindow = item(m.devices, "serverWindowItem", QCoreApplication::translate("MainMenus", "Okno &serwera TCP/IP"),
                        QKeySequence(QStringLiteral("Ctrl+Shift+T")));

  m.link = menu(bar, "Komunikacja1", QCoreApplication::translate("MainMenus", "&Konfiguracja"));
  m.tcp = item(m.link, "TCPIP1", QCoreApplication::translate("MainMenus", "&TCP/IP"));
  m.serial = item(m.link, "RS2321", QCoreApplication::translate("MainMenus", "&RS-232"));
  // An exclusive group: checking one transport unchecks the other.
  auto *transports = new QActionGroup(m.link);
  for (QAction *choice : {m.tcp, m.serial}) {
    choice->setCheckable(true);
    transports->addAction(choice);
  }
  // A default only. The window sets the check from the link's actual choice after restoring
  // settings and each time this menu opens.
  m.tcp->setChecked(true);
  m.link->addSeparator();
  // The port settings command appears under the same caption as its menu.
  shared(m.link, toolbar.ports, QCoreApplication::translate("MainMenus", "&Konfiguracja"));
  m.link->addSeparator();
  m.factory = item(m.link, "Factory1", QCoreApplication::translate("MainMenus", "&Ust. fabryczne modułu REDE-Z2 Arev"));

  // Named in both languages, so that it is found whichever one runs.
  m.language = menu(bar, "languageMenu", QStringLiteral("&Język / Language"));
  m.polish = item(m.language, "polishItem", QStringLiteral("&Polski"));
  m.english = item(m.language, "englishItem", QStringLiteral("&English"));
  // Also exclusive, so at most one language shows checked.
  auto *languages = new QActionGroup(m.language);
  for (QAction *choice : {m.polish, m.english}) {
    choice->setCheckable(true);
    languages->addAction(choice);
  }
  (englishRunning ? m.english : m.polish)->setChecked(true);

  m.help = menu(bar, "Pomoc1", QCoreApplication::translate("MainMenus", "P&omoc"));
  m.helpPages = item(m.help, "helpItem", QCoreApplication::translate("MainMenus", "&Pomoc"), QKeySequence::HelpContents);
  m.about = item(m.help, "About1", QCoreApplication::translate("MainMenus", "&O programie..."));
  return m;
}

}  // namespace vr8

#pragma once

class QCoreApplication;

namespace vr8 {

// Makes Qt's own texts Polish: the buttons of message boxes (Tak, Nie,
// Anuluj), the file dialogs (Otwórz, Szukaj w:, Nazwa pliku:) and the
// context menus of edit fields. Loads Qt's Polish catalogues (qtbase_pl and
// the serial port's) from Qt's translations folder and sets the Polish
// locale for numbers and dates. Returns false when the base catalogue is not
// installed; the program then runs with Qt's English texts.
bool InstallPolishTranslation(QCoreApplication &app);

}  // namespace vr8

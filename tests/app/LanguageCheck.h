#pragma once
// Finding Polish on an English screen: the texts a person reads on a widget
// and its children, and which of them still look Polish.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <set>

namespace vr8::test {

using namespace Qt::StringLiterals;

// What an English page may still show in Polish, and why.
inline const std::set<QString> kAllowedPolish = {
    u"Język / Language"_s,  // the language menu is named in both, to be found in either
    u"Polski"_s,            // a language is offered under its own name
};

// Polish letters, and Polish words without them that a page could show.
inline bool looksPolish(const QString &text) {
  static const QRegularExpression letters(u"[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"_s);
  static const QRegularExpression words(
      u"\\b(Opcje|Nazwy|Wejscia|Czas|Data|Zdarzenia|Wybieranie|Tak|Nie|Zapisz|Plik|Pomoc|Konfiguracja|"
      "Telefon|Numer|Stacja|Kod|Polecenie|Typ|Grupa|Brak|Hasla|Strefa|Wyjscie|Centrala|modul|centrali|"
      "Uzytkownik|Sygnalizuj|Blokada|Monitorowanie|Identyfikator|Serwer|Wersja|sek|godz|dni)\\b"_s);
  return text.contains(letters) || text.contains(words);
}

// The texts of a widget and its children as a person reads them.
inline QStringList shownTexts(const QWidget &root) {
  QStringList texts;
  const auto add = [&](QString t) {
    t.remove(u'&');
    if (!t.trimmed().isEmpty()) texts << t.trimmed();
  };
  for (const QAbstractButton *b : root.findChildren<QAbstractButton *>()) add(b->text());
  for (const QLabel *l : root.findChildren<QLabel *>()) add(l->text());
  for (const QGroupBox *g : root.findChildren<QGroupBox *>()) add(g->title());
  for (const QComboBox *c : root.findChildren<QComboBox *>())
    for (int i = 0; i < c->count(); ++i) add(c->itemText(i));
  for (const QAbstractItemView *v : root.findChildren<QAbstractItemView *>())
    if (const QAbstractItemModel *m = v->model()) {
      for (int c = 0; c < m->columnCount(); ++c) add(m->headerData(c, Qt::Horizontal).toString());
      // The cells as drawn, and their hints (blank memory: no device data).
      for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
          add(m->index(r, c).data().toString());
          add(m->index(r, c).data(Qt::ToolTipRole).toString());
        }
    }
  for (const QAbstractSpinBox *s : root.findChildren<QAbstractSpinBox *>())
    if (auto *spin = qobject_cast<const QSpinBox *>(s)) add(spin->suffix());
  for (const QWidget *w : root.findChildren<QWidget *>()) add(w->toolTip());
  return texts;
}

inline QStringList menuTexts(const QMenuBar &bar) {
  QStringList texts;
  std::function<void(const QList<QAction *> &)> walk = [&](const QList<QAction *> &actions) {
    for (const QAction *a : actions) {
      texts << QString(a->text()).remove(u'&');
      if (a->menu()) walk(a->menu()->actions());
    }
  };
  walk(bar.actions());
  return texts;
}

inline QStringList polishAmong(const QStringList &texts) {
  QStringList left;
  for (const QString &t : texts)
    if (looksPolish(t) && !kAllowedPolish.count(t) && !left.contains(t)) left << t;
  return left;
}

// English words a Polish screen could show by mistake (a text left
// untranslated in a catalogue, Qt's own buttons).
inline bool looksEnglish(const QString &text) {
  static const QRegularExpression words(
      u"\\b(the|and|of|is|not|yes|Save|Open|File|Read|Write|Cancel|Yes|No|Input|Output|Settings|"
      "Error|Warning|Help|About|Close|Print|Edit|Undo|Redo|Events|Event|Options|Users|Codes|Phone|Time|Date|"
      "Module|Panel|Station|Language|Apply|Browse|Show|Hide|Delete|Restore|Backup|Compare|Report|"
      "Connect|Disconnect|Clock|Search|Baud|Parity|None|Even|Odd|Help|Quit|Exit|OK)\\b"_s);
  return text.contains(words);
}

// What a Polish screen shows in English on purpose, and why.
inline bool allowedEnglish(const QString &text) {
  static const QRegularExpression own(
      // the device's own terms and names, as its manuals print them
      u"^(Ground Start|Contact ID.*|[0-9A-F]{2}:.*(Ademco|Sescoa|Silent Knight|Radionics|Contact ID).*|"
      "Język / Language|English|OK)$"_s);
  return own.match(text).hasMatch();
}

inline QStringList englishAmong(const QStringList &texts) {
  QStringList left;
  for (const QString &t : texts)
    if (looksEnglish(t) && !allowedEnglish(t) && !left.contains(t)) left << t;
  return left;
}

}  // namespace vr8::test

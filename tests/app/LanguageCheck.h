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
      if (m->columnCount() > 1)  // the row labels of a field grid
        for (int r = 0; r < m->rowCount(); ++r) add(m->index(r, 0).data().toString());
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

}  // namespace vr8::test

#pragma once
// Typing into the pages as an installer does: keys, select-all, paste,
// Backspace, Tab to leave; into a control or into a grid cell's editor.
#include "binding/EditorPage.h"
#include "binding/FieldGrid.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace vr8::test {

// Types text key by key, letters outside ASCII too (QTest::keyClicks takes ASCII only).
inline void typeKeys(QWidget *widget, const QString &text) {
  for (QChar ch : text) {
    if (ch.unicode() >= 32 && ch.unicode() < 127)
      QTest::keyClick(widget, ch.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

// Where a page shows a field: a control of its own, or a cell of one of its grids.
struct FieldPlace {
  QWidget *control = nullptr;
  FieldGridView *grid = nullptr;
  QModelIndex cell;
  explicit operator bool() const { return control || grid; }
};

inline FieldPlace findPlace(EditorPage &page, const QString &key) {
  if (QWidget *control = page.binder().control(key)) return {control, nullptr, {}};
  for (FieldGridView *view : page.findChildren<FieldGridView *>()) {
    FieldTableModel *model = view->fieldModel();
    for (int r = 0; r < model->rowCount(); ++r)
      for (int c = 1; c < model->columnCount(); ++c)
        if (const Field *f = model->field(r, c); f && f->key == key) return {nullptr, view, model->index(r, c)};
  }
  return {};
}

// How the new text goes in.
enum class Entry {
  TypeOver,   // select all, then the keys
  PasteOver,  // select all, then Ctrl+V
  Append,     // End, then the keys
  Backspace,  // End, then Backspace once per character of the text
};

// Puts the page on screen and active, so that keys and focus reach it.
inline void showActive(QWidget &page) {
  page.show();
  page.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
}

// The widget that takes the keys for the field: its control, or the cell's
// editor opened with F2. Null when the control takes no keys now.
inline QWidget *startTyping(const FieldPlace &place) {
  if (place.control) {
    if (!place.control->isEnabled()) return nullptr;
    place.control->setFocus(Qt::TabFocusReason);
    return place.control;
  }
  // The last cell's editor is closed by a queued call, then deleted later.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  place.grid->setFocus(Qt::TabFocusReason);
  place.grid->setCurrentIndex(place.cell);
  QTest::keyClick(place.grid, Qt::Key_F2);
  return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}

// The text the typing widget shows now: a cell editor's too, a spin box's
// without its unit.
inline QString typedText(QWidget *widget) {
  if (auto *edit = qobject_cast<QLineEdit *>(widget))  // a mask's blanks shown, a password's letters
    return edit->inputMask().isEmpty() ? edit->text() : edit->displayText();
  if (auto *box = qobject_cast<QSpinBox *>(widget)) return box->cleanText();
  return {};
}

// Enters `text` into the field's control as `how` says and leaves it with
// Tab. Returns what the control showed just before Tab; `ok` is false when
// the control took no keys.
inline QString enterText(const FieldPlace &place, const QString &text, Entry how, bool *ok = nullptr) {
  QWidget *widget = startTyping(place);
  if (ok) *ok = widget != nullptr;
  if (!widget) return {};
  switch (how) {
    case Entry::TypeOver:
      QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
      typeKeys(widget, text);
      break;
    case Entry::PasteOver:
      QApplication::clipboard()->setText(text);
      QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
      break;
    case Entry::Append:
      QTest::keyClick(widget, Qt::Key_End);
      typeKeys(widget, text);
      break;
    case Entry::Backspace:
      QTest::keyClick(widget, Qt::Key_End);
      for (int i = 0; i < text.size(); ++i) QTest::keyClick(widget, Qt::Key_Backspace);
      break;
  }
  const QString shown = typedText(widget);
  QTest::keyClick(widget, Qt::Key_Tab);
  QCoreApplication::sendPostedEvents();
  return shown;
}

}  // namespace vr8::test

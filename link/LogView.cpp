#include "link/LogView.h"

#include <QFontDatabase>
#include <QPlainTextEdit>

namespace vr8 {

QPlainTextEdit *CreateLogView(QWidget *parent) {
  auto *memo = new QPlainTextEdit(parent);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setReadOnly(true);
  // A frame dump is often wider than the view: it goes on in the next line,
  // broken between two bytes, so that none of it is out of sight.
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  memo->setMaximumBlockCount(kLogViewLines);
  return memo;
}

}  // namespace vr8

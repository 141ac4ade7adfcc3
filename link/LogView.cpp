#include "link/LogView.h"

#include <QFontDatabase>
#include <QPlainTextEdit>

namespace vr8 {

QPlainTextEdit *CreateLogView(QWidget *parent) {
  auto *memo = new QPlainTextEdit(parent);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  memo->setMaximumBlockCount(kLogViewLines);
  return memo;
}

}  // namespace vr8

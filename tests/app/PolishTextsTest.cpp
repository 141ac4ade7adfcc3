// Qt's own dialogs and buttons speak Polish, as the rest of the program.
#include "app/MessagePrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gmock/gmock.h>

namespace vr8::test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Not;

// The texts a user reads on a window: buttons, labels, combo boxes' items.
std::vector<std::string> visibleTexts(const QWidget &window) {
  std::vector<std::string> texts;
  const auto add = [&](QString t) {
    t.remove(u'&');
    if (!t.trimmed().isEmpty()) texts.push_back(t.trimmed().toStdString());
  };
  for (const QAbstractButton *b : window.findChildren<QAbstractButton *>())
    if (b->isVisibleTo(&window)) add(b->text());
  for (const QLabel *l : window.findChildren<QLabel *>())
    if (l->isVisibleTo(&window)) add(l->text());
  for (const QComboBox *c : window.findChildren<QComboBox *>())
    for (int i = 0; i < c->count(); ++i) add(c->itemText(i));
  return texts;
}

// Words of Qt's English texts that must never reach the installer.
const std::vector<std::string> kEnglish = {"Yes", "No", "OK", "Cancel", "Open", "Save",
                                           "Look in:", "File name:", "Files of type:",
                                           "Save As", "Discard", "Back", "Detail View"};

void expectNoEnglish(const std::vector<std::string> &texts) {
  for (const std::string &word : kEnglish) EXPECT_THAT(texts, Not(Contains(word)));
}

TEST(PolishTexts, QuestionBoxAnswersTakNie) {
  // The link's questions ("Zapisać wszystko?") go through this very box.
  MessagePrompts prompts;
  std::vector<std::string> texts;
  QTimer::singleShot(0, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    texts = visibleTexts(*box);
    box->reject();
  });
  prompts.ask(Prompts::Kind::Confirmation, QStringLiteral("Zapisać wszystko?"), false);
  EXPECT_THAT(texts, AllOf(Contains("Tak"), Contains("Nie")));
  expectNoEnglish(texts);
}

TEST(PolishTexts, FileDialogsSpeakPolish) {
  for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setNameFilter(QStringLiteral("r8j (*.r8j)"));
    dialog.show();
    const std::vector<std::string> texts = visibleTexts(dialog);
    EXPECT_THAT(texts, Contains("Anuluj"));
    EXPECT_THAT(texts, Contains(mode == QFileDialog::AcceptOpen ? "Otwórz" : "Zachowaj"));
    expectNoEnglish(texts);
    std::string all;
    for (const std::string &t : texts) all += t + " | ";
    SCOPED_TRACE(all);
  }
}

}  // namespace
}  // namespace vr8::test

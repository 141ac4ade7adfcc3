/*
 * Shows help pages from the program's Qt resources in a text browser, with buttons for the
 * first-steps page, going back and closing. topicOf maps a navigation node to a page and anchor
 * inside the language's help folder. showTopic brings the window forward and loads that place, so
 * one window serves every help request. For example, the options node gives
 * qrc:/help/strony.html#opcje, or the same page under qrc:/help/en/ in English.
 */
#include "app/HelpWindow.h"

#include "app/NavigationNodes.h"
#include "images/LanguageResource.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vr8 {
namespace {

// The help of the program's language: English pages lie in a folder of their own.
QString helpFolder() {
  // The folder is chosen anew on each call, so a change of language shows in the next page opened.
  return IsEnglishResource(LanguageResource()) ? QStringLiteral("qrc:/help/en/") : QStringLiteral("qrc:/help/");
}

QString firstStepsPage() { return helpFolder() + QStringLiteral("pierwsze-kroki.html"); }

QString pagesPart(const char *anchor) {
  return helpFolder() + QStringLiteral("strony.html#") + QLatin1String(anchor);
}

}  // namespace

HelpWindow::HelpWindow(QWidget *parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(QCoreApplication::translate("HelpWindow", "Pomoc"));
  browser_->setObjectName(QStringLiteral("helpBrowser"));
  // Links open inside the browser, so they join its back history.
  browser_->setOpenExternalLinks(false);

  auto *firstSteps = new QPushButton(QCoreApplication::translate("HelpWindow", "&Pierwsze kroki"), this);
  auto *back = new QPushButton(QCoreApplication::translate("HelpWindow", "&Wstecz"), this);
  auto *close = new QPushButton(QCoreApplication::translate("HelpWindow", "&Zamknij"), this);
  // None of the buttons becomes the dialog's default, so Enter does not press one of them.
  for (QPushButton *b : {firstSteps, back, close}) b->setAutoDefault(false);
  // Disabled until the browser reports history; the backwardAvailable connection keeps it in step
  // after that.
  back->setEnabled(false);
  connect(firstSteps, &QPushButton::clicked, this, [this] { browser_->setSource(firstStepsPage()); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  // close hides the dialog; the window and its browser history remain for the next showTopic.
  connect(close, &QPushButton::clicked, this, &QDialog::close);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(firstSteps);
  buttons->addWidget(back);
  buttons->addStretch();
  buttons->addWidget(close);
  auto *column = new QVBoxLayout(this);
  column->addWidget(browser_);
  column->addLayout(buttons);
  resize(560, 520);
}

QUrl HelpWindow::topicOf(int node) {
  switch (node) {
  case kNodePanel: return QUrl(pagesPart("centrala"));
  case kNodeOptions: return QUrl(pagesPart("opcje"));
  case kNodeInputs: return QUrl(pagesPart("wejscia"));
  case kNodeOutputs: return QUrl(pagesPart("wyjscia"));
  case kNodeMonitoring: return QUrl(pagesPart("monitorowanie"));
  case kNodeEvents: return QUrl(pagesPart("zdarzenia"));
  case kNodeModule: return QUrl(pagesPart("modul"));
  case kNodeTelephone: return QUrl(pagesPart("telefon"));
  case kNodeStations: return QUrl(pagesPart("stacje"));
  case kNodeSmsNotification: return QUrl(pagesPart("sms"));
  case kNodeSmsControl: return QUrl(pagesPart("sterowanie"));
  case kNodeRemoteUpdate: return QUrl(pagesPart("aktualizacja"));
  case kNodeService:
  case kNodePanelHex:
  case kNodeModuleHex:
  // All four service nodes share one part of the help.
  case kNodeLog: return QUrl(pagesPart("serwis"));
  default: return QUrl(firstStepsPage());
  }
}

void HelpWindow::showTopic(int node) {
  // Shown first: the part is scrolled to the top of the laid-out page.
  show();
  raise();
  activateWindow();
  browser_->setSource(topicOf(node));
}

}  // namespace vr8

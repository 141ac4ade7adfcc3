#pragma once
#include <QDialog>
#include <QUrl>

class QTextBrowser;

namespace vr8 {

// The program's short help (F1): pages of HTML kept in the program's
// resources, shown at the part that describes the page on view.
class HelpWindow : public QDialog {
  Q_OBJECT
public:
  explicit HelpWindow(QWidget *parent = nullptr);

  // Where the help describes a tree node's page; the first steps for a node
  // the help has no part of its own for.
  static QUrl topicOf(int node);
  // Shows the window at the node's part, raised over the main window.
  void showTopic(int node);

  QTextBrowser *browser() const { return browser_; }

private:
  QTextBrowser *browser_;
};

}  // namespace vr8

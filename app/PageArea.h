#pragma once
#include "app/PageRegistry.h"

#include <QStackedWidget>

#include <map>
#include <optional>

class QAction;
class QLabel;
class QPushButton;

namespace vr8 {

// The right-hand side of the main window: one page per tree node that has
// one; a node without a page (the service group) shows an empty area. A page
// of a device that was never read nor loaded (EmptyStates.h) shows one line
// saying so and a button that reads it, instead of what blank memory decodes to.
class PageArea : public QStackedWidget {
  Q_OBJECT
public:
  PageArea(const PageRegistry &registry, PageContext context, int nodeCount,
           QWidget *parent = nullptr);

  // The commands the empty states offer: Read for the settings, Read events
  // for the event log. Each button follows its command's enabled state.
  void offerCommands(QAction *read, QAction *readEvents);

  // Shows the page of `node` (or the empty area, or its empty state) and
  // runs its selection action.
  void showNode(int node);
  QWidget *page(int node) const;
  // The page on view (the empty area's widget when the node has none, the
  // empty state's while the page shows it).
  QWidget *shownPage() const;
  QWidget *emptyState() const { return emptyState_; }
  int shownNode() const { return shown_; }
  void refresh(int node);

  // Column widths of a page whose grid keeps them between runs.
  std::optional<std::vector<int>> columnWidths(int node) const;
  void setColumnWidths(int node, const std::vector<int> &widths);

private:
  struct Shown {
    QWidget *widget;
    QWidget *frame;  // what the stack shows: the page, or a scroll area around it
    PageEntry entry;
  };
  const Shown *find(int node) const;
  QWidget *makeEmptyState();
  // The empty state of `node`, when its page has one now.
  bool showEmptyState(int node);
  void showOfferEnabled();

  PageContext context_;
  QWidget *empty_;
  QWidget *emptyState_ = nullptr;
  QLabel *emptyText_ = nullptr;
  QPushButton *emptyOffer_ = nullptr;
  QLabel *emptyHint_ = nullptr;
  QAction *read_ = nullptr, *readEvents_ = nullptr;
  QAction *offered_ = nullptr;  // what the empty state's button runs
  std::map<int, Shown> pages_;
  int shown_ = -1;
};

}  // namespace vr8

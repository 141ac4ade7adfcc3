#pragma once
#include "app/PageRegistry.h"

#include <QStackedWidget>

#include <map>
#include <optional>

namespace vr8 {

// The right-hand side of the main window: one page per tree node that has
// one; a node without a page (the service group) shows an empty area.
class PageArea : public QStackedWidget {
  Q_OBJECT
public:
  PageArea(const PageRegistry &registry, PageContext context, int nodeCount,
           QWidget *parent = nullptr);

  // Shows the page of `node` (or the empty area) and runs its selection action.
  void showNode(int node);
  QWidget *page(int node) const;
  // The page on view (the empty area's widget when the node has none).
  QWidget *shownPage() const;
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

  PageContext context_;
  QWidget *empty_;
  std::map<int, Shown> pages_;
  int shown_ = -1;
};

}  // namespace vr8

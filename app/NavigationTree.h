#pragma once
#include "app/NavigationNodes.h"

#include <QTreeWidget>

namespace vr8 {

// The read-only tree on the left of the main window: the panel group, the
// module group and, in service mode, the "TESTY" group. Nodes are addressed
// by their absolute index.
class NavigationTree : public QTreeWidget {
  Q_OBJECT
public:
  static constexpr int kWidth = 286;
  static constexpr int kImagePlain = 0;
  static constexpr int kImageModified = 2;

  NavigationTree(bool serviceMode, QWidget *parent = nullptr);

  int nodeCount() const { return int(items_.size()); }
  QTreeWidgetItem *item(int node) const;
  QString nodeText(int node) const;
  int selectedNode() const;  // -1 while none is selected
  void selectNode(int node);

  // A node's picture: kImagePlain or kImageModified (selected: that + 1).
  int imageIndex(int node) const;
  void setImageIndex(int node, int imageIndex);

Q_SIGNALS:
  void nodeSelected(int node);
  void focusEntered();

protected:
  void focusInEvent(QFocusEvent *event) override;

private:
  std::vector<QTreeWidgetItem *> items_;
};

}  // namespace vr8

/*
 * Builds a QTreeWidget from the first `NodeCount` entries of the node table. `items_` holds each
 * item at its absolute node index, so `item(node)` is plain indexing. Each item also stores its
 * node number and picture index in user data roles. Selection changes go out as `nodeSelected` and
 * gaining focus as `focusEntered`.
 */
#include "app/NavigationTree.h"

#include "images/ShownTexts.h"
#include "app/ShellPictures.h"

namespace vr8 {
namespace {
constexpr int kNodeRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
}  // namespace

NavigationTree::NavigationTree(bool serviceMode, QWidget *parent) : QTreeWidget(parent) {
  setObjectName(QStringLiteral("TreeView1"));
  setHeaderHidden(true);
  setColumnCount(1);
  setFixedWidth(kWidth);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setIconSize(QSize(16, 16));
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);

  // Outside service mode this keeps nodes 0 to 11 and leaves out the service group.
  const auto nodes = NavigationNodes().first(NodeCount(serviceMode));
  for (const NavNodeInfo &info : nodes) {
    // `items_[info.parent]` already exists because the table lists parents before children, and
    // `push_back` makes the index equal to the node.
    auto *item = info.parent < 0 ? new QTreeWidgetItem(this)
                                 : new QTreeWidgetItem(items_[info.parent]);
    item->setText(0, ShownText(QString::fromUtf16(info.text)));
    item->setData(0, kNodeRole, int(info.node));
    items_.push_back(item);
    setImageIndex(info.node, kImagePlain);
  }
  expandAll();

  // A null current item, as when the tree is cleared, emits nothing.
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
    if (current) Q_EMIT nodeSelected(current->data(0, kNodeRole).toInt());
  });
}

QTreeWidgetItem *NavigationTree::item(int node) const {
  // An index out of range, such as a service node outside service mode, gives null, so callers get
  // an empty text or kImagePlain.
  return node >= 0 && node < nodeCount() ? items_[node] : nullptr;
}

QString NavigationTree::nodeText(int node) const {
  const QTreeWidgetItem *it = item(node);
  return it ? it->text(0) : QString();
}

int NavigationTree::selectedNode() const {
  const QTreeWidgetItem *current = currentItem();
  return current ? current->data(0, kNodeRole).toInt() : -1;
}

void NavigationTree::selectNode(int node) {
  if (QTreeWidgetItem *it = item(node)) {
    // Setting the item that is already current raises no currentItemChanged, so the signal is
    // emitted directly.
    if (currentItem() == it)
      Q_EMIT nodeSelected(node);  // selecting the node on view shows its page afresh
    else
      setCurrentItem(it);
  }
}

int NavigationTree::imageIndex(int node) const {
  const QTreeWidgetItem *it = item(node);
  return it ? it->data(0, kImageRole).toInt() : kImagePlain;
}

void NavigationTree::setImageIndex(int node, int imageIndex) {
  QTreeWidgetItem *it = item(node);
  // An unset role reads as 0, which equals kImagePlain, so the validity check still lets the first
  // call set the plain icon; later calls with the same index skip reloading the icon.
  if (!it || (it->data(0, kImageRole).isValid() && this->imageIndex(node) == imageIndex)) return;
  it->setData(0, kImageRole, imageIndex);
  it->setIcon(0, LoadTreeIcon(imageIndex));
}

void NavigationTree::focusInEvent(QFocusEvent *event) {
  // The base handler runs first so the widget has focus before listeners react.
  QTreeWidget::focusInEvent(event);
  Q_EMIT focusEntered();
}

}  // namespace vr8

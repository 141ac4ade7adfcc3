#include "app/PageArea.h"

#include "app/NavigationNodes.h"
#include "binding/ControlHints.h"
#include "binding/EditorPage.h"

#include <QScrollArea>

namespace vr8 {

namespace {
QString nodeText(int node) {
  for (const NavNodeInfo &info : NavigationNodes())
    if (info.node == node) return QString::fromUtf16(info.text);
  return {};
}
}  // namespace

PageArea::PageArea(const PageRegistry &registry, PageContext context, int nodeCount,
                   QWidget *parent)
    : QStackedWidget(parent), context_(context), empty_(new QWidget(this)) {
  empty_->setObjectName(QStringLiteral("noPage"));
  addWidget(empty_);
  std::vector<std::pair<QString, FieldBinder *>> editorPages;
  for (const PageEntry &entry : registry.entries()) {
    if (entry.node < 0 || entry.node >= nodeCount || !entry.create) continue;
    QWidget *widget = entry.create(context_);
    widget->setProperty("vr8Node", entry.node);  // the page's tag: the node that shows it
    QWidget *frame = widget;
    // An editor page scrolls when the window is smaller than the page,
    // instead of making the window grow off a small screen.
    if (auto *editor = qobject_cast<EditorPage *>(widget)) {
      editorPages.emplace_back(nodeText(entry.node), &editor->binder());
      auto *scroll = new QScrollArea(this);
      scroll->setFrameShape(QFrame::NoFrame);
      scroll->setWidgetResizable(true);
      scroll->setWidget(widget);
      frame = scroll;
    }
    addWidget(frame);
    pages_[entry.node] = {widget, frame, entry};
  }
  HintSharedBits(editorPages);
}

const PageArea::Shown *PageArea::find(int node) const {
  const auto it = pages_.find(node);
  return it == pages_.end() ? nullptr : &it->second;
}

QWidget *PageArea::page(int node) const {
  const Shown *s = find(node);
  return s ? s->widget : nullptr;
}

void PageArea::showNode(int node) {
  shown_ = node;
  const Shown *s = find(node);
  setCurrentWidget(s ? s->frame : empty_);
  if (!s) return;
  switch (s->entry.onSelect) {
  case OnSelect::Load:
    if (s->entry.load) s->entry.load(s->widget, context_.model);
    break;
  case OnSelect::Refresh: refresh(node); break;
  case OnSelect::Nothing: break;
  }
}

QWidget *PageArea::shownPage() const {
  const Shown *s = find(shown_);
  return s ? s->widget : empty_;
}

void PageArea::refresh(int node) {
  if (const Shown *s = find(node); s && s->entry.refresh) s->entry.refresh(s->widget);
}

std::optional<std::vector<int>> PageArea::columnWidths(int node) const {
  const Shown *s = find(node);
  if (!s || !s->entry.columnWidths) return std::nullopt;
  return s->entry.columnWidths(s->widget);
}

void PageArea::setColumnWidths(int node, const std::vector<int> &widths) {
  if (const Shown *s = find(node); s && s->entry.setColumnWidths)
    s->entry.setColumnWidths(s->widget, widths);
}

}  // namespace vr8

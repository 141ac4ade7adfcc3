/*
 * A stack whose first widget is the blank `empty_`, the second the empty state, then one frame for
 * each registered page whose node exists. `showNode` chooses the empty state when the page has one
 * and commands were offered, otherwise the page's frame or `empty_`, and then runs the page's
 * selection action. Editor pages are wrapped in a scroll area, and all their binders go to
 * `HintSharedBits` together once every page is built. Column widths pass through to the entry's
 * functions.
 */
#include "app/PageArea.h"

#include "images/ShownTexts.h"
#include "app/EmptyStates.h"
#include "app/NavigationNodes.h"
#include "binding/ControlHints.h"
#include "binding/EditorPage.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vr8 {

namespace {
// Reads the node table rather than the tree, since the tree may not exist yet when pages are made.
QString nodeText(int node) {
  for (const NavNodeInfo &info : NavigationNodes())
    if (info.node == node) return ShownText(QString::fromUtf16(info.text));
  return {};
}
}  // namespace

PageArea::PageArea(const PageRegistry &registry, PageContext context, int nodeCount,
                   QWidget *parent)
    : QStackedWidget(parent), context_(context), empty_(new QWidget(this)) {
  emptyState_ = makeEmptyState();
  empty_->setObjectName(QStringLiteral("noPage"));
  addWidget(empty_);
  addWidget(emptyState_);
  std::vector<std::pair<QString, FieldBinder *>> editorPages;
  for (const PageEntry &entry : registry.entries()) {
    // Nodes at or beyond `nodeCount`, such as service pages outside service mode, get no page and
    // so show `empty_`.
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
    // `widget` is what load and refresh act on; `frame` is what `setCurrentWidget` shows.
    pages_[entry.node] = {widget, frame, entry};
  }
  // Called once, with every editor page's binder paired with its node's text.
  HintSharedBits(editorPages);
}

QWidget *PageArea::makeEmptyState() {
  auto *state = new QWidget(this);
  state->setObjectName(QStringLiteral("emptyState"));
  emptyText_ = new QLabel(state);
  emptyText_->setObjectName(QStringLiteral("emptyStateText"));
  emptyText_->setAlignment(Qt::AlignCenter);
  emptyText_->setWordWrap(true);
  emptyOffer_ = new QPushButton(state);
  emptyOffer_->setObjectName(QStringLiteral("emptyStateCommand"));
  // Why the button is greyed, while it is.
  emptyHint_ = new QLabel(QCoreApplication::translate("PageArea", "Dostępne, gdy urządzenie odpowiada i nie trwa inna operacja "
                                         "(połączenie: Urządzenia › Połącz / rozłącz, Ctrl+L)."),
                          state);
  emptyHint_->setObjectName(QStringLiteral("emptyStateHint"));
  emptyHint_->setAlignment(Qt::AlignCenter);
  emptyHint_->setWordWrap(true);
  emptyHint_->setForegroundRole(QPalette::PlaceholderText);
  // The button runs the command itself, through the action the menu and the
  // toolbar share; its own text names the command's shortcut.
  connect(emptyOffer_, &QPushButton::clicked, this, [this] {
    // `offered_` stays null until an empty state is first shown, so an earlier click does nothing.
    if (offered_) offered_->trigger();
  });
  auto *column = new QVBoxLayout(state);
  column->addStretch(2);
  column->addWidget(emptyText_);
  column->addSpacing(12);
  column->addWidget(emptyOffer_, 0, Qt::AlignHCenter);
  column->addWidget(emptyHint_);
  column->addStretch(3);
  return state;
}

void PageArea::offerCommands(QAction *read, QAction *readEvents) {
  read_ = read;
  readEvents_ = readEvents;
  for (QAction *command : {read, readEvents})
    connect(command, &QAction::changed, this, [this, command] {
      if (offered_ == command) showOfferEnabled();
    });
}

void PageArea::showOfferEnabled() {
  // The hint is visible exactly while the button is greyed.
  const bool enabled = offered_ && offered_->isEnabled();
  emptyOffer_->setEnabled(enabled);
  emptyHint_->setVisible(!enabled);
}

bool PageArea::showEmptyState(int node) {
  const EmptyState state = PageEmptyState(node, context_.model);
  // Until `offerCommands` has run, `read_` is null and the page itself is shown instead of an
  // empty state.
  if (state == EmptyState::None || !read_) return false;
  // Only NoEvents offers Read events; every other state offers Read.
  QAction *command = state == EmptyState::NoEvents ? readEvents_ : read_;
  const QString caption = state == EmptyState::NoEvents ? QCoreApplication::translate("PageArea", "Odczytaj zdarzenia")
                                                        : QCoreApplication::translate("PageArea", "Odczytaj z urządzeń");
  emptyText_->setText(EmptyStateText(state));
  emptyOffer_->setText(
      QStringLiteral("%1 (%2)").arg(caption, command->shortcut().toString(QKeySequence::NativeText)));
  offered_ = command;
  showOfferEnabled();
  setCurrentWidget(emptyState_);
  return true;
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
  // Set even for a node without a page, so `shownPage` then returns `empty_`.
  shown_ = node;
  const Shown *s = find(node);
  // While the empty state shows, the page's selection action does not run.
  if (s && showEmptyState(node)) return;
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
  // Checked first because the empty state is shown in place of the page of `shown_`.
  if (currentWidget() == emptyState_) return emptyState_;
  const Shown *s = find(shown_);
  return s ? s->widget : empty_;
}

void PageArea::refresh(int node) {
  if (const Shown *s = find(node); s && s->entry.refresh) s->entry.refresh(s->widget);
}

std::optional<std::vector<int>> PageArea::columnWidths(int node) const {
  const Shown *s = find(node);
  // No value for a node without a page or whose page lacks the width pair.
  if (!s || !s->entry.columnWidths) return std::nullopt;
  return s->entry.columnWidths(s->widget);
}

void PageArea::setColumnWidths(int node, const std::vector<int> &widths) {
  if (const Shown *s = find(node); s && s->entry.setColumnWidths)
    s->entry.setColumnWidths(s->widget, widths);
}

}  // namespace vr8

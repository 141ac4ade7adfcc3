#pragma once
#include "cid/CodeList.h"
#include "images/DeviceModel.h"
#include "binding/PageServices.h"

#include <QWidget>

#include <concepts>
#include <functional>
#include <vector>

namespace vr8 {

class LinkSequencer;
class ShellLink;

// What a page may take from the shell when it is made.
struct PageContext {
  PageServices &services;  // what editor pages take: images, codes, messages
  DeviceModel &model;
  ShellLink &link;
  const CodeList &cidCodes;  // Contact ID descriptions, loaded at start-up
  LinkSequencer *sequencer = nullptr;  // none without a device link
  bool serviceMode = false;
  int eventColumnCount = 0;  // the event grid's columns in this mode
  QWidget *mainWindow = nullptr;
};

// What selecting a page's tree node does besides showing it.
enum class OnSelect {
  Nothing,
  Load,     // copy the current image values into the page's controls
  Refresh,  // repaint or rebuild what the page shows
};

// One page of the page area, by the tree node that shows it. A page is a
// QWidget; it may offer load() or load(DeviceModel&), refresh() and, for a
// grid whose layout is kept between runs, columnWidths()/setColumnWidths().
struct PageEntry {
  int node = -1;
  OnSelect onSelect = OnSelect::Nothing;
  std::function<QWidget *(PageContext &)> create;
  std::function<void(QWidget *, DeviceModel &)> load;
  std::function<void(QWidget *)> refresh;
  std::function<std::vector<int>(QWidget *)> columnWidths;
  std::function<void(QWidget *, const std::vector<int> &)> setColumnWidths;
};

// Makes the entry of page class P: P is built from a PageContext, the page
// services, a DeviceModel or nothing, whichever it takes, and its optional
// members are found by name.
template <class P>
PageEntry MakePage(int node, OnSelect onSelect) {
  PageEntry e{node, onSelect, {}, {}, {}, {}, {}};
  e.create = [](PageContext &c) -> QWidget * {
    if constexpr (std::constructible_from<P, PageContext &>) return new P(c);
    else if constexpr (std::constructible_from<P, PageServices &>) return new P(c.services);
    else if constexpr (std::constructible_from<P, DeviceModel &>) return new P(c.model);
    else return new P();
  };
  if constexpr (requires(P &p, DeviceModel &m) { p.load(m); })
    e.load = [](QWidget *w, DeviceModel &m) { static_cast<P *>(w)->load(m); };
  else if constexpr (requires(P &p) { p.load(); })
    e.load = [](QWidget *w, DeviceModel &) { static_cast<P *>(w)->load(); };
  if constexpr (requires(P &p) { p.refresh(); })
    e.refresh = [](QWidget *w) { static_cast<P *>(w)->refresh(); };
  if constexpr (requires(P &p, const std::vector<int> &v) {
                  { p.columnWidths() } -> std::convertible_to<std::vector<int>>;
                  p.setColumnWidths(v);
                }) {
    e.columnWidths = [](QWidget *w) { return static_cast<P *>(w)->columnWidths(); };
    e.setColumnWidths = [](QWidget *w, const std::vector<int> &v) {
      static_cast<P *>(w)->setColumnWidths(v);
    };
  }
  return e;
}

// The pages of the program, in registration order. A later entry for a node
// replaces an earlier one, so a finished page takes over from its placeholder.
class PageRegistry {
public:
  // A page whose selection would load or refresh it must be able to: an
  // entry that cannot is refused (std::invalid_argument) when it is added.
  void add(PageEntry entry);
  template <class P>
  void add(int node, OnSelect onSelect) { add(MakePage<P>(node, onSelect)); }
  const PageEntry *find(int node) const;
  const std::vector<PageEntry> &entries() const { return entries_; }

private:
  std::vector<PageEntry> entries_;
};

// Every page of the program with its node; placeholders where a page is yet to come.
void RegisterShellPages(PageRegistry &registry);

}  // namespace vr8

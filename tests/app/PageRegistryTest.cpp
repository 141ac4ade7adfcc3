/*
 * Tests that each navigation node gets its page from a registry, and that the selection mode a
 * page is registered with must match what the page can do. The registry finds a page's load,
 * refresh and column-width members by name, and a later page for a node replaces the shell's
 * placeholder. In a running window, selecting a node loads or refreshes its page, and loading a
 * file reloads the page in view. The event page's column widths are kept from one window to the
 * next.
 */
#include "ShellFixture.h"

#include "app/MainToolbar.h"
#include "app/NavigationTree.h"
#include "app/PageArea.h"
#include "app/ShellPages.h"

#include "../support/TempDir.h"

#include <QAction>
#include <QLabel>

namespace vr8::test {
namespace {

using namespace Qt::StringLiterals;

// A page as the subsystems write them: built from the model, loads from it.
class CountingPage : public QWidget {
public:
  explicit CountingPage(DeviceModel &model) : model_(model) {}
  // Each call adds one and keeps the first panel byte, so a test can tell how often the page was
  // loaded and what the model held at that load.
  void load(DeviceModel &model) {
    ++loads;
    seen = model.PanelImage[0];
  }
  void refresh() { ++refreshes; }
  std::vector<int> columnWidths() const { return widths; }
  void setColumnWidths(const std::vector<int> &w) { widths = w; }

  // Public so the tests can read them after casting the page back from the page area.
  int loads = 0, refreshes = 0;
  quint8 seen = 0;
  std::vector<int> widths;

private:
  DeviceModel &model_;
};

// Offers no load, refresh or column widths, so only its creation can be found.
class BarePage : public QLabel {};

TEST(PageRegistry, FindsWhatAPageOffersByName) {
  const PageEntry counting = MakePage<CountingPage>(kNodeOptions, OnSelect::Load);
  EXPECT_TRUE(counting.load && counting.refresh && counting.columnWidths && counting.setColumnWidths);
  const PageEntry bare = MakePage<BarePage>(kNodeInputs, OnSelect::Nothing);
  EXPECT_TRUE(bare.create);
  EXPECT_FALSE(bare.load || bare.refresh || bare.columnWidths);
}

TEST(PageRegistry, APageThatCannotDoWhatItsSelectionAsksIsRefused) {
  PageRegistry registry;
  // Load and Refresh each need the matching member on the page, and add throws
  // std::invalid_argument without it; Nothing needs no member.
  EXPECT_THROW(registry.add<BarePage>(kNodeOptions, OnSelect::Load), std::invalid_argument);
  EXPECT_THROW(registry.add<BarePage>(kNodeOptions, OnSelect::Refresh), std::invalid_argument);
  EXPECT_NO_THROW(registry.add<BarePage>(kNodeOptions, OnSelect::Nothing));
}

TEST(PageRegistry, LaterPageForANodeTakesOverFromItsPlaceholder) {
  PageRegistry registry;
  RegisterShellPages(registry);
  // The shell's placeholders make up this count, so replacing one must leave it unchanged.
  const size_t count = registry.entries().size();
  registry.add<CountingPage>(kNodeOptions, OnSelect::Load);
  EXPECT_EQ(registry.entries().size(), count);
  EXPECT_FALSE(registry.find(kNodeOptions)->create == nullptr);
  EXPECT_EQ(registry.find(kNodeOptions)->onSelect, OnSelect::Load);
  // The service node gets no placeholder, so find returns null for it.
  EXPECT_EQ(registry.find(kNodeService), nullptr);
}

using PageSelectionTest = ShellFixture;

// Passed to open as the page setup, and run again on a fresh registry for the second window.
void countingPages(PageRegistry &r) {
  r.add<CountingPage>(kNodeOptions, OnSelect::Load);
  r.add<CountingPage>(kNodeEvents, OnSelect::Refresh);
}

TEST_F(PageSelectionTest, SelectingANodeRunsItsPagesAction) {
  giveDevicesMemory();
  MainWindow &w = open(false, countingPages);
  auto &options = *static_cast<CountingPage *>(w.pages()->page(kNodeOptions));
  auto &events = *static_cast<CountingPage *>(w.pages()->page(kNodeEvents));
  EXPECT_EQ(options.loads, 1);  // node 1 is selected at start
  // Changed before reselecting, so the next load must read the model again to see 0x42.
  model.PanelImage[0] = 0x42;
  w.tree()->selectNode(kNodeEvents);
  EXPECT_EQ(events.refreshes, 1);
  EXPECT_EQ(events.loads, 0);
  w.tree()->selectNode(kNodeOptions);
  EXPECT_EQ(options.loads, 2);
  EXPECT_EQ(options.seen, 0x42);
}

TEST_F(PageSelectionTest, LoadedFileIsShownOnThePageInView) {
  TempDir temp;
  giveDevicesMemory();
  MainWindow &w = open(false, countingPages);
  auto &options = *static_cast<CountingPage *>(w.pages()->page(kNodeOptions));
  model.PanelImage[0] = 0x17;
  ASSERT_TRUE(SaveImages(model, temp.path(u"x.r8j"_s)));
  // Cleared so that seen can be 0x17 only if the toolbar's load read the file back into the model.
  model.PanelImage[0] = 0;
  dialogs.answers = {temp.path(u"x.r8j"_s)};
  w.toolbar()->load->trigger();
  // One load at start-up and one after the file arrived.
  EXPECT_EQ(options.loads, 2);
  EXPECT_EQ(options.seen, 0x17);
}

TEST_F(PageSelectionTest, EventPageKeepsTheColumnWidthsBetweenRuns) {
  {
    MainWindow &w = open(true, countingPages);
    auto &events = *static_cast<CountingPage *>(w.pages()->page(kNodeEvents));
    // A first run with no kept widths gets the event page's defaults.
    EXPECT_EQ(events.widths, (std::vector<int>{45, 48, 46, 395, -1, 145, 64}));
    events.widths = {40, 41, 42, 300, -1, 100, 90};
    // Closing this window inside the scope keeps its widths before the second window is built.
    w.close();
  }
  // A new registry gives the second window new pages, so the widths can only come from what was
  // kept.
  PageRegistry again;
  countingPages(again);
  MainWindow w({model, link, file, dialogs, again, codes}, true);
  EXPECT_EQ(static_cast<CountingPage *>(w.pages()->page(kNodeEvents))->widths,
            (std::vector<int>{40, 41, 42, 300, 1, 100, 90}));  // widths are kept as magnitudes
}

TEST(ShellPages, GroupNodesShowTheirDevicesPicture) {
  // Each photo kind gives a picture that is not null.
  PicturePage panel(Photo::Panel, u"VR-8 P Vuda"_s);
  EXPECT_FALSE(panel.picture().isNull());
  PicturePage module(Photo::Module, u"REDE-Z2 Arev"_s);
  EXPECT_FALSE(module.picture().isNull());
}

}  // namespace
}  // namespace vr8::test

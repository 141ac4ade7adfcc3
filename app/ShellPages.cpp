/*
 * Defines the two fallback pages and registers every page the shell can show against its
 * navigation node. RegisterShellPages gives the registry picture pages for the panel and module
 * groups and finished pages through add<T>, each with its OnSelect mode. Two custom entries have
 * create functions that read the PageContext. PicturePage paints a photograph scaled to fit above
 * a caption band, and PlaceholderPage centres a title and text.
 */
#include "app/ShellPages.h"

#include "app/NavigationNodes.h"
#include "app/PageRegistry.h"
#include "events/EventsPage.h"
#include "binding/RawImageView.h"
#include "link/LinkLogPage.h"
#include "module/RemoteUpdatePage.h"
#include "module/SmsControlPage.h"
#include "module/SmsNotificationPage.h"
#include "module/StationsPage.h"
#include "module/TelephonePage.h"
#include "panel/InputsPage.h"
#include "panel/MonitoringPage.h"
#include "panel/OptionsPage.h"
#include "panel/OutputsPage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace vr8 {
namespace {

// The caption band at the bottom and the margin kept around the photograph, in pixels.
constexpr int kCaptionHeight = 40;
constexpr int kMargin = 16;

PageEntry pictureEntry(int node, Photo photo, const QString &caption) {
  PageEntry e;
  e.node = node;
  // Photo and caption are captured by value, so each call builds a fresh page with the same
  // picture.
  e.create = [photo, caption](PageContext &) { return new PicturePage(photo, caption); };
  return e;
}

// The log page sends single requests through the sequencer; without a device
// link it has nothing to show.
PageEntry linkLogEntry() {
  PageEntry e;
  e.node = kNodeLog;
  // With no sequencer in the context, a placeholder page says there is no connection.
  e.create = [](PageContext &c) -> QWidget * {
    if (c.sequencer) return new LinkLogPage(*c.sequencer, c.model);
    return new PlaceholderPage(QStringLiteral("log"), QCoreApplication::translate("ShellPages", "Brak połączenia z urządzeniami."));
  };
  return e;
}

// The event grid has 4 columns, or 7 in service mode.
PageEntry eventsEntry() {
  // MakePage supplies the node and the Load mode; only create is replaced, so the context's column
  // count reaches the page.
  PageEntry e = MakePage<EventsPage>(kNodeEvents, OnSelect::Load);
  e.create = [](PageContext &c) -> QWidget * { return new EventsPage(c.model, c.eventColumnCount); };
  return e;
}

}  // namespace

PicturePage::PicturePage(Photo photo, const QString &caption, QWidget *parent)
    : QWidget(parent), picture_(LoadPhoto(photo)), caption_(caption) {
  setObjectName(QStringLiteral("picturePage"));
}

void PicturePage::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  // Example: a 400×300 widget gives an area from (16, 16) that is 368 wide and 228 tall, leaving
  // the caption band below it.
  const QRect area = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin - kCaptionHeight);
  if (!picture_.isNull() && area.isValid()) {
    QSize size = picture_.size();
    // A picture is only shrunk, never enlarged. Example: 736×456 into 368×228 becomes 368×228,
    // while a 200×100 picture keeps its size.
    if (size.width() > area.width() || size.height() > area.height())
      size.scale(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    target.moveCenter(area.center());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Four translucent layers are offset 3 px down and right and shrink from 4 to 1 px beyond the
    // target, so they overlap and darken toward the picture's lower right.
    for (int i = 4; i > 0; --i)  // a soft shadow, so the photograph sits on the page
      p.fillRect(target.adjusted(-i + 3, -i + 3, i + 3, i + 3), QColor(0, 0, 0, 10));
    p.drawImage(target, picture_);
    p.setPen(QColor(0x90, 0x96, 0x9C));
    // Shrinking by one pixel keeps the border inside the target rectangle.
    p.drawRect(target.adjusted(0, 0, -1, -1));
  }
  QFont font = p.font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.3);
  p.setFont(font);
  // The caption is drawn even when the photograph failed to load or the area is too small.
  p.drawText(QRect(0, height() - kMargin - kCaptionHeight, width(), kCaptionHeight),
             Qt::AlignCenter, caption_);
}

PlaceholderPage::PlaceholderPage(const QString &title, const QString &contents, QWidget *parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("placeholderPage"));
  auto *layout = new QVBoxLayout(this);
  auto *heading = new QLabel(title, this);
  QFont font = heading->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.6);
  heading->setFont(font);
  // The translated note is appended after the given contents.
  auto *text = new QLabel(contents + QCoreApplication::translate("ShellPages", "\n\nTa strona jest w przygotowaniu."), this);
  text->setWordWrap(true);
  for (QLabel *label : {heading, text}) label->setAlignment(Qt::AlignCenter);
  // The stretches above and below centre the title and text vertically.
  layout->addStretch();
  layout->addWidget(heading);
  layout->addWidget(text);
  layout->addStretch();
}

void RegisterShellPages(PageRegistry &r) {
  // Group nodes show the device's photograph with a translated caption.
  r.add(pictureEntry(kNodePanel, Photo::Panel, QCoreApplication::translate("ShellPages", "Centrala alarmowa VR-8 P Vuda")));
  r.add(pictureEntry(kNodeModule, Photo::Module, QCoreApplication::translate("ShellPages", "Moduł GPRS REDE-Z2 Arev")));

  // Finished pages, one line each (a page for a node replaces its placeholder).
  r.add<OptionsPage>(kNodeOptions, OnSelect::Load);
  r.add<InputsPage>(kNodeInputs, OnSelect::Refresh);
  r.add<OutputsPage>(kNodeOutputs, OnSelect::Load);
  r.add<MonitoringPage>(kNodeMonitoring, OnSelect::Load);
  r.add<TelephonePage>(kNodeTelephone, OnSelect::Load);
  r.add<StationsPage>(kNodeStations, OnSelect::Load);
  r.add<SmsNotificationPage>(kNodeSmsNotification, OnSelect::Load);
  r.add<SmsControlPage>(kNodeSmsControl, OnSelect::Load);
  r.add<RemoteUpdatePage>(kNodeRemoteUpdate, OnSelect::Load);
  r.add(eventsEntry());
  r.add<PanelHexView>(kNodePanelHex, OnSelect::Refresh);
  r.add<ModuleHexView>(kNodeModuleHex, OnSelect::Refresh);
  r.add(linkLogEntry());
}

}  // namespace vr8

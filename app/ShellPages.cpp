#include "app/ShellPages.h"

#include "app/NavigationNodes.h"
#include "app/PageRegistry.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace vr8 {
namespace {

constexpr int kCaptionHeight = 40;
constexpr int kMargin = 16;

PageEntry pictureEntry(int node, Photo photo, const QString &caption) {
  PageEntry e;
  e.node = node;
  e.create = [photo, caption](PageContext &) { return new PicturePage(photo, caption); };
  return e;
}

PageEntry placeholderEntry(int node, const QString &contents) {
  PageEntry e;
  e.node = node;
  e.create = [node, contents](PageContext &) {
    return new PlaceholderPage(QString::fromUtf16(NavigationNodes()[node].text).trimmed(),
                               contents);
  };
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
  const QRect area = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin - kCaptionHeight);
  if (!picture_.isNull() && area.isValid()) {
    QSize size = picture_.size();
    if (size.width() > area.width() || size.height() > area.height())
      size.scale(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    target.moveCenter(area.center());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 4; i > 0; --i)  // a soft shadow, so the photograph sits on the page
      p.fillRect(target.adjusted(-i + 3, -i + 3, i + 3, i + 3), QColor(0, 0, 0, 10));
    p.drawImage(target, picture_);
    p.setPen(QColor(0x90, 0x96, 0x9C));
    p.drawRect(target.adjusted(0, 0, -1, -1));
  }
  QFont font = p.font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.3);
  p.setFont(font);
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
  auto *text = new QLabel(contents + QStringLiteral("\n\nTa strona jest w przygotowaniu."), this);
  text->setWordWrap(true);
  for (QLabel *label : {heading, text}) label->setAlignment(Qt::AlignCenter);
  layout->addStretch();
  layout->addWidget(heading);
  layout->addWidget(text);
  layout->addStretch();
}

void RegisterShellPages(PageRegistry &r) {
  r.add(pictureEntry(kNodePanel, Photo::Panel, QStringLiteral("Centrala alarmowa VR-8 P Vuda")));
  r.add(placeholderEntry(kNodeOptions, QStringLiteral(
      "Opcje klawiatury, dialera i serwisu, nazwy wejść i użytkowników, hasła.")));
  r.add(placeholderEntry(kNodeInputs, QStringLiteral(
      "Tabela pięciu wejść: typ linii, reakcja, czułość, opcje.")));
  r.add(placeholderEntry(kNodeOutputs, QStringLiteral("Typy i czasy działania trzech wyjść.")));
  r.add(placeholderEntry(kNodeMonitoring, QStringLiteral(
      "Telefony stacji monitorującej, formaty transmisji, identyfikator, testy.")));
  r.add(placeholderEntry(kNodeEvents, QStringLiteral("Rejestr zdarzeń centrali, od najnowszego.")));
  r.add(pictureEntry(kNodeModule, Photo::Module, QStringLiteral("Moduł GPRS REDE-Z2 Arev")));
  r.add(placeholderEntry(kNodeTelephone, QStringLiteral(
      "Telefony użytkowników, opcje GSM i SMS modułu.")));
  r.add(placeholderEntry(kNodeStations, QStringLiteral(
      "Stacje monitorujące GPRS: tryby, adresy, porty, klucze, identyfikatory.")));
  r.add(placeholderEntry(kNodeSmsNotification, QStringLiteral(
      "Powiadamianie SMS o zdarzeniach (kody Contact ID).")));
  r.add(placeholderEntry(kNodeSmsControl, QStringLiteral("Polecenia sterowania SMS i format SMS.")));
  r.add(placeholderEntry(kNodeRemoteUpdate, QStringLiteral(
      "Ustawienia zdalnej aktualizacji oprogramowania modułu.")));
  r.add(placeholderEntry(kNodePanelHex, QStringLiteral("Pamięć centrali szesnastkowo.")));
  r.add(placeholderEntry(kNodeModuleHex, QStringLiteral("Pamięć modułu szesnastkowo.")));
  r.add(placeholderEntry(kNodeLog, QStringLiteral("Dziennik komunikacji i przyciski testowe.")));
}

}  // namespace vr8

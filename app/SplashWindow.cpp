/*
 * Builds a fixed-size, frameless black dialog with a scaled photograph on the left and two white
 * labels on the right. The labels keep the line breaks the texts carry, and their widest line
 * decides how far left the texts start. The picture fills whatever width remains. centreOn
 * positions the window over a widget or the primary screen, and any mouse press accepts the
 * dialog.
 */
#include "app/SplashWindow.h"

#include "app/AppVersion.h"
#include "app/ShellPictures.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace vr8 {
namespace {

constexpr int kMargin = 8;               // between the picture, the texts and the edge
constexpr int kDesignTextLeft = 194;     // beside the whole picture, when the texts fit there
// 403 − 194 − 10 = 199 pixels of text width when the texts fit the design.
constexpr int kDesignTextWidth = SplashWindow::kWidth - kDesignTextLeft - 10;

// A label's text breaks where the text has a carriage return, and nowhere else.
QLabel *whiteLabel(QWidget *parent, const QString &text) {
  // A copy is changed, turning carriage returns into the newlines QLabel breaks on; with word wrap
  // off, lines break nowhere else.
  auto *label = new QLabel(QString(text).replace(u'\r', u'\n'), parent);
  label->setObjectName(QStringLiteral("splashText"));
  label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  label->setWordWrap(false);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// Each newline-separated line is measured on its own, because with wrapping off the widest one
// sets the label's width.
int widestLine(const QLabel &label) {
  const QFontMetrics metrics(label.font());
  int widest = 0;
  for (const QString &line : label.text().split(u'\n'))
    widest = qMax(widest, metrics.horizontalAdvance(line));
  return widest;
}

}  // namespace

QString SplashWindow::titleText() {
  return QCoreApplication::translate("SplashWindow", "Program konfiguracyjny systemu") + u'\r' + QCoreApplication::translate("SplashWindow", "VR8 Vuda");
}

QString SplashWindow::versionText(const QString &version) {
  // A space and two line breaks separate the version from the second line.
  return QCoreApplication::translate("SplashWindow", "Wersja: ") + version + u' ' + u'\r' + u'\r' +
         QCoreApplication::translate("SplashWindow", "Kavlo Systemy Alarmowe, ") + BuildDate() + u' ';
}

SplashWindow::SplashWindow(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog) {
  setFixedSize(kWidth, kHeight);
  setWindowTitle(QStringLiteral("VR8+/Q2+"));
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);

  QLabel *title = whiteLabel(this, titleText());
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPixelSize(16);
  title->setFont(bold);
  QLabel *version = whiteLabel(this, versionText(ProgramVersionText()));

  // The texts keep their own lines; where this system's fonts need more room
  // than the design gave them, the picture beside them gets narrower.
  const int textWidth = qMax(kDesignTextWidth, qMax(widestLine(*title), widestLine(*version)) + 2);
  // Example: a widest line of 250 gives a textWidth of 252 and a textLeft of min(194, 403 − 8 −
  // 252) = 143, leaving the picture 135 px; when the texts fit, textLeft stays 194 and the picture
  // gets 186.
  const int textLeft = qMin(kDesignTextLeft, kWidth - kMargin - textWidth);
  // The vertical positions and heights are fixed; only the left edge and the width adapt.
  title->setGeometry(textLeft, 58, textWidth, 90);
  version->setGeometry(textLeft, 190, textWidth, 100);

  auto *picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("splashPicture"));
  picture->setGeometry(0, 0, textLeft - kMargin, kHeight);
  picture->setAlignment(Qt::AlignCenter);
  // The photograph is scaled to the label's size, keeping its aspect ratio, and centred in it.
  picture->setPixmap(QPixmap::fromImage(LoadPhoto(Photo::Splash).scaled(
      picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void SplashWindow::centreOn(const QWidget *over) {
  // frameGeometry includes the owner's window frame, so the splash centres on the whole window.
  const QRect area = over ? over->frameGeometry()
                          : QGuiApplication::primaryScreen()->availableGeometry();
  // rect() is in local coordinates, so subtracting its centre puts the two centres together.
  move(area.center() - rect().center());
}

// Any mouse button accepts the dialog, which ends a modal exec.
void SplashWindow::mousePressEvent(QMouseEvent *) { accept(); }

}  // namespace vr8

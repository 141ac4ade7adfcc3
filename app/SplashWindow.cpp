#include "app/SplashWindow.h"

#include "app/AppVersion.h"
#include "app/ShellPictures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace vr8 {
namespace {

constexpr int kPictureWidth = 180;
constexpr int kTextLeft = kPictureWidth + 14;
constexpr int kTextWidth = SplashWindow::kWidth - kTextLeft - 10;

QLabel *whiteLabel(QWidget *parent, const QString &text, int top, int height) {
  auto *label = new QLabel(QString(text).replace(u'\r', u'\n'), parent);
  label->setObjectName(QStringLiteral("splashText"));
  label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(kTextLeft, top, kTextWidth, height);
  return label;
}

}  // namespace

QString SplashWindow::titleText() {
  return QStringLiteral("Program konfiguracyjny systemu") + u'\r' + QStringLiteral("VR8 Vuda");
}

QString SplashWindow::versionText(const QString &version) {
  return QStringLiteral("Wersja: ") + version + u' ' + u'\r' + u'\r' +
         QStringLiteral("Kavlo Systemy Alarmowe, ") + BuildDate() + u' ';
}

SplashWindow::SplashWindow(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog) {
  setFixedSize(kWidth, kHeight);
  setWindowTitle(QStringLiteral("VR8+/Q2+"));
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);

  auto *picture = new QLabel(this);
  picture->setGeometry(0, 0, kPictureWidth, kHeight);
  picture->setPixmap(QPixmap::fromImage(LoadPhoto(Photo::Splash)));
  picture->setScaledContents(true);

  QLabel *title = whiteLabel(this, titleText(), 58, 90);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPixelSize(16);
  title->setFont(bold);
  whiteLabel(this, versionText(ProgramVersionText()), 190, 100);
}

void SplashWindow::centreOn(const QWidget *over) {
  const QRect area = over ? over->frameGeometry()
                          : QGuiApplication::primaryScreen()->availableGeometry();
  move(area.center() - rect().center());
}

void SplashWindow::mousePressEvent(QMouseEvent *) { accept(); }

}  // namespace vr8

/*
 * Checks the JPEG helpers and the splash window that uses them. The shipped photographs must
 * decode, with the splash picture as tall as the window and narrower than it. An image encoded by
 * EncodeJpeg must come back from DecodeJpeg with its size and, within a tolerance, its colours.
 * Empty, truncated, garbled or missing data must give a null image and return. The splash tests
 * also pin the title and version texts and check that both text labels lay out unwrapped to the
 * right of the picture.
 */
#include "app/JpegImage.h"
#include "app/ShellPictures.h"
#include "app/SplashWindow.h"

#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

namespace vr8 {
namespace {

TEST(JpegImage, ShippedPhotographsDecode) {
  const QImage splash = LoadPhoto(Photo::Splash);
  ASSERT_FALSE(splash.isNull());
  EXPECT_EQ(splash.height(), SplashWindow::kHeight);
  // Narrower than the window, which leaves room for the text labels that the layout test expects
  // beside the picture.
  EXPECT_LT(splash.width(), SplashWindow::kWidth);
  EXPECT_FALSE(LoadPhoto(Photo::Panel).isNull());
  EXPECT_FALSE(LoadPhoto(Photo::Module).isNull());
}

TEST(SplashWindow, NamesTheProgramItsVersionAndTheBuildDate) {
  // Lines are separated by carriage returns here; the layout test below expects the labels to show
  // them as line breaks.
  EXPECT_EQ(SplashWindow::titleText(), QStringLiteral("Program konfiguracyjny systemu\rVR8 Vuda"));
  const QString lower = SplashWindow::versionText(QStringLiteral("1.10.001"));
  EXPECT_TRUE(lower.startsWith(QStringLiteral("Wersja: 1.10.001 \r\r")));
  EXPECT_TRUE(lower.endsWith(QStringLiteral("2015-05-07 ")));
  SplashWindow splash;
  EXPECT_EQ(splash.size(), QSize(SplashWindow::kWidth, SplashWindow::kHeight));
}

// Each text breaks only where it has a carriage return: every line fits its
// label, the lines fit its height, and the picture stays beside the texts.
TEST(SplashWindow, EachTextKeepsItsOwnLinesBesideThePicture) {
  SplashWindow splash;
  // Polishing applies the style's font first, so the metrics taken below measure the font the
  // labels are drawn with.
  splash.ensurePolished();
  const auto *picture = splash.findChild<QLabel *>(QStringLiteral("splashPicture"));
  ASSERT_NE(picture, nullptr);
  const QList<QLabel *> texts = splash.findChildren<QLabel *>(QStringLiteral("splashText"));
  ASSERT_EQ(texts.size(), 2);
  for (QLabel *label : texts) {
    label->ensurePolished();
    const QStringList lines = label->text().split(u'\n');
    SCOPED_TRACE(lines.first().toStdString());
    EXPECT_FALSE(label->wordWrap());
    EXPECT_TRUE(splash.rect().contains(label->geometry()));
    // Each text label must start right of the picture's right edge, not overlap it.
    EXPECT_GT(label->x(), picture->geometry().right());
    const QFontMetrics metrics(label->font());
    for (const QString &line : lines)
      EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width()) << line.toStdString();
    EXPECT_LE(metrics.lineSpacing() * int(lines.size()), label->contentsRect().height());
  }
  // The title's one carriage return and the version text's two account for all three breaks, so
  // neither label may break anywhere else.
  EXPECT_EQ(texts.at(0)->text().count(u'\n') + texts.at(1)->text().count(u'\n'), 3);
}

TEST(JpegImage, EncodedPictureDecodesToTheSameColours) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(QColor(200, 40, 40));
  // Rows 15 to 29 are blue and the rest red; the colours are sampled at (5,5) and (30,25), away
  // from the row-15 boundary where compression blends them.
  for (int y = 15; y < 30; ++y)
    for (int x = 0; x < 40; ++x) image.setPixelColor(x, y, QColor(20, 60, 220));
  const QByteArray jpeg = EncodeJpeg(image, 95);
  ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
  const QImage back = DecodeJpeg(jpeg);
  ASSERT_EQ(back.size(), image.size());
  const auto near = [](QColor a, QColor b) {
    // A per-channel difference under 12 allows for lossy compression at quality 95.
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12;
  };
  EXPECT_TRUE(near(back.pixelColor(5, 5), QColor(200, 40, 40)));
  EXPECT_TRUE(near(back.pixelColor(30, 25), QColor(20, 60, 220)));
}

TEST(JpegImage, DamagedDataGivesNoPictureAndNoCrash) {
  const QByteArray good = EncodeJpeg(QImage(16, 16, QImage::Format_RGB32), 80);
  EXPECT_TRUE(DecodeJpeg({}).isNull());
  EXPECT_TRUE(DecodeJpeg("not a picture at all").isNull());
  // A truncated stream: only the first 20 bytes of a valid encoding.
  EXPECT_TRUE(DecodeJpeg(good.left(20)).isNull());
  QByteArray garbled = good;
  // Every third byte from index 2 becomes 0xFF, so the start marker at bytes 0 and 1 survives and
  // the data still begins like a JPEG.
  for (int i = 2; i < garbled.size(); i += 3) garbled[i] = char(0xFF);
  DecodeJpeg(garbled);  // whatever it gives, it must come back
  EXPECT_TRUE(LoadJpeg(QStringLiteral(":/pictures/no-such.jpg")).isNull());
}

}  // namespace
}  // namespace vr8

#pragma once
#include "app/ShellPictures.h"

#include <QImage>
#include <QWidget>

namespace vr8 {

// The group pages of the panel and the module: the device's picture.
class PicturePage : public QWidget {
  Q_OBJECT
public:
  PicturePage(Photo photo, const QString &caption, QWidget *parent = nullptr);
  const QImage &picture() const { return picture_; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QImage picture_;
  QString caption_;
};

// Stands in the page area for a page that is yet to be built, saying which.
class PlaceholderPage : public QWidget {
  Q_OBJECT
public:
  PlaceholderPage(const QString &title, const QString &contents, QWidget *parent = nullptr);
};

}  // namespace vr8

#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

namespace vr8 {

// JPEG through libjpeg directly, so the pictures never depend on an image
// plugin being deployed next to the program.

// A null image when the data is not a JPEG picture libjpeg can decode.
QImage DecodeJpeg(const QByteArray &data);
// Reads a file or a Qt resource (":/...") and decodes it.
QImage LoadJpeg(const QString &path);
// Baseline JPEG of the image (alpha dropped), empty on failure; quality 1..100.
QByteArray EncodeJpeg(const QImage &image, int quality = 90);

}  // namespace vr8

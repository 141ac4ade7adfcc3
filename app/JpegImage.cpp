/*
 * Decodes and encodes JPEG data in memory with libjpeg, turning its fatal errors into an empty
 * result. Each call points libjpeg's error handler at a longjmp back to a setjmp taken before any
 * libjpeg work. There the codec object is destroyed and a null image or an empty array is
 * returned. Decoding reads one scanline at a time straight into a QImage, while encoding first
 * converts to packed RGB and feeds its rows to a memory destination.
 */
#include "app/JpegImage.h"

#include <QFile>

#include <csetjmp>
#include <cstdlib>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

namespace vr8 {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back to the set-up point of the call in progress.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// Installed as error_exit. info->err points at the manager, which is the first member of
// JpegErrors, so the cast reaches the jump buffer beside it.
[[noreturn]] void jumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors *>(info->err)->jump, 1);
}

void ignoreMessage(j_common_ptr) {}

void useErrors(JpegErrors &errors) {
  jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jumpOnError;
  // Warnings and messages are dropped instead of being printed to stderr by the default handler.
  errors.manager.output_message = ignoreMessage;
}

// Everything a jump can leave half-done lives on the heap, reached through a
// pointer that is set before the jump point and never changed after it.
struct Decoder {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  QImage image;
};

struct Encoder {
  jpeg_compress_struct info{};
  JpegErrors errors{};
  unsigned char *buffer = nullptr;
  unsigned long size = 0;
};

}  // namespace

QImage DecodeJpeg(const QByteArray &data) {
  if (data.isEmpty()) return {};
  const auto d = std::make_unique<Decoder>();
  d->info.err = &d->errors.manager;
  useErrors(d->errors);
  if (setjmp(d->errors.jump)) {
    jpeg_destroy_decompress(&d->info);
    return {};
  }
  jpeg_create_decompress(&d->info);
  jpeg_mem_src(&d->info, reinterpret_cast<const unsigned char *>(data.constData()),
               static_cast<unsigned long>(data.size()));
  jpeg_read_header(&d->info, TRUE);
  // Asks for three bytes per pixel so that each output row fills exactly one Format_RGB888
  // scanline.
  d->info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&d->info);
  d->image = QImage(int(d->info.output_width), int(d->info.output_height), QImage::Format_RGB888);
  // A size that QImage cannot allocate takes the same exit as a libjpeg error.
  if (d->image.isNull()) std::longjmp(d->errors.jump, 1);
  while (d->info.output_scanline < d->info.output_height) {
    JSAMPROW row = d->image.scanLine(int(d->info.output_scanline));
    jpeg_read_scanlines(&d->info, &row, 1);
  }
  jpeg_finish_decompress(&d->info);
  jpeg_destroy_decompress(&d->info);
  return d->image.convertToFormat(QImage::Format_RGB32);
}

QImage LoadJpeg(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return DecodeJpeg(file.readAll());
}

QByteArray EncodeJpeg(const QImage &image, int quality) {
  if (image.isNull()) return {};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  const auto e = std::make_unique<Encoder>();
  e->info.err = &e->errors.manager;
  useErrors(e->errors);
  if (setjmp(e->errors.jump)) {
    jpeg_destroy_compress(&e->info);
    // jpeg_mem_dest allocated the buffer with malloc, so free releases it both on this path and on
    // success.
    std::free(e->buffer);
    return {};
  }
  jpeg_create_compress(&e->info);
  jpeg_mem_dest(&e->info, &e->buffer, &e->size);
  e->info.image_width = JDIMENSION(rgb.width());
  e->info.image_height = JDIMENSION(rgb.height());
  e->info.input_components = 3;
  e->info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&e->info);
  // Out-of-range qualities are clamped: 0 becomes 1 and 150 becomes 100.
  jpeg_set_quality(&e->info, qBound(1, quality, 100), TRUE);
  jpeg_start_compress(&e->info, TRUE);
  while (e->info.next_scanline < e->info.image_height) {
    JSAMPROW row = const_cast<uchar *>(rgb.constScanLine(int(e->info.next_scanline)));
    jpeg_write_scanlines(&e->info, &row, 1);
  }
  jpeg_finish_compress(&e->info);
  // Copied out before the codec is destroyed and the buffer freed.
  QByteArray out(reinterpret_cast<const char *>(e->buffer), qsizetype(e->size));
  jpeg_destroy_compress(&e->info);
  std::free(e->buffer);
  return out;
}

}  // namespace vr8

#pragma once
#include <QImage>

#include <vector>

namespace draw {

struct NamedImage {
  const char *file;
  QImage image;
};

// The toolbar, connection and tree pictures, each under its file name.
std::vector<NamedImage> ToolbarIcons();

}  // namespace draw

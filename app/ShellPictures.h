#pragma once
#include "app/IdleRules.h"

#include <QIcon>
#include <QImage>

namespace vr8 {

// The program's pictures, shipped in the executable's resources: photographs
// as JPEG (decoded by our libjpeg loader), icons with transparency as PNG.

enum class Photo { Splash, Panel, Module };
enum class ToolIcon { Load, Save, Read, Write, Clock, Events, Stop, Ports };

// Resource path of a photograph (":/pictures/...jpg").
QString PhotoPath(Photo photo);
QImage LoadPhoto(Photo photo);
QIcon LoadToolIcon(ToolIcon icon);
QIcon LoadConnectionIcon(ConnectionImage image);
// A tree node's picture: image index 0 (plain) or 2 (modified); the icon's
// selected form is image index + 1.
QIcon LoadTreeIcon(int imageIndex);
QIcon LoadProgramIcon();

}  // namespace vr8

#pragma once
#include "images/DeviceModel.h"
#include "images/Field.h"
#include "binding/PageServices.h"
#include "tests/support/WidgetShot.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vr8 {
class EditorPage;
}

namespace vr8::test {

// Every editor page of the program, panel pages first, in the tree's order.
std::vector<std::unique_ptr<EditorPage>> allEditorPages(PageServices &services);

// The images, the Contact ID codes and the page services of one test, with
// every message the pages show and every user edit they report.
struct PagesFixture : ::testing::Test {
  DeviceModel model;
  CodeList codes;
  PageServices services{model, codes};
  QStringList messages;
  int edits = 0;

  PagesFixture() {
    services.showMessage = [this](const QString &text) { messages << text; };
    services.edited = [this](const EditSnapshot &) { ++edits; };
  }

  // Both images and baselines of a device hold `image`, as after a read.
  void read(Device device, const Image &image) {
    model.image(device) = image;
    model.baseline(device) = image;
  }
  QString shown(const QString &key) const { return ShowField(model, *FindField(key)); }
  bool differs(const QString &key) const { return FieldDiffers(model, *FindField(key)); }
};

// A panel as a real site might hold it: names, numbers, codes.
Image RealisticPanel();
// A module as a real site might hold it: access, telephones, stations,
// formats, SMS events with their codes, commands, update settings.
Image RealisticModule();
// The Contact ID codes of the program's own code file, as start-up loads them.
CodeList InstalledCodes();
Image FilledImage(quint8 byte);

// Saves what the widget shows to <bin>/page-shots/<name>.png, to be looked at.
inline void SavePageShot(QWidget &widget, const QString &name) {
  SaveWidgetShot(widget, QStringLiteral("page-shots"), name);
}

}  // namespace vr8::test

QT_BEGIN_NAMESPACE
// Failures print texts as text, not as bytes.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

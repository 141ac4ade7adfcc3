#pragma once
#include "images/DeviceModel.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace vr8 {

struct Field;

// One encoding: how image bytes become the text a control shows, and how a
// control's value goes back into the image with the clamping and
// normalisation of that control's store step. Written once per encoding;
// every page, the command-line tool and the tests go through it.
struct FieldCodec {
  // Name listed by `vr8q2-cli fields` ("byte", "phone", ...); bit encodings
  // add their bit numbers (see EncodingText).
  const char *name;
  // The value as the control shows it: check box "1"/"0", radio or combo item
  // index, spin value in its shown unit, texts as displayed. `image` may be a
  // baseline, so it must only read the field's own bytes.
  QString (*show)(const Field &field, const Image &image);
  // Stores a control value into the working image(s) of `model`. Returns an
  // empty string when stored, otherwise why the control could not hold the
  // value (nothing is changed then).
  QString (*store)(const Field &field, DeviceModel &model, const QString &value);
  // Whether the field is a pending edit. Null: the shown values of image and
  // baseline are compared.
  bool (*differs)(const Field &field, const Image &image, const Image &baseline) = nullptr;
};

// One setting of a device memory map.
struct Field {
  QString key;  // stable, lower-case, dotted: "panel.input3.name"
  Device device = Device::Panel;
  int offset = 0;  // device address of the first byte
  int width = 1;   // bytes
  const FieldCodec *codec = nullptr;
  QString caption;  // the Polish text shown beside the control
  int bitLo = 0, bitHi = 0;  // bit encodings: the bits of the byte at `offset`
  int min = 0, max = 0;      // range of the control in its shown unit
  QStringList items;         // radio or combo items, by index
  int param = 0;             // encoding-specific (a sub-field, an index)
  // Page loaders run every control's store step once, which normalises the
  // stored bytes; grid cells are only painted and keep the bytes as they are.
  bool storeOnLoad = true;
};

// "bit:N", "bits:LO-HI" for bit encodings, otherwise the codec's name.
QString EncodingText(const Field &field);

// The value as the control would show it, from the image or from the baseline.
QString ShowField(const DeviceModel &model, const Field &field, bool fromBaseline = false);
// Stores like the control's store step; empty result = stored, else the reason.
QString StoreField(DeviceModel &model, const Field &field, const QString &value);
// Whether the control is painted in the changed colour.
bool FieldDiffers(const DeviceModel &model, const Field &field);
// What a page loader does: shows the value, then runs the store step once.
void LoadField(DeviceModel &model, const Field &field);

// Both maps, panel first, in the order of their tables.
const std::vector<Field> &AllFields();
const Field *FindField(const QString &key);

// Defined by the panel and module subsystems.
const std::vector<Field> &PanelFields();
const std::vector<Field> &ModuleFields();

}  // namespace vr8

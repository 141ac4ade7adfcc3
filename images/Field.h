#pragma once
#include "images/DeviceModel.h"

#include <QString>
#include <QStringList>
#include <optional>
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

// The kind of control a page shows a field in.
enum class Control {
  None,        // no control of its own: another field's store writes it
  CheckBox,    // "1" checked, "0" clear
  RadioGroup,  // the item index
  ComboBox,    // the item index; -1 shows no selection
  SpinBox,     // a whole number within min..max
  LineEdit,    // a text
  GridCell,    // a cell of a grid, edited in place as a text
};

// Which typed characters a text control lets through (control keys always pass).
enum class KeyFilter {
  Any,
  DialKeys,     // the panel's telephone numbers: 0-9, B-F, *, #, a-d
  CodeKeys,     // upper-cased first: 0-9, A-F (a code byte has no "*" or "#")
  Digits,       // 0-9 and blanks
  PhoneCells,   // the module's telephone numbers: 0-9, #, *, +
  HexDigits,    // upper-cased first: 0-9, A-F (the module's event codes)
  Ascii,        // character codes below 128
  IpAddress,    // 0-9 and "." (an IPv4 address, four octets of up to three digits)
};

// When a field's control takes a value typed by the user.
enum class Editable {
  Always,
  ShowOnly,                // shown, never stored
  Never,                   // hidden and disabled: only the loader stores its value back
  WithRemoteProgramming,   // enabled while "Programowanie zdalne" is checked
  WhenAdvancedPortsShown,  // visible only for module firmware below 2.00
  OnUpdatePage,            // the whole page is disabled (and stores nothing) below 2.00
  NoControl,               // set by another field's store step
};

// One setting of a device memory map, with what its control needs.
struct Field {
  QString key;  // stable, lower-case, dotted: "panel.input3.name"
  Device device = Device::Panel;
  int offset = 0;  // device address of the first byte
  int width = 1;   // bytes
  const FieldCodec *codec = nullptr;
  QString caption;  // the Polish text shown beside the control
  int bitLo = 0, bitHi = 0;  // bit encodings: the bits of the byte at `offset`
  Control control = Control::None;
  int min = 0, max = 0;  // numbers: range in the shown unit; items: 0..count-1
  int step = 1;          // spin boxes: the increment of one arrow click
  int maxLength = 0;     // texts: how many characters the control takes
  QString mask;          // texts: the control's input mask (Qt syntax, its blank after ";"), none when empty
  KeyFilter keys = KeyFilter::Any;
  QStringList items;  // radio or combo items, by index
  Editable editable = Editable::Always;
  // Grid codecs that address a record by its place: the users-grid row of a
  // password, the number of an SMS event, the inputs-grid column of a cell.
  int row = 0, column = 0;
  // A second place the store step writes (an address's kind byte, the
  // advanced-mode port that follows a simple-mode port); 0 for none.
  int linkedOffset = 0;
  // Page loaders run every control's store step once, which normalises the
  // stored bytes; grid cells are only painted and keep the bytes as they are.
  bool storeOnLoad = true;
};

// Whether the field's control takes typed values now (firmware version and
// other settings decide for some module fields); `why` says why not, in Polish.
bool FieldEditable(const DeviceModel &model, const Field &field, QString *why = nullptr);
// A page loader still stores back the shown value of a hidden or disabled
// edit; a disabled update page stores nothing at all.
bool LoaderStoresWhenNotEditable(Editable when);
// Whether typing `ch` into the field's control is let through, and as which
// character (the code keys turn letters to upper case).
std::optional<QChar> FilterKey(const Field &field, QChar ch);

// The text an edit control starts from: the value as shown, except that an
// IPv4 address is edited without the blanks that right-align its octets.
QString EditText(const Field &field, const QString &shown);

// "bit:N", "bits:LO-HI" for bit encodings, otherwise the codec's name.
QString EncodingText(const Field &field);

// The value as the control would show it, from the image or from the baseline.
QString ShowField(const DeviceModel &model, const Field &field, bool fromBaseline = false);
// Stores like the control's store step; empty result = stored, else the reason
// in Polish (nothing is changed then). The value the field shows now is taken
// back unchanged, also by a field that is not editable now or only shown.
// The reason starts with the field's key, as the command-line tool says it.
QString StoreField(DeviceModel &model, const Field &field, const QString &value);
// The same store, its reason without the key.
QString StoreFieldReason(DeviceModel &model, const Field &field, const QString &value);
// A caption as a sentence, an undo item or a screen reader names the
// setting: without the colon that ends it on the page.
QString PlainCaption(const QString &caption);
// A reason as the installer reads it on a page: after the setting's caption.
QString RefusalForPage(const Field &field, const QString &why);
// Whether the control is painted in the changed colour.
bool FieldDiffers(const DeviceModel &model, const Field &field);
// The control's store step run on the value it shows, as a page loader runs
// it: that normalises the field's bytes. A field that is not editable now is
// stored only where a loader stores it (hidden and disabled edits); otherwise
// the reason, as StoreField gives it.
QString NormaliseField(DeviceModel &model, const Field &field);
// What a page loader does: shows the value, then runs the store step once.
void LoadField(DeviceModel &model, const Field &field);

// Both maps, panel first, in the order of their tables.
const std::vector<Field> &AllFields();
const Field *FindField(const QString &key);

// Defined by the panel and module subsystems.
const std::vector<Field> &PanelFields();
const std::vector<Field> &ModuleFields();

}  // namespace vr8

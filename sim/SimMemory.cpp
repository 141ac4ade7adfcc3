/*
 * Produces the simulated devices' starting memory and saves and loads it. Each default setting is
 * given as the text a configuration page shows and goes through the field layer into a
 * `DeviceModel`, as if typed. The code then clears some module fields and reads every field back
 * so that each image holds its settings in normalised form. After that it copies the images out
 * and writes bytes that have no field: the downloading passwords, the event log and the module
 * identifier. Loading and saving reuse the program's file format through a temporary model.
 */
#include "sim/SimMemory.h"

#include "images/ConfigFile.h"
#include "images/Cp1250.h"
#include "images/Field.h"
#include "module/ModuleMap.h"
#include "panel/PanelMap.h"
#include "sim/SimEventLog.h"

namespace vr8::sim {

namespace {

// One setting, given as a field key and its page text.
struct Setting {
  const char *key;
  const char *value;
};

// Values as the configuration pages show them.
constexpr Setting kDefaultSettings[] = {
    {"panel.options.panicalarm", "1"},
    {"panel.options.firealarm", "1"},
    {"panel.options.medicalalarm", "1"},
    {"panel.options.entrysignal", "1"},
    {"panel.options.exitsignal", "1"},
    {"panel.options.alarmsignal", "1"},
    {"panel.options.backlight", "1"},
    {"panel.options.wrongpasswordsevent", "1"},
    {"panel.options.monitoring", "1"},
    {"panel.options.dialling", "1"},
    {"panel.options.phonefaultdelay", "10"},
    {"panel.options.ringcount", "5"},
    {"panel.options.exittime", "30"},
    {"panel.options.keypadalarmtime", "120"},
    {"panel.monitoring.aclossdelay", "30"},
    {"panel.monitoring.panelid", "2A51"},
    {"panel.monitoring.testperiod", "01 dni 00 godz. 00 min."},
    {"panel.monitoring.testtime", "12:00"},
    {"panel.station1.format", "3"},
    {"panel.station1.phone", "0226123456"},
    {"panel.station2.phone", "0226123457"},
    {"panel.downloading.computerphone", "0227654321"},
    {"panel.output1.alarmtime", "180"},
    {"panel.output2.type", "3"},
    {"panel.output2.time", "60"},
    {"panel.input1.linetype", "3"},
    {"panel.input1.reaction", "0"},
    {"panel.input1.entrytime", "30"},
    {"panel.input1.ch", "X"},
    {"panel.input2.linetype", "1"},
    {"panel.input2.reaction", "2"},
    {"panel.input2.p", "X"},
    {"panel.input3.linetype", "3"},
    {"panel.input3.reaction", "1"},
    {"panel.input3.sensitivity", "320"},
    {"panel.input3.a3", "X"},
    {"panel.input4.linetype", "4"},
    {"panel.input4.reaction", "8"},
    {"panel.input5.linetype", "2"},
    {"panel.input5.reaction", "5"},
    {"panel.input5.alm", "X"},
    {"panel.code.input1.alarm", "31"},
    {"panel.code.input2.alarm", "32"},
    {"panel.code.input3.alarm", "33"},
    {"panel.code.input4.alarm", "34"},
    {"panel.code.input5.alarm", "35"},
    {"panel.code.acloss.event", "A1"},
    {"panel.code.acloss.end", "A2"},
    {"panel.input1.name", "Drzwi wejściowe"},
    {"panel.input2.name", "Okno kuchnia"},
    {"panel.input3.name", "Salon czujka"},
    {"panel.input4.name", "Garaż"},
    {"panel.input5.name", "Czujka dymu"},
    {"panel.usera.name", "Administrator"},
    {"panel.usera.password", "1234"},
    {"panel.user1.name", "Jan Kowalski"},
    {"panel.user1.password", "1111"},
    {"panel.user2.name", "Anna Wiśniewska"},
    {"panel.user2.password", "2222"},
    {"panel.user3.name", "Piotr Wójcik"},
    {"panel.user3.password", "3333"},
    {"panel.user4.name", "Małgorzata Zięba"},
    {"panel.user4.password", "4444"},
    {"panel.user5.name", "Sprzątanie"},
    {"panel.user5.password", "5555"},
    {"panel.service.password", "9999"},
    {"module.gsm.pin", "1234"},
    {"module.gsm.smscentre", "+48602951111"},
    {"module.gsm.restarthours", "24"},
    {"module.station1.phone", "+48601000111"},
    {"module.phone.a", "+48600123456"},
    {"module.phone.u1", "+48600654321"},
    {"module.smsconfirm.a", "1"},
    {"module.gprs.apn", "internet"},
    {"module.gprs.dns", "8.8.8.8"},
    {"module.station1.key", "0123456789AB"},
    {"module.station1.gprskey", "12345"},
    {"module.station1.address", "stacja.ochrona.pl"},
    {"module.station1.port", "9000"},
    {"module.station1.mode", "2"},
    {"module.module.remoteprogramming", "1"},
    {"module.module.programmingsms", "PROG"},
    {"module.smsevent1.qualifier", "0"},
    {"module.smsevent1.code", "130"},
    {"module.smsevent1.a", "1"},
    {"module.smsevent1.text", "Wlamanie"},
    {"module.smsevent2.qualifier", "0"},
    {"module.smsevent2.code", "301"},
    {"module.smsevent2.a", "1"},
    {"module.smsevent2.text", "Brak zasilania 230V"},
    {"module.smscontrol1.text", "ZALACZ"},
    {"module.smscontrol2.text", "WYLACZ"},
    {"module.smscontrol3.text", "KASUJ"},
    {"module.smscontrol4.text", "BLOKUJ"},
    {"module.smscontrol5.text", "ODBLOKUJ"},
    {"module.smscontrol6.text", "HASLO"},
    {"module.update.server", "aktualizacje.ochrona.pl"},
    {"module.update.port", "8080"},
    {"module.update.period", "7"},
};

// The two downloading passwords have no editor; the panel has them all the same.
const QByteArray kComputerPassword("\x31\x41\x59\x26\x53\x58\x97\x93", 8);
const QByteArray kPanelPassword("\x27\x18\x28\x18\x28\x45\x90\x45", 8);

// No bounds check: the offset plus the size must lie inside the image.
void Put(Image &image, int offset, const QByteArray &bytes) {
  std::copy(bytes.begin(), bytes.end(), image.begin() + offset);
}

}  // namespace

// Order matters: settings are stored first, then cleared, then normalised. Raw writes happen only
// after the images are copied out, so nothing in the model can overwrite them.
SimMemory DefaultMemory(QStringList *problems) {
  DeviceModel model;
  for (const Setting &s : kDefaultSettings) {
    const Field *field = FindField(QString::fromLatin1(s.key));
    const QString why = field ? StoreField(model, *field, QString::fromUtf8(s.value))
                              : QStringLiteral("no field %1").arg(QString::fromLatin1(s.key));
    // A non-empty return from StoreField is a problem text. Problems are dropped when `problems`
    // is null.
    if (!why.isEmpty() && problems) *problems << why;
  }
  // Telephone numbers not set above are empty, as in a new module.
  for (const Field &f : ModuleFields())
    if (f.codec->name == QLatin1String("mphone") && ShowField(model, f) == QString(16, u'0'))
      StoreField(model, f, QString());
  // The SMS events not set above have no code, as in a new module.
  for (int k = 3; k <= kModuleSmsEventCount; ++k)
    if (const Field *code = FindField(QStringLiteral("module.smsevent%1.code").arg(k)))
      StoreField(model, *code, QString());
  // The simulated devices hold every setting in the form their pages show
  // it, so looking at a page of a fresh read changes nothing.
  for (const Field &f : AllFields()) LoadField(model, f);
  SimMemory memory{model.PanelImage, model.ModuleImage};
  Put(memory.panel, kComputerCommPassword, kComputerPassword);
  Put(memory.panel, kPanelCommPassword, kPanelPassword);
  WriteDefaultEventLog(memory.panel);
  SetModuleIdentifier(memory.module, QString());
  return memory;
}

// Builds the whole default memory and keeps only the module image; the problem list is not asked
// for.
Image FactoryModuleMemory() { return DefaultMemory().module; }

void SetModuleIdentifier(Image &module, const QString &id) {
  // The identifier is trimmed, encoded as CP1250 and cut to kModuleIdWidth bytes. A non-empty
  // result is padded with spaces, so "AB" is followed by kModuleIdWidth - 2 spaces. An empty one
  // is stored as zero bytes.
  const QByteArray text = StringToCp1250(id.trimmed()).left(kModuleIdWidth);
  const QByteArray stored = text.isEmpty() ? QByteArray(kModuleIdWidth, '\0')
                                           : text.leftJustified(kModuleIdWidth, ' ');
  Put(module, kModuleId, stored);
}

bool LoadMemory(const QString &path, SimMemory &memory, QString *error) {
  DeviceModel model;
  const FileResult result = LoadImages(model, path);
  // On failure `memory` is left untouched.
  if (!result) {
    *error = result.error;
    return false;
  }
  memory = {model.PanelImage, model.ModuleImage};
  return true;
}

bool SaveMemory(const QString &path, const SimMemory &memory, QString *error) {
  DeviceModel model;
  model.PanelImage = model.PanelBaseline = memory.panel;
  model.ModuleImage = model.ModuleBaseline = memory.module;
  const FileResult result = SaveImages(model, path);
  // `error` is written only on failure.
  if (!result) *error = result.error;
  return bool(result);
}

}  // namespace vr8::sim

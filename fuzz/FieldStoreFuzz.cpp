// Every field's store from arbitrary text, followed by its show; and, as a
// property, what a field shows for arbitrary bytes is taken back by its store
// and shown the same again, escaped and read back as the tool prints it.
// A refused store changes nothing.
#include "cli/ValueEscapes.h"
#include "fuzz/FuzzSupport.h"
#include "images/Field.h"

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

using namespace vr8;

const QString kFirmwareVersions[] = {QString(), QStringLiteral("1.10"), QStringLiteral("2.01")};

DeviceModel randomModel(unsigned seed, const QString &firmware) {
  std::mt19937 rng(seed);
  DeviceModel m;
  for (int i = 0; i < kImageSize; ++i) {
    m.PanelImage[i] = m.PanelBaseline[i] = quint8(rng());
    m.ModuleImage[i] = m.ModuleBaseline[i] = quint8(rng());
  }
  m.moduleFirmwareVersion = firmware;
  return m;
}

bool sameImages(const DeviceModel &a, const DeviceModel &b) {
  return a.PanelImage == b.PanelImage && a.ModuleImage == b.ModuleImage;
}

[[noreturn]] void fail(const Field &f, const char *what, const QString &a, const QString &b = {}) {
  std::fprintf(stderr, "%s: %s\n  [%s]\n  [%s]\n", qPrintable(f.key), what,
               qPrintable(cli::EscapeValue(a)), qPrintable(cli::EscapeValue(b)));
  std::abort();
}

// What `source` shows is taken back by `target`'s store and shown the same.
void expectTakenBack(const Field &f, const DeviceModel &source, DeviceModel target) {
  const QString shown = ShowField(source, f);
  const QString refused = StoreField(target, f, shown);
  if (!refused.isEmpty()) fail(f, "a shown value is refused", shown, refused);
  if (ShowField(target, f) != shown) fail(f, "a shown value is shown otherwise", shown, ShowField(target, f));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  vr8::fuzz::InitQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz::Bytes in(data, size);
  const auto &fields = AllFields();
  const Field &f = fields[((in.byte() << 8) | in.byte()) % fields.size()];
  const quint8 flags = in.byte();
  const QString &firmware = kFirmwareVersions[flags % 3];
  DeviceModel source = randomModel(flags, firmware);
  Image &image = source.image(f.device);
  for (int i = 0; i < f.width && f.offset + i < kImageSize; ++i) image[f.offset + i] = in.byte();

  // Shown, escaped as the tool prints it, read back: the same text.
  const QString shown = ShowField(source, f);
  if (cli::UnescapeValue(cli::EscapeValue(shown)) != shown) fail(f, "escapes do not round-trip", shown);
  expectTakenBack(f, source, source);

  // Arbitrary text: stored or refused with a reason and nothing changed;
  // whatever is shown afterwards is taken back.
  const QString text = QString::fromUtf8(in.rest());
  DeviceModel edited = source;
  const QString refused = StoreField(edited, f, text);
  if (!refused.isEmpty() && !sameImages(edited, source)) fail(f, "a refused value changed the memory", text, refused);
  expectTakenBack(f, edited, edited);
  return 0;
}

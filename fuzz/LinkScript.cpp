/*
 * Turns a fuzzer's input into device traffic for the link sequencer of a LinkRig. A setup byte
 * fixes the operation, block counter and firmware version. Each later record's tag byte picks raw
 * bytes or a built frame, feeds it to the TCP or serial receive path and runs the scheduled steps,
 * and the tag may then expire the timer or stop the sequence.
 */
#include "fuzz/LinkScript.h"

#include "link/ModuleFrame.h"
#include "link/PanelFrame.h"

namespace vr8::fuzz {
namespace {

constexpr int kMaxSteps = 32;
const quint8 kOperations[] = {kIdle,       kReadPanel, kWritePanel,   kReadEvents,   kSetClock,
                              kReadModule, kWriteModule, kPollModule, kFactoryReset, kReleaseModule};

QByteArray panelFrame(Bytes &in) {
  const quint8 lengthByte = in.byte();
  const quint8 code = in.byte();
  // As long as the length byte says, so that the sum covers the frame.
  const int length = PanelDataLength(lengthByte);
  // Short input is padded with zero bytes up to the size the length byte gives, so the frame
  // carries as many data bytes as it declares.
  const QByteArray data = in.take(size_t(length)).leftJustified(length, '\0');
  return test::PanelReply(lengthByte, code, data);
}

QByteArray moduleFrame(Bytes &in) {
  // Two input bytes give a payload length from 1 to 600.
  const size_t length = ((size_t(in.byte()) << 8) | in.byte()) % 600 + 1;
  QByteArray payload = in.take(length);
  // Exhausted input still yields a one-byte payload.
  if (payload.isEmpty()) payload = QByteArray(1, char(kModuleIdentify));
  return test::ModuleReply(payload, in.byte());
}

QByteArray tunnelFrame(Bytes &in) {
  const QByteArray panel = panelFrame(in);
  QByteArray payload(1, char(kModuleTunnel));
  payload += char(panel.size() >> 8);
  payload += char(panel.size() & 0xFF);
  return test::ModuleReply(payload + panel, in.byte());
}

void runScheduled(test::LinkRig &rig) {
  // Capped at kMaxSteps, so a sequence that keeps scheduling steps cannot hang the fuzzer.
  for (int i = 0; i < kMaxSteps && rig.seq.stepScheduled(); ++i) {
    rig.clock.advance(rig.seq.scheduledDelay());
    rig.seq.runScheduledStep();
  }
}

}  // namespace

void PlayLinkScript(const uint8_t *data, size_t size, const LinkScriptOptions &options) {
  Bytes in(data, size);
  test::LinkRig rig(options.tcp);
  if (options.tcp) rig.seq.tcpModuleAccepted();
  const quint8 setup = in.byte();
  // The setup byte modulo 10 picks the operation, and its bit 7 separately sets the firmware
  // version.
  rig.seq.CurrentOperation = kOperations[setup % std::size(kOperations)];
  rig.seq.BlockCounter = in.byte();
  if (setup & 0x80) rig.model.moduleFirmwareVersion = QStringLiteral("2.01");
  while (!in.empty()) {
    const quint8 tag = in.byte();
    QByteArray bytes;
    switch (tag % (options.moduleFrames ? 4 : 2)) {
      case 0: bytes = in.take(in.byte()); break;
      case 1: bytes = panelFrame(in); break;
      case 2: bytes = moduleFrame(in); break;
      case 3: bytes = tunnelFrame(in); break;
    }
    if (options.tcp)
      rig.seq.tcpBytesReceived(bytes);
    else
      rig.seq.serialBytesReceived(bytes);
    runScheduled(rig);
    if (tag & 0x80) rig.expire();
    if ((tag & 0x70) == 0x70) rig.seq.stop();
  }
}

}  // namespace vr8::fuzz

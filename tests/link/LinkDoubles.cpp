/*
 * Builds the test rig that surrounds the link sequencer: a port that records each write and hands
 * it to a device callback, a panel and a module that parse requests and answer with framed
 * replies, scripted prompts, and a LinkRig that wires them to one sequencer. Answers pile up in
 * FakePort::inbox and reach the sequencer only when deliver() runs, so a test decides when bytes
 * arrive and in what chunk sizes. LinkRig::settle alternates delivery with the sequencer's
 * scheduled steps and moves the fake clock by each step's delay. The module descrambles each
 * request, records its payload and answers by code; it forwards tunnel requests to an attached
 * PanelDouble and wraps the panel's reply.
 */
#include "LinkDoubles.h"

#include "link/PanelFrame.h"

namespace vr8::test {
namespace {

const QByteArray kPanelSerial = QByteArray::fromHex("0011223344556677");

// Scrambled subtracts 43 modulo 256 and then XORs with the key, and Unscrambled undoes this in
// reverse order, so Unscrambled(Scrambled(b, k), k) == b for every byte and key. With key 0, 0x0E
// becomes 0xE3, because 14 − 43 wraps to 227.
quint8 Scrambled(quint8 byte, quint8 key) { return quint8(byte - 43) ^ key; }
quint8 Unscrambled(quint8 byte, quint8 key) { return quint8((byte ^ key) + 43); }

}  // namespace

// No range check is made, so callers keep from + length within the image.
QByteArray ImageBytes(const Image &image, int from, int length) {
  return QByteArray(reinterpret_cast<const char *>(image.data()) + from, length);
}

// Every question is recorded first. When answerOpenQuestion ran during whileOpen, the default is
// returned and no scripted answer is used up. Otherwise the next scripted answer is returned, or
// the default once none is left.
bool ScriptedPrompts::ask(Kind kind, const QString &text, bool yesIsDefault) {
  questions << Question{kind, text, yesIsDefault};
  if (whileOpen) {
    // The callback is copied before it runs, so it can reset or replace whileOpen while it is
    // running.
    const auto during = whileOpen;
    during();
  }
  if (answeredByLink) {
    answeredByLink = false;
    return yesIsDefault;
  }
  if (answers.empty()) return yesIsDefault;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

// Every attempt is counted. Over TCP the state is left as it is and returned. On serial the port
// is marked open and the sequencer is told.
bool FakePort::open() {
  ++openCount;
  if (!tcp) {
    opened = true;
    seq.serialPortOpened();
  }
  return opened;
}

// Writes to a closed port are dropped without being recorded. The device's answer is only queued,
// and reaches the sequencer through deliver().
void FakePort::write(const QByteArray &bytes) {
  if (!opened) return;
  written << bytes;
  if (device) inbox += device(bytes);
}

void FakePort::close() {
  opened = false;
  ++closeCount;
}

// Bytes are cut off the front of the inbox, chunk at a time: a 12-byte inbox with chunk 5 goes out
// as 5, 5 and 2 bytes. The sequencer may write while it handles a piece, which appends to the
// inbox, so the loop runs until the inbox is empty or the guard runs out.
void FakePort::deliver(int chunk) {
  for (int guard = 0; guard < 1000000 && !inbox.isEmpty(); ++guard) {
    const QByteArray piece = inbox.left(chunk);
    inbox.remove(0, piece.size());
    if (tcp)
      seq.tcpBytesReceived(piece);
    else
      seq.serialBytesReceived(piece);
  }
}

// The sum covers everything after the two leading 01 bytes, from the length byte through the data.
QByteArray PanelReply(quint8 lengthByte, quint8 code, const QByteArray &data) {
  QByteArray frame = QByteArray::fromHex("0101");
  frame += char(lengthByte);
  frame += char(code);
  frame += kPanelSerial;
  frame += data;
  frame += PanelSumDigits(PanelSum(QByteArrayView(frame).sliced(2)));
  return frame;
}

QByteArray PanelStatusFrame(const QByteArray &name, quint8 state) {
  // The name is cut or padded to 21 bytes. Adding the state byte and two zero bytes gives 24 data
  // bytes, which matches the length byte.
  QByteArray data = name.left(21).leftJustified(21, ' ');
  data += char(state);
  data += QByteArray(2, '\0');
  return PanelReply(24, '#', data);
}

// Frames under 16 bytes give code 0 and empty data. Otherwise the data runs from index 13 and
// stops 3 bytes before the end, so an 18-byte frame carries 2 data bytes.
PanelRequest ParsePanelRequest(const QByteArray &frame) {
  PanelRequest request;
  if (frame.size() < 16) return request;
  request.code = quint8(frame[4]);
  request.data = frame.mid(13, frame.size() - 16);
  return request;
}

PanelDouble::PanelDouble() {
  // The pattern differs between blocks: byte 256 is 1793 mod 256 = 1, while byte 0 is 0. A block
  // read from the wrong offset therefore fails to compare.
  for (int i = 0; i < kImageSize; ++i) memory[i] = quint8(i * 7 + i / 256);
}

QByteArray PanelDouble::answer(const QByteArray &bytes) {
  const PanelRequest request = ParsePanelRequest(bytes);
  // Requests are recorded even when silent, so blocksRead and blocksWritten also list requests
  // that got no answer.
  requests << request;
  if (silent) return {};
  if (request.code == 'C' && request.data.startsWith('R')) {
    // The text after R is read as a decimal number: "R3" answers bytes 768 to 1023. Text that is
    // not a number gives block 0.
    const int block = request.data.mid(1).toInt();
    return PanelReply(0, quint8(block), ImageBytes(memory, block * 256, 256));
  }
  if (request.code == 'C' && request.data.startsWith("T6=")) return PanelReply(2, 'C', "T+");
  if (request.code >= 0x80 && request.code < 0x88) {
    const int block = request.code - 0x80;
    // As many bytes as the request carries are copied into the block.
    std::copy(request.data.begin(), request.data.end(), memory.begin() + block * 256);
    // A stray byte after the reply, as the panel sends now and then.
    return PanelReply(2, request.code, "W+") + char(0xFF);
  }
  return {};
}

QList<int> PanelDouble::blocksRead() const {
  QList<int> blocks;
  for (const PanelRequest &r : requests)
    if (r.code == 'C' && r.data.startsWith('R')) blocks << r.data.mid(1).toInt();
  return blocks;
}

QList<int> PanelDouble::blocksWritten() const {
  QList<int> blocks;
  for (const PanelRequest &r : requests)
    if (r.code >= 0x80) blocks << r.code - 0x80;
  return blocks;
}

// Layout by offset: 0 type, 1–3 version, 4–7 date, 8–10 zero, 11 GSM, 12 supply, 13–20 serial
// text, then 12 zero bytes, 33 bytes in all.
QByteArray ModuleStatus(quint8 type, quint8 major, quint8 minor, quint8 patch, quint8 gsm) {
  QByteArray status;
  status += char(type);
  status += char(major);
  status += char(minor);
  status += char(patch);
  status += QByteArray::fromHex("20150507");  // build date
  status += QByteArray(3, '\0');
  status += char(gsm);
  status += char(184);  // 13.5 V
  status += "SN123456";
  status += QByteArray(12, '\0');
  return status;
}

QByteArray ModuleReply(const QByteArray &payload, quint8 key) {
  const bool tunnel = quint8(payload[0]) == 0x0A;
  const int length = payload.size() + 2;
  QByteArray frame = QByteArray::fromHex("FFFF");
  // A tunnel frame always carries length byte 1. Otherwise the length is the payload size + 2. A
  // 514-byte block reply gives 516, which cannot fit in a byte and is sent as 0.
  frame += char(tunnel ? 1 : length == 516 ? 0 : length);
  frame += char(key);
  frame += payload;
  quint8 sum = 0;
  // The sum adds every byte modulo 256, including FF FF, the length and the key. For payload 0E
  // with key 0 this is 0x20F, so 0x0F is sent.
  for (char byte : frame) sum += quint8(byte);
  frame += char(sum);
  // Bytes from the payload on, sum included, are scrambled. Marker, length and key stay in clear.
  for (int i = 4; i < frame.size(); ++i) frame[i] = char(Scrambled(quint8(frame[i]), key));
  return frame;
}

QByteArray ModuleDouble::answer(const QByteArray &bytes) {
  QByteArray frame = bytes;
  // The key sits in clear at index 3. The last byte is taken as the sum and dropped without being
  // checked.
  const quint8 key = quint8(frame[3]);
  for (int i = 4; i < frame.size(); ++i) frame[i] = char(Unscrambled(quint8(frame[i]), key));
  const QByteArray payload = frame.mid(4, frame.size() - 5);
  payloads << payload;
  if (silent || payload.isEmpty()) return {};
  switch (quint8(payload[0])) {
    case 0x02: {
      // The identifier is accepted when none is required or when payload bytes 1 to 8 match it. A
      // rejection answers with code 0x20, but the status is still sent.
      const bool accepted = identifier.isEmpty() || payload.mid(1, 8) == identifier;
      return ModuleReply(char(accepted ? 0x02 : 0x20) + status);
    }
    case 0x06: {
      const int block = quint8(payload[1]);
      return ModuleReply(QByteArray::fromHex("06") + char(block) +
                         ImageBytes(memory, block * 512, 512));
    }
    case 0x01: {
      const int block = quint8(payload[1]);
      const QByteArray data = payload.mid(2, 16);
      // Block n holds 16 bytes at n × 16, so block 96 covers offsets 1536 to 1551.
      std::copy(data.begin(), data.end(), memory.begin() + block * 16);
      return ModuleReply(QByteArray::fromHex("01") + char(block));
    }
    case 0x59:
      return ModuleReply(QByteArray::fromHex("03"));
    case 0x0E:
      return ModuleReply(QByteArray::fromHex("0E"));
    case 0x0A: {
      if (!panel) return {};
      // The code and the two length bytes are skipped before the rest goes to the panel. If there
      // is no panel, or the panel stays silent, the module answers nothing.
      const QByteArray reply = panel->answer(payload.mid(3));
      if (reply.isEmpty()) return {};
      QByteArray tunnel = QByteArray::fromHex("0A");
      // The panel reply's length is sent big-endian in two bytes.
      tunnel += char(reply.size() >> 8);
      tunnel += char(reply.size() & 0xFF);
      return ModuleReply(tunnel + reply);
    }
  }
  return {};
}

QList<quint8> ModuleDouble::codes() const {
  QList<quint8> codes;
  for (const QByteArray &p : payloads) codes << quint8(p[0]);
  return codes;
}

QList<int> ModuleDouble::blocksWritten() const {
  QList<int> blocks;
  for (const QByteArray &p : payloads)
    if (quint8(p[0]) == 0x01) blocks << quint8(p[1]);
  return blocks;
}

LinkRig::LinkRig(bool tcp) {
  port.tcp = tcp;
  seq.setPort(&port);
  // Every line the sequencer's log emits is copied into log, so logHas can search it.
  QObject::connect(&seq.linkLog(), &LinkLog::lineAdded,
                   [this](const QString &line) { log << line; });
}

// Pending bytes come before scheduled steps. The loop ends when done holds, which is checked
// before each round, when nothing is left to do, or after 100000 rounds.
void LinkRig::settle(int chunk, const std::function<bool()> &done) {
  for (int guard = 0; guard < 100000; ++guard) {
    if (done && done()) return;
    if (!port.inbox.isEmpty()) {
      port.deliver(chunk);
    } else if (seq.stepScheduled()) {
      clock.advance(seq.scheduledDelay());
      seq.runScheduledStep();
    } else {
      return;
    }
  }
}

void LinkRig::expire() {
  // The clock moves by Timer1's interval. A timer step then runs, followed by idleUpdate.
  clock.advance(seq.Timer1.interval());
  seq.step(StepSource::Timer);
  seq.idleUpdate();
}

bool LinkRig::logHas(const QString &text) const {
  for (const QString &line : log)
    if (line.contains(text)) return true;
  return false;
}

}  // namespace vr8::test

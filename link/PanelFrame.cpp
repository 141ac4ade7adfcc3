#include "link/PanelFrame.h"

#include "images/Accessors.h"

namespace vr8 {
namespace {

constexpr quint8 kPanelSumStart = 0x13;
constexpr quint8 kFrameStart = 0x01;
constexpr quint8 kRequestEnd = 0xFF;
constexpr char kSenderTag[] = "DWNL-PC-";
// Length byte, code and the 8-byte tag or serial number.
constexpr int kSummedHeader = 10;
// A reply's length byte is its third byte; nothing shorter than this is examined.
constexpr int kShortestAlignedCount = 3;
constexpr int kReplyHeaderLength = 12;
constexpr int kClockCommandLength = 15;  // "T6=" and 12 digits

}  // namespace

int PanelDataLength(quint8 lengthByte) { return lengthByte == 0 ? kPanelBlockSize : lengthByte; }

quint8 PanelSum(QByteArrayView fromLengthByte) {
  const int summed = PanelDataLength(quint8(fromLengthByte[0])) + kSummedHeader;
  quint8 sum = kPanelSumStart;
  for (int i = 0; i < summed; ++i) sum += quint8(fromLengthByte[i]);
  return sum;
}

QByteArray PanelSumDigits(quint8 sum) { return ByteToHex(sum).toLatin1(); }

QByteArray BuildPanelFrame(quint8 code, QByteArrayView data) {
  QByteArray frame(3, char(kFrameStart));
  frame += char(quint8(data.size() % kPanelBlockSize));
  frame += char(code);
  frame += kSenderTag;
  frame += data;
  frame += PanelSumDigits(PanelSum(QByteArrayView(frame).sliced(3)));
  frame += char(kRequestEnd);
  return frame;
}

QByteArray PanelReadCommand(int block) { return "R" + QByteArray::number(block); }

QByteArray PanelClockCommand(const QDateTime &now) {
  // The date and time as text, digits only, cut after the minutes. The panel
  // takes year, month, day, hour and minute in this order, so the text is
  // written year first whatever the regional settings say.
  const QString text = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  QByteArray command = "T6=";
  for (QChar ch : text)
    if (ch.isDigit()) command += char(ch.unicode());
  return command.left(kClockCommandLength);
}

void AlignPanelRx(RxBuffer &buffer) {
  const quint8 *bytes = buffer.data();
  const int count = buffer.count();
  int start = 0;
  while (count - start > kShortestAlignedCount &&
         !(bytes[start] == kFrameStart && bytes[start + 1] == kFrameStart &&
           bytes[start + 2] != kFrameStart))
    ++start;
  buffer.dropFront(start);
}

int CompletePanelReplyLength(const RxBuffer &buffer) {
  if (buffer.count() < kReplyHeaderLength) return 0;
  const int length = PanelDataLength(buffer.at(kPanelReplyLengthAt)) + kPanelReplyOverhead;
  return buffer.count() < length ? 0 : length;
}

bool PanelReplySumOk(const QByteArray &frame) {
  if (frame.size() < kPanelReplyOverhead) return false;
  return frame.right(2) ==
         PanelSumDigits(PanelSum(QByteArrayView(frame).sliced(kPanelReplyLengthAt)));
}

bool IsPanelStatusFrame(const QByteArray &frame) {
  return frame.size() == kPanelStatusFrameLength &&
         quint8(frame[kPanelReplyLengthAt]) == kPanelStatusLength &&
         quint8(frame[kPanelReplyCodeAt]) == kPanelStatusCode;
}

}  // namespace vr8

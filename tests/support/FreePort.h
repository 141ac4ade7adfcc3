#pragma once
#include <QHostAddress>
#include <QTcpServer>

namespace vr8::test {

// A TCP port on 127.0.0.1 that nothing listens on at this moment. Tests never
// use a fixed port: a running copy of the program holds its default 3456.
inline int FreeLocalPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

}  // namespace vr8::test

#pragma once
#include <QStringList>

namespace vr8::cli {

// Commands that work on files only. Each takes the arguments after its name
// and returns the exit code.
int CmdFields(const QStringList &args);
int CmdShow(const QStringList &args);
int CmdSet(const QStringList &args);
int CmdDiff(const QStringList &args);
int CmdDecodeEvents(const QStringList &args);
// report FILE --pdf OUT | --html OUT (needs a QGuiApplication for --pdf).
int CmdReport(const QStringList &args);

}  // namespace vr8::cli

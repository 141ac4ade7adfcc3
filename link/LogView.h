#pragma once
class QPlainTextEdit;
class QWidget;

namespace vr8 {

// The lines a log view keeps. A module connected all day adds two lines to
// the server window with every poll; older lines go, the newest stay.
constexpr int kLogViewLines = 5000;

// A read-only log memo ("Memo1") keeping the newest kLogViewLines lines,
// in a fixed pitch so that frame dumps line up; a line wider than the view
// goes on in the next (between two bytes of a dump), never out of sight.
QPlainTextEdit *CreateLogView(QWidget *parent);

}  // namespace vr8

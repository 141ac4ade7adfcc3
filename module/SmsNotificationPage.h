#pragma once
#include "binding/EditorPage.h"

class QToolButton;

namespace vr8 {

class FieldGridView;

// "Powiadamianie SMS": up to 32 events, each a Contact ID code with its
// qualifier, the telephones that get an SMS about it and the SMS text; the
// "..." button over the selected row's description picks the code from the
// Contact ID browser. Two options below.
class SmsNotificationPage : public EditorPage {
  Q_OBJECT
public:
  explicit SmsNotificationPage(PageServices &services, QWidget *parent = nullptr);

  FieldGridView *events() const { return events_; }
  QToolButton *browseButton() const { return browse_; }
  // Opens the Contact ID browser for event k (1..32) and stores what it
  // returns with OK.
  void browseCode(int k);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void placeBrowseButton();

  FieldGridView *events_ = nullptr;
  QToolButton *browse_ = nullptr;
};

}  // namespace vr8

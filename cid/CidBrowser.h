#pragma once
#include "cid/CidCodes.h"
#include "cid/CodeList.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace vr8 {

// "Kod CID": the Contact ID code browser. The caller sets a caption and the
// report to start from, shows it modally and, after OK, takes the chosen
// report. Codes are listed by group; picking one sets the qualifier and
// event code, and its kind decides which of the partition and number fields
// apply (never one the caller marked unused). OK stays disabled until a
// code is picked, so it can never clear a report by accident.
class CidBrowser : public QDialog {
  Q_OBJECT
public:
  CidBrowser(const CodeList &codes, QWidget *parent = nullptr);

  void setCaptionText(const QString &caption) { caption_ = caption; }
  void setPreset(const CidCode &preset) { chosen_ = preset; }
  // The report as OK left it (the preset until then).
  const CidCode &chosenCode() const { return chosen_; }
  // The report being edited.
  const CidCode &editedCode() const { return edited_; }

  QComboBox *groups() const { return groups_; }
  QListWidget *codes() const { return codes_; }
  QSpinBox *partition() const { return partition_; }
  QSpinBox *number() const { return number_; }
  QPushButton *okButton() const { return ok_; }
  QLabel *codeText() const { return codeText_; }

protected:
  void showEvent(QShowEvent *event) override;

private:
  void prepare();
  void showGroup(int group);
  void codePicked();
  void showCode();
  void storeNumberField(QSpinBox *box, int &value, int typed);

  const CodeList &list_;
  QString caption_;
  CidCode chosen_, edited_;
  bool partitionAllowed_ = false, numberAllowed_ = false;
  QLabel *codeText_, *partitionCaption_, *numberCaption_;
  QComboBox *groups_;
  QListWidget *codes_;
  QSpinBox *partition_, *number_;
  QPushButton *ok_;
};

}  // namespace vr8

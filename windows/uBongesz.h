// Böngésző window (contents built by its own module).
#pragma once

#include <QDialog>

class TfrmBongesz : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBongesz(QWidget* parent = nullptr);
    void FormCreate();
};

extern TfrmBongesz* frmBongesz;

// Válasz window (contents built by its own module).
#pragma once

#include <QDialog>

class TfrmValasz : public QDialog {
    Q_OBJECT
public:
    explicit TfrmValasz(QWidget* parent = nullptr);
    void FormCreate();
};

extern TfrmValasz* frmValasz;

// Névjegy window (contents built by its own module).
#pragma once

#include <QDialog>

class TfrmNevjegy : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNevjegy(QWidget* parent = nullptr);
    void FormCreate();
};

extern TfrmNevjegy* frmNevjegy;

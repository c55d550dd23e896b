#include "uValasz.h"

TfrmValasz* frmValasz = nullptr;

TfrmValasz::TfrmValasz(QWidget* parent) : QDialog(parent) { setWindowTitle(QStringLiteral("Válasz")); }

void TfrmValasz::FormCreate() {}

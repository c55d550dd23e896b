#include "uBongesz.h"

TfrmBongesz* frmBongesz = nullptr;

TfrmBongesz::TfrmBongesz(QWidget* parent) : QDialog(parent) { setWindowTitle(QStringLiteral("Böngésző")); }

void TfrmBongesz::FormCreate() {}

#include "uNevjegy.h"

TfrmNevjegy* frmNevjegy = nullptr;

TfrmNevjegy::TfrmNevjegy(QWidget* parent) : QDialog(parent) { setWindowTitle(QStringLiteral("Névjegy")); }

void TfrmNevjegy::FormCreate() {}

// Temporary shell of the main window; being filled in.
#include "uPlusszo.h"

#include <QCloseEvent>

TfrmPlusszo* frmPlusszo = nullptr;

TfrmPlusszo::TfrmPlusszo(QWidget* parent) : QMainWindow(parent) { setWindowTitle(QStringLiteral("Kavrin Plusszo")); }
TfrmPlusszo::~TfrmPlusszo() = default;
void TfrmPlusszo::FormCreate() {}
void TfrmPlusszo::FormResize() {}
void TfrmPlusszo::spbUjClick() {}
void TfrmPlusszo::cobMaxChange() {}
void TfrmPlusszo::rbPlusszoClick() {}
void TfrmPlusszo::rbKivonClick() {}
void TfrmPlusszo::spbNullazClick() {}
void TfrmPlusszo::Nevjegy1Click() {}
void TfrmPlusszo::edtEredmKeyUp() {}
void TfrmPlusszo::udEredmMouseUp() {}
void TfrmPlusszo::pnlHely2MouseDown(QFrame*, Qt::MouseButton, int) {}
void TfrmPlusszo::pnlHely2MouseMove(QFrame*, int) {}
void TfrmPlusszo::pnlHely2MouseUp(QFrame*, Qt::MouseButton) {}
void TfrmPlusszo::tmrUgrasTimer() {}
void TfrmPlusszo::tmrHullamTimer() {}
void TfrmPlusszo::tmrFelhoTimer() {}
void TfrmPlusszo::NewExercise() {}
void TfrmPlusszo::SetupAddition() {}
void TfrmPlusszo::SetupSubtraction() {}
void TfrmPlusszo::LayoutScene() {}
double TfrmPlusszo::NumberToX(std::int32_t) const { return 0; }
void TfrmPlusszo::EvaluateAnswer() {}
void TfrmPlusszo::ResetScore() {}
void TfrmPlusszo::ShowScore() {}
void TfrmPlusszo::SyncIslandToInput() {}
void TfrmPlusszo::BuildWaveStrip() {}
void TfrmPlusszo::BlendWithSky(platform::TImage*) {}
void TfrmPlusszo::SetFacing(bool) {}
void TfrmPlusszo::MirrorImage(platform::TImage*) {}
void TfrmPlusszo::closeEvent(QCloseEvent* event) { QMainWindow::closeEvent(event); }
void TfrmPlusszo::resizeEvent(QResizeEvent* event) { QMainWindow::resizeEvent(event); }
bool TfrmPlusszo::eventFilter(QObject* watched, QEvent* event) { return QMainWindow::eventFilter(watched, event); }
void TfrmPlusszo::buildWindow() {}
void TfrmPlusszo::buildScene() {}
void TfrmPlusszo::buildControlStrip() {}
void TfrmPlusszo::buildScoreStrip() {}
void TfrmPlusszo::showFrame(platform::TImage*) {}
QFrame* TfrmPlusszo::movableIsland() const { return nullptr; }
QLabel* TfrmPlusszo::movableLabel() const { return nullptr; }

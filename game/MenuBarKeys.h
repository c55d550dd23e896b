// The menu bar walked by the keyboard shows where it is: Alt pressed and
// released selects the first item, Left and Right move along the bar, Enter
// opens the item, Esc leaves the bar; the selected item is drawn highlighted.
#pragma once

class QMenuBar;

void ShowMenuKeyboardSelection(QMenuBar* bar);

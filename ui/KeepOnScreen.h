#pragma once

class QWidget;

// Moves a top-level window just enough that its frame fits on the free area of the screen it
// is on; a window that fits stays where it is.
void KeepOnScreen(QWidget& window);

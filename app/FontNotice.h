#pragma once

// Says in one line on stderr when none of the window font's families is installed: the
// labels then fall back to another font, and the board's ▼ and ▲ come out too narrow to
// interlock. The program goes on all the same. Needs a QGuiApplication.
void NoticeMissingWindowFont();
